// Creating a reservation with the mouse on the plan model: press date, drag
// along a row, release into the reservation dialog, and the refusals.
#include "main/plan/frmreservierung_standin.h"
#include "main/plan/planmaus.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungskern_standin.h"
#include "main/startup/zimmerliste.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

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
            z.TagText = QDate(2024, 1, 8 + i % 5).toString(QStringLiteral("dd.MM.yy"));
        }
        a.PlanZellen[3].ResID = 77;
        a.PlanZellen[3].GastAdresse = 5;
        a.PlanZellen[3].RechnungAdresse = 6;
        d.neuZeichnen = [this] { ++gezeichnet; };
        d.kontextAktion = [this](int i) { kontext << i; };
        d.scrollSichtbar = [this] { return scroll; };
        frmReservierung::Aufrufe().clear();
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
        PlanMausBewegen(a, f, d, von, x, false);
        PlanMausDrücken(f);
        PlanMausBewegen(a, f, d, von, ziehX, true);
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

TEST_F(PlanMaus, DasZiehenMarkiertDieKaestchenUndFuelltDieFelder)
{
    PlanMausBewegen(a, f, d, 1, 130, false);
    EXPECT_EQ(f.fldDatum, QStringLiteral("09.01.24"));
    EXPECT_EQ(f.fldWochentag, QStringLiteral("Di"));
    EXPECT_EQ(f.txtZimmerKontrolle, QStringLiteral("101"));
    EXPECT_EQ(f.fldZimmer, QStringLiteral("1"));
    PlanMausDrücken(f);
    PlanMausBewegen(a, f, d, 1, 2 * 270 + 5, true);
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
    PlanMausBewegen(a, f, d, 0, 130, false);
    PlanMausLoslassen(a, d, 0, false);
    // A reservation: its context action.
    PlanMausBewegen(a, f, d, 3, 130, false);
    PlanMausDrücken(f);
    EXPECT_EQ(VorgabeVon, tag(11));
    PlanMausLoslassen(a, d, 3, false);
    EXPECT_EQ(kontext, QList<int>{3});
    // In the waiting row: the message, no redraw.
    a.PlanZellen[7].ResID = 90;
    antworten.answer(plat::vbOK);
    PlanMausBewegen(a, f, d, 7, 130, false);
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
    frmReservierung::WährendOffen() = nullptr;
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Der Dialog ist gescheitert."));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Pension Seeblick"));
}

TEST_F(PlanMaus, MitScrollbalkenZaehltDieZeileVomLetztenGezeigtenZimmer)
{
    scroll = true;
    ZimmerSichtbar = 1;
    a.Felder.txtLetztesZimmer = QStringLiteral("2");
    PlanMausBewegen(a, f, d, 0, 130, false);
    EXPECT_EQ(f.txtZimmerKontrolle, QStringLiteral("Warteposition"));
    EXPECT_EQ(a.Felder.txtIDZimmer, QStringLiteral("2"));
}

TEST_F(PlanMaus, UeberEinerReservierungZeigtDerPlanKuerzelHilfeUndZahlstand)
{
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
        objRechnung().NochNichtBezahltErgebnis = [&fall](qint32 id) { return id == 77 && fall.offen; };
        objRechnung().NochNichtBezahltGefragt.clear();
        PlanMausBewegen(a, f, d, 3, 100, false);
        EXPECT_EQ(f.lblKürzel, fall.kürzel);
        EXPECT_TRUE(f.KürzelSichtbar);
        EXPECT_EQ(f.KürzelLage.Left, 1000);
        EXPECT_EQ(f.KürzelLage.Top, 2160);
        EXPECT_EQ(f.KürzelLage.Height, 320);
        EXPECT_EQ(f.txtPosition, QStringLiteral("2160"));
        EXPECT_EQ(f.cmdBezahlt, fall.bezahlt);
        EXPECT_EQ(f.cmdBezahltFarbe, fall.farbe);
        EXPECT_EQ(objRechnung().NochNichtBezahltGefragt, fall.zahlstatus ? QList<qint32>{77} : QList<qint32>{});
        EXPECT_TRUE(f.HilfeÄndern);
        EXPECT_EQ(f.Hilfe, QStringLiteral("Reservierung vom: 11.01.2024 bis: 14.01.2024  von Anna Müller\r\n"
                                          "Sie können die Reservierung mit der rechten Maustaste öffnen."));
    }

    // A free box: the label goes, the help line is emptied.
    for (bool zahlstatus : {true, false}) {
        ZahlstatusAnzeigen = zahlstatus;
        PlanMausBewegen(a, f, d, 0, 100, false);
        EXPECT_FALSE(f.KürzelSichtbar);
        EXPECT_EQ(f.Hilfe, QString());
        EXPECT_EQ(f.cmdBezahlt, zahlstatus ? QStringLiteral("Offen") : QStringLiteral("inaktiv"));
        EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("0"));
    }

    // An error while the payment state is asked ends the details quietly.
    ZahlstatusAnzeigen = true;
    objRechnung().NochNichtBezahltErgebnis = [](qint32) -> bool {
        throw plat::VbError(plat::err::ObjectUnloaded, QStringLiteral("weg"));
    };
    PlanMausBewegen(a, f, d, 3, 100, false);
    EXPECT_EQ(a.Felder.txtIDBelegung, QStringLiteral("77"));
    EXPECT_TRUE(antworten.records().isEmpty());
    objRechnung().NochNichtBezahltErgebnis = nullptr;
    ZahlstatusAnzeigen = false;
}
