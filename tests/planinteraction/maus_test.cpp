// Creating a reservation with the mouse on the plan model: press date, drag
// along a row, release into the reservation dialog, and the refusals.
#include "main/reservation/frmreservierung.h"
#include "main/plan/plankontextmenue.h"
#include "main/plan/planmaus.h"
#include "main/plan/planwerte.h"
#include "main/plan/planwidget.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/rechnungstabellen.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

using namespace stavenor;

namespace {

// Two rows of five days from Monday 8 January 2024: room 1 ("101"), then
// the waiting row. Box 3 (the 11th) of room 1 holds reservation 77.
class PlanMaus : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    PlanAnsicht a;
    PlanMausFelder f;
    PlanMausDienste d;
    int gezeichnet = 0;
    QList<int> kontext;
    bool scroll = false;

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        MarkierFarbe = 0x00FF00;
        ZimmerSichtbar = 2;
        ZimmerListe[1] = ZimmerEintrag{};
        ZimmerListe[1].Zimmernummer = 1;
        ZimmerListe[1].Neuenummer = QStringLiteral("101");
        ZimmerListe[2] = ZimmerEintrag{};
        ZimmerListe[2].Zimmernummer = 2;
        ZimmerListe[2].Neuenummer = QStringLiteral("Warteposition");
        ZimmerListe[2].IstWartezeile = true;
        a.Zimmer = 1;
        a.Tage = 5;
        a.PlanZellen.resize(10);
        a.Zellen.resize(10);
        for (int i = 0; i < 10; ++i) {
            PlanZelle &z = a.PlanZellen[size_t(i)];
            z.ZeilenNr = short(i / 5 + 1);
            z.TagText = QDate(2024, 1, 8 + i % 5).toString(QStringLiteral("dd.MM.yyyy"));
        }
        a.PlanZellen[3].ResID = 77;
        a.PlanZellen[3].GastAdresse = 5;
        a.PlanZellen[3].RechnungAdresse = 6;
        d.neuZeichnen = [this] { ++gezeichnet; };
        d.kontextAktion = [this](int i) { kontext << i; };
        d.scrollSichtbar = [this] { return scroll; };
        frmReservierung::Aufrufe().clear();
        // The dialog records its hand-over without building its window.
        frmReservierung::WährendOffen() = [](frmReservierung &) {};
        VorgabeVon = VorgabeBis = QDateTime();
        NeueReservierung = false;
    }
    void TearDown() override
    {
        ZimmerListe[1] = ZimmerEintrag{};
        ZimmerListe[2] = ZimmerEintrag{};
        MarkierungAktiv = false;
    }

    // Press in box `von` at `x` twips, drag to `ziehX` twips from that box's
    // left edge, release with the left button.
    void ziehen(int von, qint32 x, qint32 ziehX)
    {
        PlanMausBewegen(a, f, d, von, x, MausTaste::Keine);
        PlanMausDrücken(f);
        PlanMausBewegen(a, f, d, von, ziehX, MausTaste::Links);
        PlanMausLoslassen(a, d, von, true);
    }
};

QDateTime tag(int d)
{
    return QDateTime(QDate(2024, 1, d), QTime(0, 0));
}

} // namespace

