// The booking steps of the day in the real reservation dialog: the first
// stay dragged with the mouse over three nights of a free room on the plan,
// which opens the dialog with those dates and room; a new guest typed into
// the guest field and created in the guest panel, the price from the tariff,
// saved; the plan shows the stay in its colour and names the guest when the
// pointer rests on it. Then a second guest for the same room and an
// overlapping night, whose conflict dialog moves the first stay to a free
// room.
#include "tests/frontdesk/tag_plan.h"
#include "tests/frontdesk/tag_support.h"

#include "main/plan/planwidget.h"
#include "main/reservation/frmcollision.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/reservation/reservierungspeichern.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/twips.h"
#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/datacombo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace stavenor;

namespace frontdesk {
namespace {

QWidget *s(ReservierungsFenster *f, const char *name, int index = -1)
{
    QWidget *w = f->Steuerelement(QString::fromUtf8(name), index);
    EXPECT_NE(w, nullptr) << name;
    return w;
}
QString text(ReservierungsFenster *f, const char *name) { return plat::text(s(f, name)); }

// A new stay as the plan's drag opens the dialog.
ReservierungsFenster *neu(const QDate &von, const QDate &bis, qint32 zimmer)
{
    NeueReservierung = true;
    VorgabeVon = QDateTime(von, QTime(0, 0));
    VorgabeBis = QDateTime(bis, QTime(0, 0));
    frmReservierung::Instanz().lnIDzimmer = zimmer;
    frmReservierung::Instanz().lnIdBelegung = 0;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    if (f) {
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    }
    return f;
}

// A new guest typed into the guest field: the search finds none, OK makes
// it a new address, the panel gets first name, town and telephone.
void neuerGast(ReservierungsFenster *f, plat::ScriptedAnswerer &antworten, const QString &name, const QString &vorname)
{
    auto *gast = qobject_cast<plat::DataCombo *>(s(f, "cboGastNeu"));
    plat::setText(gast, QString());
    antworten.answer(plat::vbOK);
    gast->setFocus();
    QTest::keyClicks(gast->lineEdit(), name);
    EXPECT_TRUE(f->NeueAdresse) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    plat::setText(s(f, "txtVorname"), vorname);
    plat::setText(s(f, "fldStraße"), QStringLiteral("Deichweg 3"));
    plat::setText(s(f, "fldTelefon"), QStringLiteral("04841 123"));
    plat::setText(s(f, "cboLand"), QStringLiteral("Deutschland"));
    plat::setText(s(f, "fldAnzahlGäste"), QStringLiteral("2"));
}

// A room with neither stay nor waiting row from `von` to `bis`, by its
// position in the room list; 0 when none.
int freiesZimmer(const QDate &von, const QDate &bis, int ausser = 0)
{
    for (int i = 1; i <= 200; ++i) {
        const ZimmerEintrag &z = ZimmerListe[i];
        if (z.IstWartezeile || z.Zimmernummer == ausser || z.Zimmernummer <= 0)
            continue;
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT COUNT(*) FROM tblBelegung WHERE Zimmernummer = ? AND Von < ? AND Bis > ? "
                           "AND (Gelöscht = 0 OR Gelöscht IS NULL)"),
            {z.Zimmernummer, QDateTime(bis, QTime(0, 0)), QDateTime(von, QTime(0, 0))});
        if (rs.value(0).toInt() == 0)
            return z.Zimmernummer;
    }
    return 0;
}

class Buchen : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten));
    }
    void TearDown() override
    {
        frmReservierung::BeimZeigen() = nullptr;
        frmCollision::BeimZeigen() = nullptr;
        frmReservierung::Instanz().Schließen();
    }
};

// A stay of the sample data opens in full: its short info and guest count
// are shown and nothing is reported.
TEST_F(Buchen, C_EineReservierungDerBeispieldatenOeffnetVollstaendig)
{
    const qint32 id = wert(kBeispieldaten, QStringLiteral("SELECT MIN(ID) FROM tblBelegung WHERE Gelöscht = 0")).toInt();
    ASSERT_GT(id, 0);
    NeueReservierung = false;
    frmReservierung::Instanz().lnIdBelegung = id;
    ReservierungsFenster *f = frmReservierung::Instanz().Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(text(f, "fldKürzel"),
              wert(kBeispieldaten, QStringLiteral("SELECT Kürzel FROM tblBelegung WHERE ID = ?"), {id}).toString());
    EXPECT_FALSE(text(f, "fldAnzahlGäste").isEmpty());
}

