// The reservation dialog's billed and paid indicators with the lock, the
// document run (registration form, confirmation, offer), the invoice flow
// and the payment buttons, driven offscreen through the controls' names, with
// the Word run into a recording show function, the extra-items window, the
// invoice window and the payment window scripted.
#include "tests/reservation/reservierung_support.h"

#include "main/documents/dokumentwerte.h"
#include "main/documents/reservierungsdaten.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/reservation/dokumentrahmen.h"
#include "main/reservation/dokumentsummen.h"
#include "main/startup/zahlungsfenster.h"
#include "platform/word/datasource.h"
#include "platform/word/engine.h"
#include "platform/word/names.h"
#include "platform/word/package.h"
#include "tests/documents/druckbild.h"
#include "tests/support/rechnungsfensterhaken.h"
#include "tests/support/shippedfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

using namespace stavenor;
using namespace restest;

namespace {

using plat::statecolor::Green;
using plat::statecolor::Salmon;

class Dokumente : public ReservierungTest {
protected:
    QStringList gezeigt;
    int postenFenster = 0;
    QStringList postenTitel;

    QStringList weitereTabellen() const override
    {
        return {QStringLiteral("tbBelegArten"), QStringLiteral("tblTexte")};
    }

    void SetUp() override
    {
        ReservierungTest::SetUp();
        for (const QString &name : {QStringLiteral("Angebot.docx"), QStringLiteral("ResBestätigung.docx"),
                                    QStringLiteral("Anmeldung.docx")}) {
            ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + name, env.file(name)));
            QFile::setPermissions(env.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        for (const char *ordner : {"Angebote", "Bestätigungen", "Anmeldungen", "Rechnungen"})
            QDir(env.programFolder()).mkdir(QString::fromUtf8(ordner));
        sql("INSERT INTO tbLänder (ID, Länder) VALUES (1, 'Deutschland')");
        sql("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Belegt'), (2, 'Angebot'), "
            "(3, 'Reserviert')");
        sql("DELETE FROM tblTexte");
        int i = 0;
        for (const char *name : {"Absender1", "Absender2", "Absender3", "Absender4", "Absender5", "Grußformel",
                                 "Brieftext", "Betreff", "Adresse", "Anrede", "PLZ", "EMAIL", "FAX", "Internet",
                                 "Telefon", "Bank", "DruckAnzahl", "WordProgramm"}) {
            const QString n = QString::fromUtf8(name);
            sql("INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (?, ?, ?)",
                {++i, n, n == QLatin1String("DruckAnzahl") ? QStringLiteral("3") : n == QLatin1String("WordProgramm") ? QStringLiteral("Ja") : n});
        }
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        Rechnungsposten::BeimZeigen() = [this](Rechnungsposten &p) {
            ++postenFenster;
            postenTitel << p.windowTitle();
            p.cmdOK_Click();
        };
        DokumentVorschau = false;
        InWarteposition = false;
        ZusatzpostenAbgebrochen = false;
        AktuellerMwStSatz = 19;
        frmZahlung::Anzeige() = nullptr;
    }

    void TearDown() override
    {
        testsupport::EchtesRechnungsfensterEntfernen();
        plat::word::setShowFunction(nullptr);
        Rechnungsposten::BeimZeigen() = nullptr;
        frmZahlung::Anzeige() = nullptr;
        DokumentVorschau = false;
        InWarteposition = false;
        ZahlungIDListe.clear();
        ZahlungModus.clear();
        ZahlungMerker1 = 0;
        ZahlungMerker2 = false;
        DBBeispielDokumente.close();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        ReservierungTest::TearDown();
    }

    // Reservation 1 of the fixture opened, ready to be saved for real.
    ReservierungsFenster *laden(qint32 id = 1)
    {
        ReservierungsFenster *f = öffnen(id);
        EXPECT_NE(f, nullptr);
        if (f)
            plat::setText(s(f, "cboLand"), "Deutschland");
        return f;
    }

