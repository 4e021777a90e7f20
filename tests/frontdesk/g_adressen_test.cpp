// The addresses of the day in Vovizu. From the reservation dialog's guest
// field the built address program starts on the guest, as a double click
// starts it; while it is open the telephone number is changed in Vovizu's
// detail window (the address windows in this process: an answer file can
// answer the program's messages and close it, but cannot type into it); the
// program is closed and the dialog's ticks take the address back. Then
// Vovizu's address list finds the guest, a duplicate the desk created and
// booked is merged into it, and the export of the filtered list for serial
// letters holds the kept address once.
#include "tests/frontdesk/tag_support.h"

#include "address/list/adressexport.h"
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/records/frmadressdetail.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "common/clsuser.h"
#include "main/guests/gastpanel.h"
#include "main/reservation/adressuebergabe.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/adressprogramm.h"
#include "main/startup/fenstersuchen.h"
#include "main/startup/programmwerte.h"
#include "platform/core/programidentity.h"
#include "platform/core/textfile.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"
#include "platform/ipc/clipboard.h"
#include "platform/ipc/programstarter.h"
#include "platform/ipc/windowregistry.h"
#include "tests/address/fensteraufraeumen.h"
#include "tests/support/testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>

using namespace stavenor;

namespace frontdesk {
namespace {

const QString kNeueNummer = QStringLiteral("04841 98765");

qint32 gastVon(qint32 belegung)
{
    return wert(kBeispieldaten, QStringLiteral("SELECT GastID FROM tblBelegung WHERE ID = ?"), {belegung}).toInt();
}

QWidget *s(ReservierungsFenster *f, const char *name)
{
    QWidget *w = f->Steuerelement(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
plat::DataCombo *gastbox(ReservierungsFenster *f) { return qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu")); }

ReservierungsFenster *aktiv(ReservierungsFenster *f)
{
    if (f) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    return f;
}

ReservierungsFenster *reservierungÖffnen(qint32 id)
{
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    return aktiv(frmReservierung::Instanz().Öffnen());
}

// A later stay of two nights in the room of the day's first stay, as the
// plan's drag opens the dialog; nullptr when the room is taken then.
ReservierungsFenster *späterBuchen(int tage)
{
    const qint32 zimmer = wert(kBeispieldaten, QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = ?"),
                               {tagWerte().ersteBuchung})
                              .toInt();
    const QDateTime von(QDate::currentDate().addDays(tage), QTime(0, 0));
    const QDateTime bis = von.addDays(2);
    const int belegt =
        wert(kBeispieldaten,
             QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = ? AND Von < ? AND Bis > ? "
                            "AND (Gelöscht = 0 OR Gelöscht IS NULL)"),
             {zimmer, bis, von})
            .toInt();
    EXPECT_EQ(belegt, 0) << "room " << zimmer << " is taken in " << tage << " days";
    if (belegt != 0)
        return nullptr;
    NeueReservierung = true;
    VorgabeVon = von;
    VorgabeBis = bis;
    frmReservierung::Instanz().lnIDzimmer = zimmer;
    frmReservierung::Instanz().lnIdBelegung = 0;
    return aktiv(frmReservierung::Instanz().Öffnen());
}

// Price and short info, then saved; the stay's ID, 0 when not saved.
qint32 speichern(ReservierungsFenster *f, plat::ScriptedAnswerer &antworten)
{
    plat::setText(f->Steuerelement(QStringLiteral("cboTarif")), QStringLiteral("62"));
    f->KürzelVorschlagen();
    const bool gespeichert = f->Speicher().Reserv();
    EXPECT_TRUE(gespeichert) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    return gespeichert ? plat::text(f->Steuerelement(QStringLiteral("fldID"))).toInt() : 0;
}

// The built address program, linked into the day's program folder for the
// dialog to start; it takes its answers from a file of the test (none are
// expected) and records its dialogs and captions in another. A program a
// failed test left is ended with it.
class EchtesVovizu {
public:
    EchtesVovizu()
    {
        plat::ipc::setStarter(nullptr);
        verknüpft_ = QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/adress"),
                                 datei(QStringLiteral("adress")));
        QFile(antwortdatei()).open(QIODevice::WriteOnly);
        QFile(protokolldatei()).open(QIODevice::WriteOnly);
        qputenv("VELMORA_ANTWORTEN", QFile::encodeName(antwortdatei()));
        qputenv("VELMORA_PROTOKOLL", QFile::encodeName(protokolldatei()));
    }
    ~EchtesVovizu()
    {
        for (const plat::ipc::AnnouncedWindow &w : plat::ipc::announcedWindows())
            if (w.title.contains(QStringLiteral("Adressverwaltung")) && w.pid != QCoreApplication::applicationPid())
                ::kill(pid_t(w.pid), SIGKILL);
        qunsetenv("VELMORA_ANTWORTEN");
        qunsetenv("VELMORA_PROTOKOLL");
        qunsetenv(kBeispieldatenVariable);
        if (verknüpft_)
            QFile::remove(datei(QStringLiteral("adress")));
    }
    static bool offen() { return FensterSuchen(true, QStringLiteral("adressverwaltung")); }
    // The close box of its window, through the answer file.
    void schließen()
    {
        QFile f(antwortdatei());
        if (f.open(QIODevice::Append))
            f.write("Schließen\n");
    }
    QList<plat::DialogRecord> protokoll() const { return plat::readRecordFile(protokolldatei()); }

private:
    QString antwortdatei() const { return ordner_.filePath(QStringLiteral("antworten.txt")); }
    QString protokolldatei() const { return ordner_.filePath(QStringLiteral("protokoll.txt")); }
    QTemporaryDir ordner_;
    bool verknüpft_ = false;
};

// Vovizu's windows in this process on the day's files, set up as the
// program's start sets them up; its end closes the windows and leaves the
// test program running.
class VovizuHier {
public:
    VovizuHier()
    {
        altesBeenden_ = vovizu::ProgrammBeenden();
        vovizu::ProgrammBeenden() = [] {};
        // Started by this Stavenor: on the data it shows.
        BeispieldateiWeitergeben();
        vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::BenutzerName = clsUser().NameDesUsers();
        vovizu::WordOrdner = plat::programFolder() + QStringLiteral("/WordAusdrucke");
        vovizu::DatenOrdner = plat::programFolder() + QStringLiteral("/DatenQuellen");
        vovizu::AktuelleAdressID = 0;
        vovizu::FilterVorher = {};
    }
    ~VovizuHier()
    {
        adresstest::AdressfensterAufräumen();
        vovizu::GemeinsameObjekteFreigeben();
        vovizu::ProgrammBeenden() = altesBeenden_;
        qunsetenv(kBeispieldatenVariable);
    }

    // The detail window on address `id`, not modal.
    static vovizu::frmAdressDetail *detail(qint32 id)
    {
        vovizu::AktuelleAdressID = id;
        vovizu::frmAdressDetail::ZeigenNichtModal();
        return vovizu::frmAdressDetail::Instanz();
    }
    // The address list as the start without an address opens it.
    static vovizu::frmSuchen *liste()
    {
        vovizu::AktuelleAdressID = 0;
        vovizu::frmSuchen::Öffnen();
        QApplication::processEvents();
        return vovizu::frmSuchen::Instanz();
    }

private:
    std::function<void()> altesBeenden_;
};

void setzen(vovizu::frmAdressDetail *d, const char *name, const QString &text) { d->TextSetzen(QString::fromUtf8(name), text); }
void drücken(vovizu::frmAdressDetail *d, const char *name, int index = 0)
{
    auto *knopf = qobject_cast<QAbstractButton *>(d->control(QString::fromUtf8(name), index));
    ASSERT_NE(knopf, nullptr) << name;
    plat::press(knopf);
}

plat::FlexGrid &gitter(vovizu::frmSuchen *l) { return l->MSFlexSuchen(); }
// The address IDs of the list's rows, in row order.
QList<qint32> ids(vovizu::frmSuchen *l)
{
    QList<qint32> out;
    for (int r = 2; r < gitter(l).Rows(); ++r)
        out << gitter(l).TextMatrix(r, vovizu::kIDSpalte).toInt();
    return out;
}
int zeile(vovizu::frmSuchen *l, qint32 id)
{
    const int i = int(ids(l).indexOf(id));
    EXPECT_GE(i, 0) << "no row of address " << id;
    return i + 2;
}
// The last name typed into the filter row and Enter, as the user filters.
void nachNameFiltern(vovizu::frmSuchen *l, const QString &name)
{
    gitter(l).setCol(6);
    for (const QChar ch : name)
        vovizu::FilterTaste(*l, ch.unicode());
    vovizu::FilterTaste(*l, 13);
}
void menü(vovizu::frmSuchen *l, const char *name)
{
    QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

// Every row of the tables the merge moves that names the address.
int verweise(qint32 id)
{
    int n = 0;
    for (const char *sql : {"SELECT COUNT(*) FROM tblBelegung WHERE GastID = ? OR IDAdressRechnung = ?",
                            "SELECT COUNT(*) FROM tbRechnungen WHERE IDAdresseRe = ? OR IDAdresseRe = ?",
                            "SELECT COUNT(*) FROM tbAdress_zu_Adress WHERE IDAdresseOber = ? OR idAdresseUnter = ?",
                            "SELECT COUNT(*) FROM tbAdress_zu_Adresskategorie WHERE IDAdresse = ? OR IDAdresse = ?",
                            "SELECT COUNT(*) FROM tbAdress_zu_Ergebnis WHERE IDAdresse = ? OR IDAdresse = ?",
                            "SELECT COUNT(*) FROM tbAnsprechpartner WHERE IDAdresse = ? OR IDAdresse = ?",
                            "SELECT COUNT(*) FROM tbRePosten WHERE IDAdressePo = ? OR IDAdressePo = ?",
                            "SELECT COUNT(*) FROM WeitereGäste WHERE ID_Adresse = ? OR ID_Adresse = ?"})
        n += wert(kBeispieldaten, QString::fromUtf8(sql), {id, id}).toInt();
    return n;
}

class Adressen : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    // The guest of the day's first stay.
    qint32 gast = 0;

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
        ASSERT_GT(tagWerte().ersteBuchung, 0) << "the booking step did not run";
        gast = gastVon(tagWerte().ersteBuchung);
        ASSERT_GT(gast, 0);
        plat::ipc::clearClipboard();
    }
    void TearDown() override
    {
        frmReservierung::Instanz().Schließen();
        plat::ipc::clearClipboard();
    }
    QString meldungen() const { return antworten.messageTexts().join(QStringLiteral(" | ")); }
    // Vovizu's address list with the guest's last name typed into its
    // filter row; nullptr when the list did not open.
    static vovizu::frmSuchen *listeDesGastes()
    {
        vovizu::frmSuchen *l = VovizuHier::liste();
        if (l)
            nachNameFiltern(l, QStringLiteral("Tiedemann"));
        return l;
    }
};

TEST_F(Adressen, H_VovizuAusDemGastfeldAendertDieTelefonnummerUndDerDialogUebernimmtSie)
{
    EchtesVovizu programm;
    // The guest comes again: a later stay, the name typed into the guest
    // field finds the address, leaving the field chooses it. (The first
    // stay is billed: its guest field is locked.)
    ReservierungsFenster *f = späterBuchen(150);
    ASSERT_NE(f, nullptr);
    plat::DataCombo *box = gastbox(f);
    box->setFocus();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Tiedemann"));
    s(f, "fldAnzahlGäste")->setFocus();
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    ASSERT_EQ(box->boundText().toString(), QString::number(gast));
    EXPECT_FALSE(f->NeueAdresse);
    EXPECT_EQ(plat::text(s(f, "fldTelefon")), "04841 123");

    // A double click into the guest field starts Vovizu on the guest.
    box->setFocus();
    QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    ASSERT_TRUE(f->Adressen().timeAdresse.isActive());
    ASSERT_TRUE(QTest::qWaitFor(EchtesVovizu::offen, 30000)) << "the address program showed no window";
    // While it is open, nothing is taken over.
    f->Adressen().AdressUebernahme();
    EXPECT_TRUE(f->Adressen().timeAdresse.isActive());

    // The new number in Vovizu's detail window of the guest, saved.
    {
        VovizuHier hier;
        vovizu::frmAdressDetail *d = VovizuHier::detail(gast);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Text(QStringLiteral("txtName2")), "Tiedemann");
        EXPECT_EQ(d->Text(QStringLiteral("txtTelefon")), "04841 123");
        setzen(d, "txtTelefon", kNeueNummer);
        drücken(d, "cmdSpeichern");
        EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
        EXPECT_TRUE(vovizu::frmAdressDetail::Unverändert());
        d->close();
    }
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT Phone FROM Address WHERE ID = ?"), {gast}).toString(),
              kNeueNummer);