TEST_F(PlanMaus, ZiehenVomZehntenZumDreizehntenOeffnetDenDialog)
{
    struct Fall {
        qint32 druckX;  // into box 2, the 10th
        qint32 ziehX;   // from its left edge
        int von, bis;   // expected days of January
    };
    const Fall fälle[] = {
        {125, 3 * 270 + 10, 10, 12}, // box 2 + 3 = box 5 lies in the next row: kept on the last day
        {125, 2 * 270 + 10, 10, 12},
        {124, 2 * 270 + 10, 9, 12},
        {200, -269, 10, 9},          // to the left: handed over unchanged
        {200, 100, 10, 10},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.ziehX);
        frmReservierung::Aufrufe().clear();
        // the drag passes the occupied 11th, which is not checked
        ziehen(2, fall.druckX, fall.ziehX);
        ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
        const ReservierungAufruf &r = frmReservierung::Aufrufe()[0];
        EXPECT_TRUE(r.NeueReservierung);
        EXPECT_EQ(r.VorgabeVon, tag(fall.von));
        // The dialog itself moves a same-day departure to the next day.
        EXPECT_EQ(r.VorgabeBis, fall.von == fall.bis ? tag(fall.bis + 1) : tag(fall.bis));
        EXPECT_EQ(r.lnIDzimmer, 1);
        EXPECT_EQ(r.lnIdBelegung, 0);
        EXPECT_EQ(r.IDAdresseVorgabe, 0);
    }
    EXPECT_EQ(gezeichnet, 5);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(PlanMaus, EinZeitraumIn2031BehaeltSeineJahre)
{
    // The boxes get their dates from the plan's clearing pass for a period
    // from Monday 6 January 2031; what the plan reads back stays in 2031,
    // while the date field keeps its short caption.
    AnzeigeStart = QDateTime(QDate(2031, 1, 6), QTime(0, 0));
    a.LetzteZelle = 9;
    subMarkierenWochenenden(a);
    const auto am = [](int t) { return QDateTime(QDate(2031, 1, t), QTime(0, 0)); };

    // Pressed in the box of the 7th, dragged to the 9th.
    ziehen(1, 130, 2 * 270 + 5);
    EXPECT_EQ(f.fldDatum, QStringLiteral("09.01.31"));
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].VorgabeVon, am(7));
    EXPECT_EQ(frmReservierung::Aufrufe()[0].VorgabeBis, am(9));

    // The press date on the plan's background.
    PlanHintergrundBewegen(a, f, a.Vorlagen.linTag.X1 + 2 * 270 + 5);
    EXPECT_EQ(f.fldDatum, QStringLiteral("08.01.31"));
    PlanMausDrücken(f);
    EXPECT_EQ(VorgabeVon, am(8));

    // A stay opened from the waiting row takes the box's date.
    frmReservierung::Aufrufe().clear();
    a.Felder.txtIDZimmer = a.Felder.txtLetztesZimmer = QStringLiteral("2");
    PlanKontext k;
    k.ansicht = &a;
    ReservierungÖffnen(k, 8);
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].VorgabeVon, am(9));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(PlanMaus, DasZiehenMarkiertDieKaestchenUndFuelltDieFelder)
{
    PlanMausBewegen(a, f, d, 1, 130, MausTaste::Keine);
    EXPECT_EQ(f.fldDatum, QStringLiteral("09.01.24"));
    EXPECT_EQ(f.fldWochentag, QStringLiteral("Di"));
    EXPECT_EQ(f.txtZimmerKontrolle, QStringLiteral("101"));
    EXPECT_EQ(f.fldZimmer, QStringLiteral("1"));
    PlanMausDrücken(f);
    PlanMausBewegen(a, f, d, 1, 2 * 270 + 5, MausTaste::Links);
    EXPECT_EQ(a.Felder.txtAktIndex, QStringLiteral("3"));
    EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("77"));
    EXPECT_EQ(a.Felder.txtIDAdrReservierung, QStringLiteral("5"));
    EXPECT_EQ(a.Felder.txtIdAdrRechnung, QStringLiteral("6"));
    EXPECT_EQ(f.fldDatum, QStringLiteral("11.01.24"));
    EXPECT_EQ(f.cmdBezahlt, QStringLiteral("Offen"));
    EXPECT_EQ(f.cmdBezahltFarbe, kZiehenBezahltFarbe);
    EXPECT_TRUE(f.HilfeÄndern);
    EXPECT_EQ(f.Hilfe, QString());
    EXPECT_EQ(a.Zellen[3].Füllfarbe, MarkierFarbe);
    // The room stays the pressed row's while dragging.
    EXPECT_EQ(a.Felder.txtIDZimmer, QStringLiteral("1"));
}

TEST_F(PlanMaus, LoslassenUeberEinerReservierungOderInDerWartezeileOeffnetNichts)
{
    antworten.answer(plat::vbOK);
    ziehen(1, 130, 2 * 270);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Hier besteht bereits eine Reservierung."));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Reservierung"));
    EXPECT_EQ(gezeichnet, 1);

    antworten.clear();
    antworten.answer(plat::vbOK);
    ziehen(6, 130, 270);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, kWartezeileMeldung);
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_TRUE(frmReservierung::Aufrufe().isEmpty());
}