    static void abrechnen(qint32 id, double brutto, double bezahlt, const char *art = "R", qint32 nummer = 7)
    {
        sql("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = ?", {id});
        sql("INSERT INTO tbRechnungen (ReNummer, IST_Rechnung, BetragBrutto) VALUES (?, ?, ?)",
            {nummer, QString::fromUtf8(art), brutto});
        sql("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDBelegung, IDPostenRe, Reihenfolge) VALUES (?, ?, 0, 1)",
            {nummer, id});
        if (bezahlt != 0)
            sql("INSERT INTO tbZahlung (Betrag, IdRechnung, IdBelegung, Zahlart) VALUES (?, ?, ?, 'Bar')",
                {bezahlt, nummer, id});
    }

    static QVariant feld(qint32 id, const char *name)
    {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ") + QString::fromUtf8(name) + QStringLiteral(" FROM tblBelegung WHERE ID = ?"), {id});
        return rs.eof() ? QVariant() : rs.value(0);
    }

    QStringList dateien(const char *ordner) const
    {
        return QDir(env.file(QString::fromUtf8(ordner))).entryList(QDir::Files);
    }

    QStringList mergefelder(const QString &datei) const
    {
        QFile f(env.workingFile(datei));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const plat::word::DataSource quelle = plat::word::DataSource::parse(f.readAll());
        QStringList werte;
        for (int i = 0; quelle.recordCount() > 0 && i < quelle.fieldNames().size(); ++i)
            werte << quelle.value(0, i);
        return werte;
    }

    static void angebotsmodus(ReservierungsFenster *f)
    {
        plat::setText(s(f, "cmdBestVorschau"), "Angebot (ein&f.)");
    }