    // The program is closed; the dialog's ticks take the guest back with the
    // new number, without a question: it is the dialog's own guest.
    programm.schließen();
    ASSERT_TRUE(QTest::qWaitFor([f] { return !f->Adressen().timeAdresse.isActive(); }, 30000));
    EXPECT_FALSE(EchtesVovizu::offen());
    EXPECT_EQ(box->boundText().toString(), QString::number(gast));
    EXPECT_EQ(plat::text(s(f, "fldTelefon")), kNeueNummer);
    EXPECT_EQ(plat::text(s(f, "txtVorname")), "Jana");
    EXPECT_FALSE(f->Gäste().AdressverwaltungGestartet);
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    EXPECT_EQ(plat::ipc::clipboardText(), QString());

    // The program showed the guest's detail window and no message.
    bool detailGezeigt = false;
    for (const plat::DialogRecord &r : programm.protokoll()) {
        EXPECT_NE(r.kind, plat::DialogRecord::Kind::Message) << r.text.toStdString();
        detailGezeigt = detailGezeigt || (r.kind == plat::DialogRecord::Kind::Window &&
                                          r.title.startsWith(QStringLiteral("Adressverwaltung - Detail")));
    }
    EXPECT_TRUE(detailGezeigt);

    // The stay is saved for the guest, and the number stays.
    const qint32 wieder = speichern(f, antworten);
    ASSERT_GT(wieder, 0);
    EXPECT_EQ(gastVon(wieder), gast);
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT Phone FROM Address WHERE ID = ?"), {gast}).toString(),
              kNeueNummer);
}