TEST_F(PlanMaus, AndereTastenGehenAnDieKontextaktion)
{
    // Free box: nothing at all.
    PlanMausBewegen(a, f, d, 0, 130, MausTaste::Keine);
    PlanMausLoslassen(a, d, 0, false);
    // A reservation: its context action.
    PlanMausBewegen(a, f, d, 3, 130, MausTaste::Keine);
    PlanMausDrücken(f);
    EXPECT_EQ(VorgabeVon, tag(11));
    PlanMausLoslassen(a, d, 3, false);
    EXPECT_EQ(kontext, QList<int>{3});
    // In the waiting row: the message, no redraw.
    a.PlanZellen[7].ResID = 90;
    antworten.answer(plat::vbOK);
    PlanMausBewegen(a, f, d, 7, 130, MausTaste::Keine);
    PlanMausLoslassen(a, d, 7, false);
    EXPECT_EQ(kontext, QList<int>{3});
    EXPECT_EQ(antworten.messageTexts(), QStringList{kWartezeileMeldung});
    EXPECT_EQ(gezeichnet, 0);
}

TEST_F(PlanMaus, DerDialogBeendetEineMarkierungUndFehlerWerdenGemeldet)
{
    MarkierungAktiv = true;
    ziehen(0, 130, 0);
    EXPECT_FALSE(MarkierungAktiv);

    frmReservierung::WährendOffen() = [](frmReservierung &) {
        throw plat::VbError(plat::err::ObjectUnloaded, QStringLiteral("Der Dialog ist gescheitert."));
    };
    antworten.answer(plat::vbOK);
    ziehen(0, 130, 0);
    frmReservierung::WährendOffen() = [](frmReservierung &) {};
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Der Dialog ist gescheitert."));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Pension Seeblick"));
}

TEST_F(PlanMaus, MitGehaltenerRechterTasteBleibtDasGedrueckteKaestchen)
{
    a.PlanZellen[1].ResID = 88;
    PlanMausBewegen(a, f, d, 3, 130, MausTaste::Keine);
    PlanMausDrücken(f);
    const QString datum = f.fldDatum;
    // With the right button held the moves (two boxes to the left, over
    // reservation 88) change neither the date nor the box and reservation
    // under the pointer, nor mark a box.
    PlanMausBewegen(a, f, d, 3, -2 * 270, MausTaste::Andere);
    EXPECT_EQ(f.fldDatum, datum);
    EXPECT_EQ(a.Felder.txtAktIndex, QStringLiteral("3"));
    EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("77"));
    EXPECT_EQ(f.fldZimmer, QStringLiteral("1"));
    EXPECT_NE(a.Zellen[1].Füllfarbe, MarkierFarbe);
    PlanMausLoslassen(a, d, 3, false);
    EXPECT_EQ(kontext, QList<int>{3});
    EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("77"));
}

TEST_F(PlanMaus, MitScrollbalkenZaehltDieZeileVomLetztenGezeigtenZimmer)
{
    scroll = true;
    ZimmerSichtbar = 1;
    a.Felder.txtLetztesZimmer = QStringLiteral("2");
    PlanMausBewegen(a, f, d, 0, 130, MausTaste::Keine);
    EXPECT_EQ(f.txtZimmerKontrolle, QStringLiteral("Warteposition"));
    EXPECT_EQ(a.Felder.txtIDZimmer, QStringLiteral("2"));
}