    // The texts of the paragraphs of a part of the shown document that name
    // a text block (the fixture's blocks hold their own names).
    QStringList absenderzeilen(const QString &teil) const
    {
        if (gezeigt.isEmpty())
            return {};
        const QString xml = QString::fromUtf8(plat::word::Package::read(gezeigt.last()).part(teil));
        static const QRegularExpression absatz(QStringLiteral("<w:p[ >].*?</w:p>"),
                                               QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression lauf(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
        QStringList zeilen;
        for (const QRegularExpressionMatch &p : absatz.globalMatch(xml)) {
            QString text;
            for (const QRegularExpressionMatch &t : lauf.globalMatch(p.captured(0)))
                text += t.captured(1);
            if (text.contains(QStringLiteral("Absender")))
                zeilen << text;
        }
        return zeilen;
    }

    static QStringList rechnungsfenster()
    {
        QStringList werte;
        for (const FensterAufruf &a : FensterAufrufe())
            if (a.Fenster == QLatin1String("frmRechnungPo"))
                werte << a.Werte.join(QLatin1Char(' '));
        return werte;
    }
};

// --- Indicators and lock -----------------------------------------------------------

TEST_F(Dokumente, IndikatorenUndSperreNachDemLaden)
{
    struct Fall {
        const char *name;
        std::function<void()> anlegen;
        const char *abgerechnet;
        qint32 farbe;
        bool gesperrt;
        const char *bezahlt;
    };
    const Fall fälle[] = {
        {"bezahlt, ohne Posten", [] { abrechnen(1, 165, 165); }, "Abgerechnet", Green, true, "Bezahlt"},
        {"ein Zusatzposten offen",
         [] {
             abrechnen(1, 165, 165);
             sql("INSERT INTO tbRePosten (IDBelegung, AbgerechnetPo) VALUES (1, 'Nein')");
         },
         "&Offen", Salmon, true, "Nicht Bezahlt"},
        {"nur auf einer Bestätigung",
         [] {
             abrechnen(1, 165, 0, "B");
             sql("UPDATE tblBelegung SET Abgerechnet = 0 WHERE ID = 1");
         },
         "&Offen", Salmon, false, "Nicht Bezahlt"},
        {"238,50 abgerechnet, 200,00 bezahlt", [] { abrechnen(1, 238.5, 200); }, "Abgerechnet", Green, true,
         "Nicht Bezahlt"},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        sql("DELETE FROM tblBelegung");
        for (const char *t : {"tbRechnungen", "tbRechnungen_zu_Posten", "tbRePosten", "tbZahlung"})
            sql((QByteArray("DELETE FROM ") + t).constData());
        speichern(Zeile{});
        fall.anlegen();
        ReservierungsFenster *f = öffnen(1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(text(f, "cmdAbgerechnet"), fall.abgerechnet);
        EXPECT_EQ(farbe(f, "cmdAbgerechnet"), fall.farbe);
        EXPECT_EQ(text(f, "cmdBezahlt"), fall.bezahlt);
        for (const char *name : {"fldVon", "cboGastNeu", "cmdReservieren", "cmdZu", "cmdBestVorschau", "cmdLöschen",
                                 "cmdWarten", "cmdSaisonpreis"})
            EXPECT_EQ(s(f, name)->isEnabled(), !fall.gesperrt) << name;
        for (const char *name : {"cmdAbgerechnet", "cmdBezahlt", "cmdZahlDetails", "cmdAnmeldung"})
            EXPECT_TRUE(s(f, name)->isEnabled()) << name;
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(Dokumente, NeueReservierungUndFehlerDerAnzeigen)
{
    ReservierungsFenster *f = neu();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
    EXPECT_EQ(farbe(f, "cmdAbgerechnet"), Salmon);
    EXPECT_EQ(text(f, "cmdBezahlt"), "Nicht bezahlt");
    EXPECT_EQ(farbe(f, "cmdBezahlt"), Salmon);
    EXPECT_TRUE(s(f, "cmdReservieren")->isEnabled());
    f->AbgerechnetAnzeigen();
    f->BezahltAnzeigen();
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "&Offen");
    EXPECT_TRUE(s(f, "fldVon")->isEnabled());
    EXPECT_EQ(text(f, "cmdBezahlt"), "Nicht Bezahlt");

    // An ID that is no number: the billed display leaves it to its caller,
    // the paid display shows it.
    plat::setText(s(f, "fldID"), "x1");
    EXPECT_THROW(f->AbgerechnetAnzeigen(), plat::VbError);
    antworten.answer(plat::vbOK);
    f->BezahltAnzeigen();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
}

// --- The totals of the registration form, below the window ----------------------------

TEST_F(Dokumente, SummenDerAnmeldung)
{
    struct Fall {
        const char *preis;
        double satz;
        const char *rahmen;
        QStringList summen;
    };
    const Fall fälle[] = {
        {"100", 16, "Preise in DM", {"100,00", "51,13", "13,79", "7,05"}},
        {"100", 16, "Preise in €", {"100,00", "", "13,79", ""}},
        {"100", 16, "Preise in dm", {"100,00", "", "13,79", ""}},
        {"", 16, "Preise in €", {"0", "", "0,00", ""}},
        {"", 16, "Preise in DM", {"0", "0,00", "0,00", "0,00"}},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(std::string(fall.preis) + " " + fall.rahmen);
        ZusatzpostenName = QStringLiteral("Wagner");
        ZusatzTelefonText = QStringLiteral("Telefon");
        ZusatzTelefonBetrag = QStringLiteral("3,00");
        AktuellerMwStSatz = fall.satz;
        AnmeldungssummenSetzen(QString::fromUtf8(fall.preis));
        EurosummenPrüfen(QString::fromUtf8(fall.rahmen));
        EXPECT_EQ(AnzahlAusdrucke, 3);
        EXPECT_EQ((QStringList{ZusatzSumme, ZusatzSumme2, ZusatzSumme3, ZusatzSumme4}), fall.summen);
        EXPECT_EQ(ZusatzpostenName, "");
        EXPECT_EQ(ZusatzTelefonText, "");
        EXPECT_EQ(ZusatzTelefonBetrag, "");
    }
    EXPECT_THROW(AnmeldungssummenSetzen(QStringLiteral("abc")), plat::VbError);
}

// --- The document run -------------------------------------------------------------------

TEST_F(Dokumente, AbgerechneteReservierungBekommtNurDieAnmeldung)
{
    speichern(Zeile{});
    abrechnen(1, 165, 165);
    ReservierungsFenster *f = laden();
    for (bool angebot : {false, true}) {
        SCOPED_TRACE(angebot);
        if (angebot)
            angebotsmodus(f);
        antworten.clear();
        antworten.answer(plat::vbOK);
        f->Dokumente().cmdBestVorschau_Click();
        ASSERT_EQ(antworten.messages().size(), 1);
        EXPECT_EQ(antworten.messages()[0].text, "Diese Reservierung wurde bereits abgerechnet.");
        EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
        EXPECT_EQ(antworten.messages()[0].title, kTitel);
        // The lock keeps the button disabled.
        EXPECT_FALSE(s(f, "cmdBestVorschau")->isEnabled());
    }
    EXPECT_EQ(postenFenster, 0);
    EXPECT_TRUE(gezeigt.isEmpty());

    plat::setText(s(f, "cmdBestVorschau"), "Bestätigung (ein&f.)");
    antworten.clear();
    antworten.answer(plat::vbNo);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdAnmeldung")));
    EXPECT_EQ(dateien("Anmeldungen"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(postenFenster, 0);
    EXPECT_TRUE(DokumentVorschau);
    // The Word run's release keeps the lock of the preview button.
    EXPECT_FALSE(s(f, "cmdBestVorschau")->isEnabled());
    EXPECT_TRUE(s(f, "cmdRechnung")->isEnabled());
    EXPECT_TRUE(s(f, "cmdAnmeldung")->isEnabled());
}

TEST_F(Dokumente, GescheitertesSpeichernUndAbbruchDerZusatzposten)
{
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    ASSERT_EQ(text(f, "cmdBestVorschau"), "Bestätigung (ein&f.)");
    ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return false; };
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Die Reservierung konnte nicht gespeichert werden.");
    EXPECT_EQ(antworten.messages()[0].title, "Speicherkontrolle");
    EXPECT_EQ(postenFenster, 0);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_TRUE(s(f, "cmdBestVorschau")->isEnabled());

    ReservierungsFenster::Speichern() = nullptr;
    Rechnungsposten::BeimZeigen() = [this](Rechnungsposten &p) {
        postenTitel << p.windowTitle();
        p.cmdAbbrechen_Click();
    };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    EXPECT_EQ(postenTitel, QStringList{"Weitere Posten für die Reservierung"});
    EXPECT_FALSE(ZusatzpostenAbgebrochen);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_TRUE(dateien("Bestätigungen").isEmpty());
    EXPECT_EQ(antworten.messages().size(), 1);
}

TEST_F(Dokumente, AnmeldungFragtNachDemEinchecken)
{
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    ASSERT_EQ(text(f, "lbChecked"), "&Checked out");
    // No: nothing changes.
    antworten.answer(plat::vbNo);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdAnmeldung")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Gast einchecken?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_FALSE(feld(1, "Checked").toBool());
    EXPECT_EQ(gezeigt.size(), 1);
    // Registration totals of the run: the price of the stay, no Euro sums.
    EXPECT_EQ(ZusatzSumme, "165,00");
    EXPECT_EQ(ZusatzSumme2, "");
    EXPECT_EQ(AnzahlAusdrucke, 3);
    EXPECT_EQ(DokumentWährung, "EUR");

    // Yes checks the guest in, stored.
    antworten.clear();
    antworten.answer(plat::vbYes);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdAnmeldung")));
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    EXPECT_TRUE(feld(1, "Checked").toBool());

    // Checked in: nothing is asked.
    antworten.clear();
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdAnmeldung")));
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(gezeigt.size(), 3);

    // Offer mode (its button disabled, the handler called) prints nothing
    // and asks nothing.
    angebotsmodus(f);
    s(f, "cmdAnmeldung")->setEnabled(false);
    antworten.answer(plat::vbOK);
    f->Dokumente().cmdAnmeldung_Click();
    EXPECT_FALSE(s(f, "cmdAnmeldung")->isEnabled());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Für ein Angebot kann keine Anmeldung gedruckt werden.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(gezeigt.size(), 3);
}

TEST_F(Dokumente, AngebotOhneZimmerWirdGeparkt)
{
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    plat::setText(s(f, "fldZimmer"), "");
    ASSERT_EQ(text(f, "cmdBestVorschau"), "Angebot (ein&f.)");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    EXPECT_EQ(postenTitel, QStringList{"Weitere Posten für das Angebot"});
    EXPECT_EQ(dateien("Angebote"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_TRUE(feld(1, "Gelöscht").toBool());
    EXPECT_EQ(text(f, "fldZimmer"), "");
    EXPECT_TRUE(DokumentVorschau);
    const QStringList kopf = ReservierungKopfzeile().split(QLatin1Char(';'));
    const qsizetype vorschau = kopf.indexOf(QStringLiteral("Vorschau"));
    EXPECT_EQ(vorschau + 1, 49);
    EXPECT_EQ(mergefelder(QStringLiteral("angeb.doc")).value(vorschau), "Wahr");

    // Then a room chosen and the invoice button: the room is stored and the
    // reservation leaves the waiting position.
    EXPECT_TRUE(InWarteposition);
    plat::setText(s(f, "fldZimmer"), "102");
    ASSERT_EQ(text(f, "Änderung"), "Ja");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    EXPECT_FALSE(feld(1, "Gelöscht").toBool());
    EXPECT_EQ(feld(1, "Zimmernummer").toInt(), 2);
    EXPECT_EQ(rechnungsfenster(), QStringList{"IDBelegung=1 Ist_Angebot=False txtIDBelegung=1 Laden=1,False"});
}

TEST_F(Dokumente, AngebotMitZimmerBleibtStehen)
{
    // An offer lies in the future.
    Zeile z;
    z.art = 2;
    z.von = QDate::currentDate().addDays(10);
    z.bis = QDate::currentDate().addDays(13);
    speichern(z);
    ReservierungsFenster *f = laden();
    ASSERT_EQ(text(f, "cboArt"), "Angebot");
    ASSERT_EQ(text(f, "cmdBestVorschau"), "Angebot (ein&f.)");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    EXPECT_FALSE(InWarteposition);
    EXPECT_FALSE(feld(1, "Gelöscht").toBool());
    EXPECT_EQ(text(f, "fldZimmer"), "101 (Raucher)");
    EXPECT_EQ(dateien("Angebote"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_EQ(mergefelder(QStringLiteral("angeb.doc")).value(48), "Wahr");
    EXPECT_TRUE(s(f, "cmdBestVorschau")->isEnabled());
}

// The return-address line above the recipient of the confirmation and the
// offer names the house, its street and its postcode with town, as the
// invoice's does.
TEST_F(Dokumente, RuecksendezeileMitStrasseUndOrt)
{
    const QString rücksendezeile = QStringLiteral("Absender1 · Absender3 · PLZ Absender5");
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    ASSERT_EQ(text(f, "cmdBestVorschau"), "Bestätigung (ein&f.)");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(dateien("Bestätigungen"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_EQ(absenderzeilen(QStringLiteral("word/document.xml")).value(0), rücksendezeile);

    angebotsmodus(f);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(dateien("Angebote"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_EQ(absenderzeilen(QStringLiteral("word/document.xml")).value(0), rücksendezeile);
}

// A symbolic link planted at a stored document's name is replaced by the
// document; the file it names stays as it was.
TEST_F(Dokumente, EinLinkAmDokumentnamenWirdErsetztNieBeschrieben)
{
    const QString fremd = env.file(QStringLiteral("fremd.docx"));
    {
        QFile f(fremd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremde Daten");
    }
    const QString dokument = env.file(QStringLiteral("Bestätigungen/Wagner12_03-15_03.docx"));
    ASSERT_TRUE(QFile::link(fremd, dokument));
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_FALSE(QFileInfo(dokument).isSymLink());
    EXPECT_TRUE(plat::word::Package::read(dokument).hasPart(QStringLiteral("word/document.xml")));
    QFile f2(fremd);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    EXPECT_EQ(f2.readAll(), "fremde Daten");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Dokumente, ZweiterKlickWaehrendDesLaufsStartetNichts)
{
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    Rechnungsposten::BeimZeigen() = [this, f](Rechnungsposten &p) {
        ++postenFenster;
        EXPECT_FALSE(s(f, "cmdBestVorschau")->isEnabled());
        plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
        f->Dokumente().cmdBestVorschau_Click();
        f->Dokumente().cmdAnmeldung_Click();
        p.cmdOK_Click();
    };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBestVorschau")));
    EXPECT_EQ(postenFenster, 1);
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(dateien("Bestätigungen"), QStringList{"Wagner12_03-15_03.docx"});
    EXPECT_TRUE(dateien("Anmeldungen").isEmpty());
    EXPECT_TRUE(s(f, "cmdBestVorschau")->isEnabled());
}

TEST_F(Dokumente, AnmeldungImDruckbild)
{
    druckbild::Drucker drucker;
    if (!drucker.vorhanden())
        GTEST_SKIP() << "LibreOffice (soffice) oder pdftotext ist nicht installiert";
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    antworten.answer(plat::vbNo);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdAnmeldung")));
    ASSERT_EQ(gezeigt.size(), 1);
    const QString inhalt = drucker.text(gezeigt[0]);
    for (const char *wert : {"Wagner", "12.03.2010", "15.03.2010"})
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(wert))) << wert << "\n" << inhalt.toStdString();
}

// --- The invoice flow ---------------------------------------------------------------------

TEST_F(Dokumente, RechnungsflussMeldungenUndAngebotsmodus)
{
    // A new reservation, nothing changed.
    ReservierungsFenster *f = neu();
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte speichern Sie zunächst die Reservierung.");
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_TRUE(s(f, "cmdRechnung")->isEnabled());
    frmReservierung::Instanz().Schließen();

    // Changed and open, and the save fails.
    speichern(Zeile{});
    f = laden();
    ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return false; };
    f->ÄnderungSetzen("Ja");
    antworten.clear();
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Die Reservierung konnte nicht gespeichert werden.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_TRUE(rechnungsfenster().isEmpty());
    EXPECT_TRUE(s(f, "cmdRechnung")->isEnabled());

    // The address changed: Yes presses the address save.
    ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return true; };
    int adresseGespeichert = 0;
    QObject::connect(qobject_cast<QAbstractButton *>(s(f, "cmdAdresseSpeichern")), &QAbstractButton::clicked,
                     [&adresseGespeichert] { ++adresseGespeichert; });
    f->ÄnderungSetzen("Nein");
    f->AdressÄnderungSetzen("Ja");
    antworten.clear();
    antworten.answer(plat::vbYes);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    ASSERT_GE(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Änderungen der Adresse speichern?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(adresseGespeichert, 1);
    EXPECT_EQ(rechnungsfenster(), QStringList{"IDBelegung=1 Ist_Angebot=False txtIDBelegung=1 Laden=1,False"});
    EXPECT_EQ(TestRechnungsfenster().sVon, "12.03.2010");
    EXPECT_EQ(TestRechnungsfenster().sBis, "15.03.2010");
    EXPECT_EQ(TestRechnungsfenster().AnzGaeste, 2);

    // Booking type "Angebot", and no room: offer mode.
    for (const char *fall : {"Angebot", "ohne Zimmer"}) {
        SCOPED_TRACE(fall);
        FensterAufrufe().clear();
        antworten.clear();
        f->AdressÄnderungSetzen("Nein");
        if (QByteArray(fall) == "Angebot")
            plat::setListIndex(qobject_cast<QComboBox *>(s(f, "cboArt")), 1);
        else
            plat::setText(s(f, "fldZimmer"), "");
        plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
        EXPECT_EQ(rechnungsfenster(), QStringList{"IDBelegung=1 Ist_Angebot=True txtIDBelegung=1 Laden=1,True"});
    }
}

TEST_F(Dokumente, EchtesRechnungsfenster)
{
    testsupport::EchtesRechnungsfensterEinsetzen(Hauptdatenbank);
    Zeile zwei;
    zwei.id = 2;
    zwei.kürzel = QStringLiteral("Adler");
    zwei.gast = 2;
    speichern(Zeile{});
    speichern(zwei);
    ReservierungsFenster *f = laden();

    // The invoice window changes the stored invoice address: the box shows
    // it and the reservation counts as unchanged. A reservation without
    // items still shows the window. While it is shown, a second dialog
    // opened from it is refused and leaves it as it is.
    frmReservierung zweiter;
    int geladenImFenster = -1;
    FensterWährendOffen() = [&](const QString &) {
        sql("UPDATE tblBelegung SET IDAdressRechnung = 2 WHERE ID = 1");
        f->ÄnderungSetzen("Ja");
        ReservierungsFenster::Speichern() = [](ReservierungsFenster &) { return true; };
        NeueReservierung = false;
        zweiter.lnIdBelegung = 2;
        ReservierungsFenster *z = zweiter.Öffnen();
        ASSERT_NE(z, nullptr);
        antworten.answer(plat::vbOK);
        z->Dokumente().RechnungsfensterÖffnen();
        geladenImFenster = Rechnungsfenster::Objekt().IDBelegung;
        EXPECT_FALSE(Rechnungsfenster::Objekt().Ist_Angebot);
        EXPECT_TRUE(z->Steuerelement("cmdRechnung")->isEnabled());
        zweiter.Schließen();
        f->ÄnderungSetzen("Nein");
    };
    plat::setText(s(f, "cmdBezahlt"), "vorher");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    EXPECT_EQ(rechnungsfenster(), QStringList{"IDBelegung=1 Ist_Angebot=False txtIDBelegung=1"});
    EXPECT_EQ(geladenImFenster, 1);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Das Rechnungsformular ist bereits geöffnet.");
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(qobject_cast<plat::DataCombo *>(s(f, "cboAdrRechnung"))->boundText().toInt(), 2);
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_EQ(text(f, "cmdBezahlt"), "Nicht Bezahlt");
    EXPECT_FALSE(Rechnungsfenster::Objekt().Angezeigt());

    // Laden reports that the window is loaded already: it is unloaded
    // without appearing, and the indicators stay.
    FensterAufrufe().clear();
    FensterWährendOffen() = nullptr;
    Rechnungsfenster::Objekt().IDBelegung = 2;
    ASSERT_FALSE(Rechnungsfenster::Objekt().Laden());
    plat::setText(s(f, "cmdBezahlt"), "vorher");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRechnung")));
    EXPECT_TRUE(rechnungsfenster().isEmpty());
    EXPECT_EQ(text(f, "cmdBezahlt"), "vorher");
    EXPECT_EQ(Rechnungsfenster::Objekt().Dialog(), nullptr);
    EXPECT_TRUE(s(f, "cmdRechnung")->isEnabled());
}

// --- The paid and payment buttons -------------------------------------------------------------

TEST_F(Dokumente, BezahltUndZahlungenUngespeichert)
{
    ReservierungsFenster *f = neu();
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBezahlt")));
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZahlDetails")));
    ASSERT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(antworten.messages()[0].text, "Bitte speichern Sie zunächst die Daten.");
    EXPECT_EQ(antworten.messages()[1].text, "Bitte speichern Sie zunächst die Daten der Reservierung.");
    for (const plat::DialogRecord &m : antworten.messages()) {
        EXPECT_EQ(m.icon, plat::Icon::Information);
        EXPECT_EQ(m.title, kTitel);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Dokumente, BezahltKnopfFuehrtZurRechnungOderZurZahlung)
{
    QStringList zahlungen;
    frmZahlung::Anzeige() = [&zahlungen](frmZahlung &z) {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        zahlungen << ZahlungIDListe + QStringLiteral("|%1").arg(z.IDBelegungbeiTeilzahlung);
    };
    // Salmon: the note, then the invoice window.
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    antworten.answer(plat::vbOK);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBezahlt")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Es wurden noch nicht alle Posten dieser Reservierung abgerechnet.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Critical);
    EXPECT_EQ(antworten.messages()[0].title, "Hinweis");
    EXPECT_EQ(rechnungsfenster().size(), 1);
    frmReservierung::Instanz().Schließen();

    // Green without a document line (old reservations marked billed): the
    // invoice window.
    sql("UPDATE tblBelegung SET Abgerechnet = 1 WHERE ID = 1");
    FensterAufrufe().clear();
    antworten.clear();
    f = laden();
    ASSERT_EQ(farbe(f, "cmdAbgerechnet"), Green);
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBezahlt")));
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(rechnungsfenster().size(), 1);
    EXPECT_TRUE(zahlungen.isEmpty());
    frmReservierung::Instanz().Schließen();

    // Green with a line: the payment window.
    sql("DELETE FROM tblBelegung");
    speichern(Zeile{});
    abrechnen(1, 165, 100);
    FensterAufrufe().clear();
    f = laden();
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBezahlt")));
    EXPECT_TRUE(rechnungsfenster().isEmpty());
    EXPECT_EQ(zahlungen, QStringList{"1|1"});
}

TEST_F(Dokumente, ZahlungsfensterFuerDenBlockMitAnzeigeDanach)
{
    for (qint32 id : {5, 6, 7}) {
        Zeile z;
        z.id = id;
        z.zimmer = id - 4;
        z.kürzel = QStringLiteral("Block%1").arg(id);
        speichern(z);
        sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung) VALUES (4, ?)", {id});
    }
    abrechnen(6, 238.5, 200);
    ReservierungsFenster *f = laden(6);
    ASSERT_EQ(text(f, "cmdBezahlt"), "Nicht Bezahlt");
    QStringList übergabe;
    frmZahlung::Anzeige() = [&übergabe](frmZahlung &z) {
        übergabe << ZahlungIDListe << QString::number(z.IDBelegungbeiTeilzahlung) << ZahlungModus
                 << QString::number(ZahlungMerker1) << (ZahlungMerker2 ? QStringLiteral("True") : QStringLiteral("False"));
        // The rest of the invoice, booked inside it.
        sql("INSERT INTO tbZahlung (Betrag, IdRechnung, IdBelegung, Zahlart) VALUES (38.5, 7, 6, 'Bar')");
    };
    ZahlungMerker1 = 9;
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdZahlDetails")));
    EXPECT_EQ(übergabe, (QStringList{"5,6,7", "6", "IDBelegung", "0", "True"}));
    EXPECT_EQ(text(f, "cmdBezahlt"), "Bezahlt");
    EXPECT_EQ(farbe(f, "cmdBezahlt"), Green);
    EXPECT_EQ(text(f, "cmdAbgerechnet"), "Abgerechnet");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Dokumente, Hilfezeilen)
{
    speichern(Zeile{});
    ReservierungsFenster *f = laden();
    const struct {
        const char *knopf;
        const char *zeile;
    } zeilen[] = {
        {"cmdRechnung", "Öffnet die Übersicht für die Angebots-, Rechnungs- bzw. Bestätigungserstellung."},
        {"cmdAbgerechnet", "Wenn die Reservierung bereits abgerechnet wurde, können keine Änderungen mehr vorgenommen "
                           "werden, ohne vorher die Rechnung zu stornieren."},
        {"cmdBezahlt", "Dieses Feld wird nur grün gekennzeichnet, wenn die Reservierung und die Zusatzposten dieser "
                       "Reervierung abgerechnet und bezahlt wurden."},
        {"cmdZahlDetails", "Öffnet die Übersicht über Rechnungen und Zahlungen und ermöglicht die Eingabe von z.B. "
                           "Anzahlungen."},
        {"cmdAnmeldung", "Öffnet die Anmeldung und checkt den Gast ein."},
        {"cmdBestVorschau", "Öffnet eine einfache Reservierungsbestätigung."},
        {"cmdBlockbuchung", "Legt eine neue Blockbuchung an bzw. öffnet eine bestehende Blockbuchung."},
        {"cmdBemBlock", "Speichert für alle Blockreservierungen die Reservierungsbemerkung"},
    };
    bool gross = true;
    f->FormularGroesseSetzen(gross);
    s(f, "cmdBemBlock")->setVisible(true); // as for a member of a block booking
    s(f, "cmdBemBlock")->setEnabled(true);
    for (const auto &z : zeilen) {
        QTest::mouseMove(s(f, z.knopf), QPoint(3, 3));
        EXPECT_EQ(text(f, "sspHilfe"), QString::fromUtf8(z.zeile)) << z.knopf;
        QTest::mouseMove(s(f, "Frame5")->parentWidget(), QPoint(2, 2));
    }
    EXPECT_EQ(s(f, "txtWE")->toolTip(), "Wer hat die Reservierung erstellt?");
    EXPECT_EQ(s(f, "txtWG")->toolTip(), "Wer hat die Reservierung geändert?");
    angebotsmodus(f);
    QTest::mouseMove(s(f, "cmdBestVorschau"), QPoint(4, 4));
    EXPECT_EQ(text(f, "sspHilfe"), "Speichert die Reservierung in der Warteposition und öffnet die Vorschau des Angebots.");
    plat::setListIndex(qobject_cast<QComboBox *>(s(f, "cboArt")), 1);
    QTest::mouseMove(s(f, "cmdBestVorschau"), QPoint(5, 5));
    EXPECT_EQ(text(f, "sspHilfe"), "Speichert das Angebot und öffnet die Druckvorschau.");
}

} // namespace