TEST_F(Adressen, I_EinDoppelDesGastesWirdMitSeinerBuchungInIhnZusammengelegt)
{
    VovizuHier hier;
    vovizu::frmSuchen *l = listeDesGastes();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(ids(l), QList<qint32>{gast}) << meldungen().toStdString();

    // The desk creates the guest again: "new" in the list, the same name
    // and town in the detail window, saved.
    const QString plz = wert(kBeispieldaten, QStringLiteral("SELECT PostalCode FROM Address WHERE ID = ?"), {gast}).toString();
    const QString ort = wert(kBeispieldaten, QStringLiteral("SELECT City FROM Address WHERE ID = ?"), {gast}).toString();
    qint32 doppel = 0;
    QTimer::singleShot(0, qApp, [&] {
        vovizu::frmAdressDetail *d = vovizu::frmAdressDetail::Instanz();
        ASSERT_NE(d, nullptr);
        setzen(d, "txtName2", QStringLiteral("Tiedemann"));
        setzen(d, "txtName1", QStringLiteral("Jana"));
        setzen(d, "txtPLZ", plz);
        setzen(d, "txtOrt", ort);
        drücken(d, "cmdSpeichern");
        doppel = d->Text(QStringLiteral("txtIDAdresse")).toInt();
        d->close();
    });
    l->AdresseÖffnen(true);
    EXPECT_TRUE(antworten.records().isEmpty()) << meldungen().toStdString();
    ASSERT_GT(doppel, 0);
    ASSERT_NE(doppel, gast);
    QList<qint32> gefunden = ids(l);
    std::sort(gefunden.begin(), gefunden.end());
    EXPECT_EQ(gefunden, (QList<qint32>{gast, doppel}));

    // And books a later stay for it: its row chosen in the guest list.
    ReservierungsFenster *f = späterBuchen(160);
    ASSERT_NE(f, nullptr);
    gastbox(f)->setBoundText(QString::number(doppel));
    f->Gäste().GastauswahlÜbernehmen();
    EXPECT_EQ(plat::text(s(f, "txtVorname")), "Jana");
    const qint32 spätere = speichern(f, antworten);
    ASSERT_GT(spätere, 0);
    frmReservierung::Instanz().Schließen();
    EXPECT_EQ(gastVon(spätere), doppel);
    antworten.clear();

    // In the list the guest is the current address, its duplicate marked;
    // both questions answered yes.
    const int vorherGast = verweise(gast);
    const int vorherDoppel = verweise(doppel);
    EXPECT_GE(vorherDoppel, 1);
    const QStringList rechnungenVorher = spalte(
        kBeispieldaten, QStringLiteral("SELECT ReNummer FROM tbRechnungen WHERE IDAdresseRe IN (?, ?) ORDER BY ReNummer"),
        {gast, doppel});
    const double bezahltVorher =
        wert(kBeispieldaten, QStringLiteral("SELECT SUM(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {tagWerte().rechnung})
            .toDouble();
    gitter(l).setRow(zeile(l, doppel));
    gitter(l).setCol(1);
    l->KlickÜbergehen = false;
    l->MarkierungUmschalten();
    gitter(l).setRow(zeile(l, gast));
    gitter(l).setCol(6);
    antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    menü(l, "mnuDoppAdresse");
    ASSERT_EQ(antworten.messageTexts().size(), 3) << meldungen().toStdString();
    EXPECT_EQ(antworten.messageTexts()[2], "1 Adresse wurde gelöscht.");

    // The duplicate is gone; its stay and everything else belongs to the
    // guest, nothing was lost.
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT COUNT(*) FROM Address WHERE ID = ?"), {doppel}).toInt(), 0);
    EXPECT_EQ(verweise(doppel), 0);
    EXPECT_EQ(verweise(gast), vorherGast + vorherDoppel);
    EXPECT_EQ(gastVon(spätere), gast);
    EXPECT_EQ(gastVon(tagWerte().ersteBuchung), gast);
    EXPECT_EQ(spalte(kBeispieldaten, QStringLiteral("SELECT ReNummer FROM tbRechnungen WHERE IDAdresseRe = ? ORDER BY ReNummer"),
                     {gast}),
              rechnungenVorher);
    EXPECT_DOUBLE_EQ(
        wert(kBeispieldaten, QStringLiteral("SELECT SUM(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {tagWerte().rechnung})
            .toDouble(),
        bezahltVorher);
    EXPECT_EQ(wert(kBeispieldaten, QStringLiteral("SELECT Phone FROM Address WHERE ID = ?"), {gast}).toString(), kNeueNummer);
    // The list is queried again with the kept address current.
    EXPECT_FALSE(ids(l).contains(doppel));
    EXPECT_EQ(gitter(l).TextMatrix(gitter(l).Row(), vovizu::kIDSpalte), QString::number(gast));
    EXPECT_EQ(vovizu::AktuelleAdressID, gast);

    // The moved stay opens in the reservation dialog with the kept guest.
    f = reservierungÖffnen(spätere);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gastbox(f)->boundText().toString(), QString::number(gast));
    EXPECT_EQ(plat::text(s(f, "fldTelefon")), kNeueNummer);
}

TEST_F(Adressen, J_DerSerienbriefExportHaeltDenGastEinmal)
{
    VovizuHier hier;
    vovizu::frmSuchen *l = listeDesGastes();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(ids(l), QList<qint32>{gast}) << meldungen().toStdString();
    // The installation lays out the data-sources folder beside the programs;
    // the day's folder holds the shipped files only.
    ASSERT_TRUE(QDir().mkpath(vovizu::DatenOrdner));
    const QString pfad = vovizu::DatenOrdner + QStringLiteral("/EinzAdr.doc");
    antworten.answer(plat::vbOK);
    menü(l, "mnuExportFilter");
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Es wurde 1 Adresse in folgende Datei exportiert: ") + pfad});

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    QStringList zeilen = plat::fromWindows1252(datei.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_EQ(zeilen.takeLast(), QString()); // every line ends with CR LF
    EXPECT_EQ(zeilen.takeFirst(), vovizu::ExportFeldnamen().join(QLatin1Char(';')));
    ASSERT_EQ(zeilen.size(), 1) << zeilen.join(QLatin1Char('\n')).toStdString();
    const QStringList werte = zeilen[0].split(QLatin1Char(';'));
    ASSERT_EQ(werte.size(), 54) << zeilen[0].toStdString();
    EXPECT_EQ(werte[40], QString::number(gast));
    EXPECT_EQ(werte[4], "Jana");
    EXPECT_EQ(werte[5], "Tiedemann");
    EXPECT_EQ(werte[9], "Deichweg 3");
    EXPECT_EQ(werte[18], kNeueNummer);
}

} // namespace
} // namespace frontdesk