TEST_F(PlanMaus, UeberEinerReservierungZeigtDerPlanKuerzelHilfeUndZahlstand)
{
    // Reservation 77 of guest 5 with billing address 6; a stray document
    // without lines shows whether the payment state was asked (its check
    // deletes such documents first).
    testsupport::TestEnvironment env;
    Hauptdatenbank = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
    Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, GastID INTEGER, "
                                          "IDAdressRechnung INTEGER, Belegungsart INTEGER, Abgerechnet INTEGER)"));
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (77, 5, 6, 1, 0)"));
    testsupport::RechnungstabellenAnlegen(Hauptdatenbank);
    const auto gefragt = [] {
        const bool übrig = !Hauptdatenbank.openRecordset(QStringLiteral("SELECT ReNummer FROM tbRechnungen WHERE ReNummer = 99")).eof();
        Hauptdatenbank.execute(QStringLiteral("INSERT OR IGNORE INTO tbRechnungen (ReNummer, BetragBrutto) VALUES (99, 0)"));
        return !übrig;
    };
    gefragt();
    PlanZelle &z = a.PlanZellen[3];
    z.GästeZahl = 3;
    z.KürzelText = QStringLiteral("MÜL");
    z.GastVorname = QStringLiteral("Anna");
    z.GastNachname = QStringLiteral("Müller");
    z.AnreiseText = QStringLiteral("11.01.2024");
    z.AbreiseText = QStringLiteral("14.01.2024");
    a.Zellen[3].Lage = Rechteck{1000, 2000, 270, 320};
    KästchenHöhe = 320;

    struct Fall {
        bool eingecheckt;
        bool zahlstatus;
        bool offen; // NochNichtBezahlt
        QString kürzel;
        QString bezahlt;
        qint32 farbe;
    };
    const Fall fälle[] = {
        {true, false, true, QStringLiteral("3/CH/MÜL"), QStringLiteral("inaktiv"), kInaktivFarbe},
        {false, true, true, QStringLiteral("3/MÜL"), QStringLiteral("Offen"), kZiehenBezahltFarbe},
        {false, true, false, QStringLiteral("3/MÜL"), QStringLiteral("Bezahlt"), kBezahltFarbe},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE((fall.kürzel + fall.bezahlt).toStdString());
        z.IstEingecheckt = fall.eingecheckt;
        ZahlstatusAnzeigen = fall.zahlstatus;
        Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ?"), {fall.offen ? 0 : 1});
        PlanMausBewegen(a, f, d, 3, 100, MausTaste::Keine);
        EXPECT_EQ(f.lblKürzel, fall.kürzel);
        EXPECT_TRUE(f.KürzelSichtbar);
        EXPECT_EQ(f.KürzelLage.Left, 1000);
        EXPECT_EQ(f.KürzelLage.Top, 2160);
        EXPECT_EQ(f.KürzelLage.Height, 320);
        EXPECT_EQ(f.txtPosition, QStringLiteral("2160"));
        EXPECT_EQ(f.cmdBezahlt, fall.bezahlt);
        EXPECT_EQ(f.cmdBezahltFarbe, fall.farbe);
        EXPECT_EQ(gefragt(), fall.zahlstatus);
        EXPECT_TRUE(f.HilfeÄndern);
        EXPECT_EQ(f.Hilfe, QStringLiteral("Reservierung vom: 11.01.2024 bis: 14.01.2024  von Anna Müller\r\n"
                                          "Sie können die Reservierung mit der rechten Maustaste öffnen."));
    }

    // A free box: the label goes, the help line is emptied.
    for (bool zahlstatus : {true, false}) {
        ZahlstatusAnzeigen = zahlstatus;
        PlanMausBewegen(a, f, d, 0, 100, MausTaste::Keine);
        EXPECT_FALSE(f.KürzelSichtbar);
        EXPECT_EQ(f.Hilfe, QString());
        EXPECT_EQ(f.cmdBezahlt, zahlstatus ? QStringLiteral("Offen") : QStringLiteral("inaktiv"));
        EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("0"));
    }

    // A failing payment state is reported by the check itself and counts as
    // paid; the details are shown.
    ZahlstatusAnzeigen = true;
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0"));
    Hauptdatenbank.execute(QStringLiteral("DROP TABLE tbRePosten"));
    antworten.answer(plat::vbOK);
    PlanMausBewegen(a, f, d, 3, 100, MausTaste::Keine);
    EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("77"));
    EXPECT_EQ(f.cmdBezahlt, QStringLiteral("Bezahlt"));
    EXPECT_EQ(f.lblKürzel, QStringLiteral("3/MÜL"));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].icon, plat::Icon::Information);
    ZahlstatusAnzeigen = false;
    Hauptdatenbank.close();
}

namespace {

// The fixture's two rows laid out as the window lays them: boxes 276 twips
// wide every 270 from x = 1200, rows 320 apart from y = 2200 and 260 high
// (the 60 twips between rows are background), the first day line 120 twips
// into the first box, the day numbers under the plan at y = 2840.
class PlanHintergrund : public PlanMaus {
protected:
    void SetUp() override
    {
        PlanMaus::SetUp();
        AnzeigeStart = tag(8);
        BelegungsartFarben[0] = 0xFFFFFF;
        WochenendFarbe = 0xE0E0E0;
        WochenendFarbe2 = 0xD0D0D0;
        for (size_t i = 0; i < a.Zellen.size(); ++i) {
            a.Zellen[i].Lage = Rechteck{qint32(1200 + 270 * (i % 5)), qint32(2200 + 320 * (i / 5)), 276, 260};
            a.Zellen[i].Sichtbar = true;
            a.Zellen[i].Füllfarbe = BelegungsartFarben[0];
        }
        a.linTag.assign(6, PlanLinie{});
        for (int i = 0; i <= 5; ++i)
            a.linTag[size_t(i)].Lage = Linie{1320 + 270 * i, 1860, 1320 + 270 * i, 2900};
        a.lblTagUnten.assign(6, PlanBeschriftung{});
        a.lblTagUnten[0].Lage = Rechteck{1380, 2840, 192, 192};
        a.Vorlagen.Line1.X1 = 1215;
        VorgabeZimmernummer = 0;
    }