TEST_F(Buchen, C_DreiNaechteFuerEinenNeuenGastUndEinZweiterGastImSelbenZimmer)
{
    const QDate von = QDate::currentDate().addDays(30);
    const QDate bis = von.addDays(3);
    PlanWidget *plan = planAuf(von, bis);
    ASSERT_NE(plan, nullptr);
    const PlanAnsicht &a = plan->Ansicht();

    // A shown room row that is free over the three nights: the pointer
    // resting on its arrival box tells the room.
    const FreieReihe frei0 = freieReihe(plan, von, bis, kBeispieldaten);
    const int reihe = frei0.reihe, zimmer = frei0.zimmer;
    const QString zimmerText = frei0.zimmerText;
    ASSERT_GT(zimmer, 0) << "no free room row on the plan";

    // Pressed on the arrival, dragged along the row, released on the
    // departure: the dialog opens with those dates and that room.
    qint32 id = 0;
    QStringList imDialog;
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &fenster) {
        ReservierungsFenster *f = &fenster;
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        imDialog << text(f, "fldVon") << text(f, "fldBis") << text(f, "fldZimmer");
        neuerGast(f, antworten, QStringLiteral("Tiedemann"), QStringLiteral("Jana"));
        // The price from the tariff list, when the room has one.
        auto *tarif = qobject_cast<QComboBox *>(s(f, "cboTarif"));
        if (tarif->count() > 0)
            tarif->setCurrentIndex(0);
        else
            plat::setText(tarif, QStringLiteral("62"));
        f->KürzelVorschlagen();
        antworten.clear();
        ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
        id = text(f, "fldID").toInt();
    };
    ziehen(plan, frei0, von, bis);
    frmReservierung::BeimZeigen() = nullptr;
    EXPECT_EQ(imDialog, (QStringList{von.toString(QStringLiteral("dd.MM.yyyy")), bis.toString(QStringLiteral("dd.MM.yyyy")),
                                     zimmerText}));
    ASSERT_GT(id, 0);

    // The plan shows the stay in its booking type's colour, and the pointer
    // resting on it shows the short info and names the guest.
    const qint32 art = wert(kBeispieldaten, QStringLiteral("SELECT Belegungsart FROM tblBelegung WHERE ID = ?"), {id}).toInt();
    const int nacht = kästchen(a, reihe, von.addDays(2));
    EXPECT_EQ(a.PlanZellen[size_t(nacht)].ResID, id);
    const QImage bild = plan->grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(mitte(plan, nacht) + QPoint(0, 2))).rgb(), plat::colorFromVb(BelegungsartFarben[size_t(art)]).rgb())
        << "booking type " << art;
    QTest::mouseMove(plan, mitte(plan, nacht));
    const QString kürzel = wert(kBeispieldaten, QStringLiteral("SELECT Kürzel FROM tblBelegung WHERE ID = ?"), {id}).toString();
    EXPECT_TRUE(kürzel.startsWith(QStringLiteral("Tiedem"))) << kürzel.toStdString();
    auto *kurz = plan->findChild<QLabel *>(QStringLiteral("lblKürzel"));
    ASSERT_NE(kurz, nullptr);
    EXPECT_TRUE(kurz->isVisible());
    EXPECT_EQ(kurz->text(), QStringLiteral("2/") + kürzel);
    auto *hilfe = plan->window()->findChild<QPlainTextEdit *>(QStringLiteral("lblHilfe"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_TRUE(hilfe->toPlainText().contains(QStringLiteral("von Jana Tiedemann"))) << hilfe->toPlainText().toStdString();

    // What is stored: the stay with its dates, room, price and the new guest.
    plat::db::Database daten = plat::db::Database::open(datei(kBeispieldaten), plat::db::passwordConnect());
    plat::db::Recordset rs = daten.openRecordset(
        QStringLiteral("SELECT b.Zimmernummer, b.Von, b.Bis, b.Preis, b.PreisProNacht, a.LastName, a.FirstName, a.Phone "
                       "FROM tblBelegung b JOIN Address a ON a.ID = b.GastID WHERE b.ID = ?"),
        {id});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), zimmer);
    EXPECT_EQ(rs.value(1).toDateTime().date(), von);
    EXPECT_EQ(rs.value(2).toDateTime().date(), bis);
    EXPECT_GT(rs.value(4).toDouble(), 0);
    EXPECT_DOUBLE_EQ(rs.value(3).toDouble(), 3 * rs.value(4).toDouble());
    EXPECT_EQ(rs.value(5).toString(), "Tiedemann");
    EXPECT_EQ(rs.value(6).toString(), "Jana");
    EXPECT_EQ(rs.value(7).toString(), "04841 123");

    // A second guest for the same room, one night overlapping: the conflict
    // dialog moves the first stay to a free room, the second is saved in
    // the room it was booked for.
    const int frei = freiesZimmer(von, bis, zimmer);
    ASSERT_GT(frei, 0);
    QString freiText;
    for (int i = 1; i <= 200; ++i)
        if (ZimmerListe[i].Zimmernummer == frei)
            freiText = ZimmerListe[i].Neuenummer;
    ReservierungsFenster *f = neu(bis.addDays(-1), bis.addDays(2), zimmer);
    ASSERT_NE(f, nullptr);
    neuerGast(f, antworten, QStringLiteral("Ohlsen"), QStringLiteral("Per"));
    plat::setText(s(f, "cboTarif"), QStringLiteral("70"));
    f->KürzelVorschlagen();
    int konflikte = 0;
    frmCollision::BeimZeigen() = [&](frmCollision &d) {
        ++konflikte;
        auto *räume = qobject_cast<QComboBox *>(d.Steuerelement(QStringLiteral("cboBez"), 1));
        ASSERT_NE(räume, nullptr);
        räume->setCurrentIndex(räume->findText(freiText));
        EXPECT_GE(räume->currentIndex(), 0) << freiText.toStdString();
        d.cmdOK_Click();
    };
    antworten.clear();
    ASSERT_TRUE(f->Speicher().Reserv()) << antworten.messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(konflikte, 1);
    const qint32 zweite = text(f, "fldID").toInt();
    frmReservierung::Instanz().Schließen();
    auto zimmerVon = [&](qint32 res) {
        return daten.openRecordset(QStringLiteral("SELECT Zimmernummer FROM tblBelegung WHERE ID = ?"), {res}).value(0).toInt();
    };
    EXPECT_EQ(zimmerVon(id), frei);
    EXPECT_EQ(zimmerVon(zweite), zimmer);
    tagWerte().ersteBuchung = id;
    tagWerte().zweiteBuchung = zweite;
}

} // namespace
} // namespace frontdesk