    // A move to (x, y) over the background after the pointer passed a box
    // of room `zimmer`, then a press there.
    bool drücken(const QString &zimmer, qint32 x, qint32 y, bool links = true)
    {
        f.fldZimmer = zimmer;
        PlanHintergrundBewegen(a, f, x);
        return PlanHintergrundDrücken(a, f, x, y, links);
    }
};

} // namespace

TEST_F(PlanHintergrund, DieTagesspalteZaehltVonDerErstenTageslinie)
{
    struct Fall {
        qint32 x;
        const char *tag, *datum, *wochentag;
    };
    const Fall fälle[] = {
        {1320, "1", "08.01.24", "Mo"},
        {1589, "1", "08.01.24", "Mo"},
        {1590, "2", "09.01.24", "Di"},
        {1319, "0", "07.01.24", "So"},
        {1050, "0", "07.01.24", "So"},
        {1049, "-1", "06.01.24", "Sa"},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.x);
        PlanHintergrundBewegen(a, f, fall.x);
        EXPECT_EQ(f.fldTag, QString::fromUtf8(fall.tag));
        EXPECT_EQ(f.fldDatum, QString::fromUtf8(fall.datum));
        EXPECT_EQ(f.fldWochentag, QString::fromUtf8(fall.wochentag));
    }
}

TEST_F(PlanHintergrund, EinDruckZwischenDenZeilenMarkiertDieErsteNachtAbDemGezeigtenTag)
{
    struct Fall {
        qint32 x;   // in the gap under room 1
        int kasten; // marked
        int von;    // VorgabeVon, day of January
    };
    const Fall fälle[] = {
        {1200 + 20, 0, 7},        // left of the first day line: the night after the 7th
        {1200 + 200, 1, 8},       // right of it: the first night of a stay arriving the 8th
        {1200 + 270 + 10, 1, 8},  // the next box's first 120 twips still count to the 8th
        {1200 + 4 * 270 - 10, 4, 11},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.x);
        for (PlanZellbild &b : a.Zellen)
            b.Füllfarbe = BelegungsartFarben[0];
        MarkierungAktiv = false;
        // A box in a weekend shade counts as free.
        a.Zellen[size_t(fall.kasten)].Füllfarbe = WochenendFarbe2;
        ASSERT_TRUE(drücken(QStringLiteral("1"), fall.x, 2200 + 280));
        EXPECT_TRUE(MarkierungAktiv);
        EXPECT_EQ(VorgabeZimmernummer, 1);
        EXPECT_EQ(VorgabeVon, tag(fall.von));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(a.Zellen[size_t(i)].Füllfarbe == MarkierFarbe, i == fall.kasten) << i;
    }
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(frmReservierung::Aufrufe().isEmpty());
}

TEST_F(PlanHintergrund, EinBelegtesKaestchenOderEinDruckAusserhalbMarkiertNichts)
{
    // Painted in a booking type's colour: refused with the message.
    a.Zellen[3].Füllfarbe = 0x4080FF;
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(drücken(QStringLiteral("1"), 1200 + 2 * 270 + 200, 2200 + 280));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Hier besteht bereits eine Reservierung."));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Reservierung"));
    antworten.clear();

    struct Fall {
        const char *name;
        const char *zimmer;
        qint32 x, y;
        bool links;
    };
    const Fall fälle[] = {
        {"rechte Taste", "1", 1210, 2480, false},
        {"Warteposition", "2", 1210, 2480, true},
        {"unter den Tageszahlen", "1", 1210, 2850, true},
        {"links vom ersten Kaestchen", "1", 1199, 2480, true},
        {"ueber dem ersten Kaestchen", "1", 1210, 2199, true},
        {"erste Nacht hinter dem letzten Tag", "1", 1200 + 4 * 270 + 130, 2480, true},
        {"kein Zimmer", "", 1210, 2480, true},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        EXPECT_FALSE(drücken(QString::fromUtf8(fall.zimmer), fall.x, fall.y, fall.links));
    }
    EXPECT_FALSE(MarkierungAktiv);
    EXPECT_TRUE(antworten.records().isEmpty());
    for (const PlanZellbild &b : a.Zellen)
        EXPECT_NE(b.Füllfarbe, MarkierFarbe);
}

TEST_F(PlanHintergrund, GescrolltLiegtDasZimmerInDerZeileDieEsZeigt)
{
    // Five rooms, the plan scrolled so that rooms 3 and 4 are shown: room 4
    // is grid row 2.
    a.Zimmer = 5;
    a.Felder.txtZimmer1 = QStringLiteral("3");
    ASSERT_TRUE(drücken(QStringLiteral("4"), 1200 + 270 + 130, 2200 + 600));
    EXPECT_EQ(a.Zellen[7].Füllfarbe, MarkierFarbe);
    EXPECT_EQ(VorgabeZimmernummer, 4);
    EXPECT_EQ(VorgabeVon, tag(9));
}

TEST_F(PlanHintergrund, DieZusatzspaltenErklaerenIhreBedeutung)
{
    ZimmerListe[1].Z1Bedeutung = QStringLiteral("Nur Frühstück");
    ZimmerListe[1].Z2Bedeutung = QStringLiteral("Hund erlaubt");
    a.txtSpalte1.assign(3, PlanKasten{});
    a.txtSpalte2.assign(3, PlanKasten{});
    a.txtSpalte1[1] = PlanKasten{Rechteck{700, 2200, 200, 260}, 0, QStringLiteral("F"), QString(), true};
    a.txtSpalte2[1] = PlanKasten{Rechteck{950, 2200, 200, 260}, 0, QStringLiteral("H"), QString(), true};
    // The waiting row's boxes are never shown.
    a.txtSpalte1[2] = PlanKasten{Rechteck{700, 2520, 200, 260}, 0, QString(), QString(), false};
    int spalte = 0;
    EXPECT_EQ(ZusatzspalteBei(a, 710, 2210, spalte), 1);
    EXPECT_EQ(spalte, 1);
    EXPECT_EQ(ZusatzspalteHilfetext(spalte, 1), QStringLiteral("Nur Frühstück"));
    EXPECT_EQ(ZusatzspalteBei(a, 1000, 2300, spalte), 1);
    EXPECT_EQ(spalte, 2);
    EXPECT_EQ(ZusatzspalteHilfetext(spalte, 1), QStringLiteral("Hund erlaubt"));
    EXPECT_EQ(ZusatzspalteBei(a, 710, 2600, spalte), 0);
    EXPECT_EQ(ZusatzspalteBei(a, 920, 2210, spalte), 0);
    ZimmerListe[1].Z1Bedeutung.clear();
    ZimmerListe[1].Z2Bedeutung.clear();
}

TEST_F(PlanHintergrund, DasMenueNachEinemRechtsdruckGiltDemGedruecktenKaestchen)
{
    // The right button pressed on reservation 77, held over reservation 88
    // and released there: the menu is that of 77, the pressed box.
    a.PlanZellen[1].ResID = 88;
    RechteMaustaste = QStringLiteral("false");
    ReservierungOffen = false;
    ZahlstatusAnzeigen = false;
    PlanWidget plan;
    plan.Ansicht() = a;
    QStringList gezeigt;
    KontextmenüAnzeigen() = [&](QMenu &, const QPoint &) -> QAction * {
        const PlanFelder &felder = plan.Ansicht().Felder;
        gezeigt << felder.txtAktIndex + QLatin1Char(':') + felder.txtIDBelegung;
        return nullptr;
    };
    const auto senden = [&](QEvent::Type art, int kästchen, Qt::MouseButton knopf, Qt::MouseButtons knöpfe) {
        // In the box's upper part, above the short-info label.
        const Rechteck &r = a.Zellen[size_t(kästchen)].Lage;
        const QPointF p(plan.Pixel(r.Left + 150, r.Top + 40));
        QMouseEvent e(art, p, plan.mapToGlobal(p), knopf, knöpfe, Qt::NoModifier);
        QApplication::sendEvent(&plan, &e);
    };
    senden(QEvent::MouseMove, 3, Qt::NoButton, Qt::NoButton);
    senden(QEvent::MouseButtonPress, 3, Qt::RightButton, Qt::RightButton);
    senden(QEvent::MouseMove, 1, Qt::NoButton, Qt::RightButton);
    senden(QEvent::MouseButtonRelease, 1, Qt::RightButton, Qt::NoButton);
    KontextmenüAnzeigen() = nullptr;
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("3:77")});
    EXPECT_EQ(VorgabeVon, tag(11));
    EXPECT_TRUE(antworten.records().isEmpty());
}
