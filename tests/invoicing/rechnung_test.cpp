// The shared invoice object: the loaded document header, the payment sum,
// whether a document is fully paid, and its kind.
#include "tests/invoicing/rechnungstest.h"

#include "main/invoicing/dokumentsaetze.h"
#include "platform/core/vbdate.h"

using namespace stavenor;

namespace {

QDateTime tag(int t, int m, int j)
{
    return QDateTime(QDate(j, m, t), QTime(0, 0));
}

// The invoice window's discount boxes.
void fensterRabatt(const QString &betrag, const QString &art, const QString &text)
{
    RechnungsfensterAttrappe &f = TestRechnungsfenster();
    f.cboRabatt_betragSetzen(betrag);
    f.cboRabattSetzen(art);
    f.cboRabattTextSetzen(text);
}

} // namespace

TEST_F(RechnungsTest, HeaderLoadsTheStoredDocument)
{
    fx.dokument(7, {{QStringLiteral("ReNummer_eigen"), QStringLiteral("R Üb 0015 2026")},
                    {QStringLiteral("DatumRe"), QDate(2026, 3, 6)},
                    {QStringLiteral("BezahltDatumRe"), QDate(2026, 3, 9)},
                    {QStringLiteral("BetragMWST"), 38.0},
                    {QStringLiteral("BetragBrutto"), 238.0},
                    {QStringLiteral("Zahlart"), QStringLiteral("EC-Karte")},
                    {QStringLiteral("Anzahlung"), QStringLiteral("Y")},
                    {QStringLiteral("RE_TEXT1"), QStringLiteral("Vielen Dank")},
                    {QStringLiteral("Anz_Vor_Reise"), QStringLiteral("N")},
                    {QStringLiteral("IST_Rechnung"), QStringLiteral("R")}});
    fx.zahlung(238.0, QDate(2026, 3, 9), 7, QVariant());
    clsRechnung &r = objRechnung();
    r.RechnungsdatumZahlartFinden(7);
    EXPECT_EQ(r.RechDatum, tag(6, 3, 2026));
    EXPECT_EQ(r.Renummer_eigen, QStringLiteral("R Üb 0015 2026"));
    EXPECT_TRUE(r.Ist_Rechnung);
    EXPECT_EQ(r.RechBezDatum, tag(9, 3, 2026));
    EXPECT_TRUE(r.ReIstVollstBezahlt);
    EXPECT_EQ(r.RechZahlart, QStringLiteral("EC-Karte"));
    EXPECT_EQ(r.RechAnzahlung, QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(r.RechBrutto, 238.0);
    EXPECT_DOUBLE_EQ(r.RechMWST, 38.0);
    EXPECT_EQ(r.RE_TEXT, QStringLiteral("Vielen Dank"));
    EXPECT_EQ(r.BezugZahlungsziel, QStringLiteral("Rechnungsdatum"));
    EXPECT_EQ(r.Rabatt, QStringLiteral("Betrag"));
    EXPECT_DOUBLE_EQ(r.Rabatt_betrag, 0);
    EXPECT_EQ(r.Rabatt_Text, QStringLiteral("Rabatt"));
}

TEST_F(RechnungsTest, HeaderWithEmptyFields)
{
    fx.dokument(7);
    clsRechnung &r = objRechnung();
    r.RechDatum = tag(1, 1, 2020);
    r.RechBezDatum = tag(1, 1, 2020);
    r.Renummer_eigen = QStringLiteral("alt");
    r.RechZahlart = QStringLiteral("Bar");
    r.RE_TEXT = QStringLiteral("alt");
    r.RechnungsdatumZahlartFinden(7);
    EXPECT_EQ(r.RechDatum, plat::zeroDate());
    EXPECT_EQ(r.Renummer_eigen, QStringLiteral("0"));
    EXPECT_EQ(r.RechBezDatum, plat::zeroDate());
    EXPECT_EQ(r.RechZahlart, QString());
    EXPECT_EQ(r.RechAnzahlung, QStringLiteral("N"));
    EXPECT_EQ(r.RE_TEXT, QString());
    EXPECT_EQ(r.BezugZahlungsziel, QStringLiteral("Reiseantritt"));
    EXPECT_FALSE(r.Ist_Rechnung);
    EXPECT_TRUE(r.ReIstVollstBezahlt);
}

TEST_F(RechnungsTest, HeaderDiscountAndPaymentTermBasis)
{
    const QVariant leer;
    struct Fall {
        const char *name;
        QVariant skonto, prozent, betrag, bezeichnung;
        QString fensterBetrag, fensterArt, fensterText;
        bool fensterOffen;
        double rabatt;
        const char *art;
        const char *text;
    } fälle[] = {
        {"Skonto vor Rabatt", 2.0, 10.0, leer, QStringLiteral("Treue"), {}, {}, {}, false, 2, "Prozent", "Skonto"},
        {"Prozent ohne Bezeichnung", leer, 10.0, leer, leer, {}, {}, {}, false, 10, "Prozent", "Rabatt"},
        {"Betrag mit Bezeichnung", leer, leer, 20.0, QStringLiteral("Stammgast"), {}, {}, {}, false, 20, "Betrag",
         "Stammgast"},
        {"Fenster 10 Prozent", leer, leer, leer, leer, QStringLiteral("10"), QStringLiteral("Prozent"),
         QStringLiteral("Rabatt"), true, 10, "Prozent", "Rabatt"},
        // The box is read as the window stores it: 0,50 is a discount of 0,5.
        {"Fenster 0,50", leer, leer, leer, leer, QStringLiteral("0,50"), QStringLiteral("Prozent"),
         QStringLiteral("Treue"), true, 0.5, "Prozent", "Treue"},
        {"Fenster ohne Zahl", leer, leer, leer, leer, QStringLiteral("x"), QStringLiteral("Prozent"),
         QStringLiteral("Treue"), true, 0, "Betrag", "Rabatt"},
        {"Fenster 12,50", leer, leer, leer, leer, QStringLiteral("12,50"), QStringLiteral("Betrag"),
         QStringLiteral("Treue"), true, 12.5, "Betrag", "Treue"},
        {"Fenster nicht offen", leer, leer, leer, leer, {}, {}, {}, false, 0, "Betrag", "Rabatt"},
        {"Gespeicherter Rabatt vor dem Fenster", leer, 5.0, leer, leer, QStringLiteral("12,50"),
         QStringLiteral("Betrag"), QStringLiteral("Treue"), true, 5, "Prozent", "Rabatt"},
    };
    int nummer = 0;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        fx.dokument(++nummer, {{QStringLiteral("Skonto_Proz"), f.skonto},
                               {QStringLiteral("Rabatt_Proz"), f.prozent},
                               {QStringLiteral("Rabatt_Betrag"), f.betrag},
                               {QStringLiteral("Rabatt_Bezeichnung"), f.bezeichnung},
                               {QStringLiteral("DatumRe"), QDate(2026, 3, 6)},
                               {QStringLiteral("ReNummer_eigen"), QStringLiteral("1")}});
        TestRechnungsfenster().Entladen();
        if (f.fensterOffen)
            fensterRabatt(f.fensterBetrag, f.fensterArt, f.fensterText);
        clsRechnung &r = objRechnung();
        r.RechnungsdatumZahlartFinden(nummer);
        EXPECT_DOUBLE_EQ(r.Rabatt_betrag, f.rabatt);
        EXPECT_EQ(r.Rabatt, QString::fromLatin1(f.art));
        EXPECT_EQ(r.Rabatt_Text, QString::fromLatin1(f.text));
    }

    struct Bezug {
        QVariant wert;
        const char *bezug;
    } bezüge[] = {{QStringLiteral("Y"), "Reiseantritt"}, {leer, "Reiseantritt"}, {QStringLiteral("N"), "Rechnungsdatum"},
                  {QStringLiteral("G"), "Geteilt"},      {QStringLiteral("x"), "Geteilt"}, {QStringLiteral("n"), "Geteilt"}};
    for (const Bezug &b : bezüge) {
        SCOPED_TRACE(b.wert.toString().toStdString());
        fx.dokument(++nummer, {{QStringLiteral("Anz_Vor_Reise"), b.wert}, {QStringLiteral("DatumRe"), QDate(2026, 3, 6)}});
        objRechnung().BezugZahlungsziel = QStringLiteral("vorher");
        objRechnung().RechnungsdatumZahlartFinden(nummer);
        EXPECT_EQ(objRechnung().BezugZahlungsziel, QString::fromLatin1(b.bezug));
    }
}

TEST_F(RechnungsTest, MissingDocumentKeepsPartOfTheHeader)
{
    fx.dokument(7, {{QStringLiteral("ReNummer_eigen"), QStringLiteral("R 7")},
                    {QStringLiteral("DatumRe"), QDate(2026, 3, 6)},
                    {QStringLiteral("BezahltDatumRe"), QDate(2026, 3, 9)},
                    {QStringLiteral("BetragMWST"), 38.0},
                    {QStringLiteral("BetragBrutto"), 238.0},
                    {QStringLiteral("Zahlart"), QStringLiteral("Bar")},
                    {QStringLiteral("Anzahlung"), QStringLiteral("Y")},
                    {QStringLiteral("RE_TEXT1"), QStringLiteral("Text")},
                    {QStringLiteral("Anz_Vor_Reise"), QStringLiteral("G")},
                    {QStringLiteral("Rabatt_Proz"), 10.0},
                    {QStringLiteral("IST_Rechnung"), QStringLiteral("Y")}});
    fx.zahlung(238.0, QDate(2026, 3, 9), 7, QVariant());
    clsRechnung &r = objRechnung();
    r.RechnungsdatumZahlartFinden(7);
    ASSERT_TRUE(r.Ist_Rechnung);
    ASSERT_TRUE(r.ReIstVollstBezahlt);
    r.RechnungsdatumZahlartFinden(8);
    EXPECT_EQ(r.RechBezDatum, plat::zeroDate());
    EXPECT_FALSE(r.Ist_Rechnung);
    EXPECT_FALSE(r.ReIstVollstBezahlt);
    EXPECT_DOUBLE_EQ(r.RechBrutto, 0);
    EXPECT_DOUBLE_EQ(r.RechMWST, 0);
    EXPECT_EQ(r.RE_TEXT, QString());
    EXPECT_DOUBLE_EQ(r.Rabatt_betrag, 0);
    EXPECT_EQ(r.RechDatum, tag(6, 3, 2026));
    EXPECT_EQ(r.Renummer_eigen, QStringLiteral("R 7"));
    EXPECT_EQ(r.RechZahlart, QStringLiteral("Bar"));
    EXPECT_EQ(r.RechAnzahlung, QStringLiteral("Y"));
    EXPECT_EQ(r.BezugZahlungsziel, QStringLiteral("Geteilt"));
    EXPECT_EQ(r.Rabatt, QStringLiteral("Prozent"));
}

TEST_F(RechnungsTest, DocumentKind)
{
    const QVariant arten[] = {QStringLiteral("Y"), QStringLiteral("R"), QStringLiteral("r"), QStringLiteral("A"),
                              QStringLiteral("B"), QVariant()};
    const bool rechnung[] = {true, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        fx.dokument(i + 1, {{QStringLiteral("IST_Rechnung"), arten[i]}, {QStringLiteral("DatumRe"), QDate(2026, 3, 6)},
                            {QStringLiteral("ReNummer_eigen"), QStringLiteral("1")}});
        objRechnung().RechnungsdatumZahlartFinden(i + 1);
        EXPECT_EQ(objRechnung().Ist_Rechnung, rechnung[i]);
        EXPECT_EQ(objRechnung().IST_RechnungDB(i + 1), rechnung[i]);
        EXPECT_EQ(IstRechnung(arten[i]), rechnung[i]);
    }
    EXPECT_FALSE(objRechnung().IST_RechnungDB(99));
    // The SQL form compares as the engine does, without regard to case.
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT count(*) FROM tbRechnungen WHERE ") +
                      RechnungBedingung(QStringLiteral("IST_Rechnung")))
                  .toInt(),
              3);
    EXPECT_TRUE(IstRechnungR(QStringLiteral("R")));
    EXPECT_FALSE(IstRechnungR(QStringLiteral("Y")));

    objRechnung().IST_Rechnung_Sezten(QStringLiteral("A"), 1);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT IST_Rechnung FROM tbRechnungen WHERE ReNummer = 1")).toString(),
              QStringLiteral("A"));
    EXPECT_FALSE(objRechnung().IST_RechnungDB(1));
    // A missing document: nothing changes, nothing is shown.
    objRechnung().IST_Rechnung_Sezten(QStringLiteral("R"), 99);
    EXPECT_EQ(fx.anzahl(QStringLiteral("tbRechnungen")), 6);
    EXPECT_TRUE(antworten.records().isEmpty());

}

TEST_F(RechnungsTest, FullyPaidInCents)
{
    struct Fall {
        const char *name;
        QVariant brutto;
        QList<double> zahlungen;
        bool bezahlt;
    } fälle[] = {
        {"0 ohne Zahlungen", 0.0, {}, true},
        {"leer ohne Zahlungen", QVariant(), {}, true},
        {"100 ohne Zahlungen", 100.0, {}, false},
        {"100 mit 60 + 40", 100.0, {60.0, 40.0}, true},
        {"100 mit 99,99", 100.0, {99.99}, false},
        {"0,30 mit 0,10 + 0,20", 0.30, {0.10, 0.20}, true},
        {"0,605 mit 0,61", 0.605, {0.61}, true},
        {"0,605 mit 0,60", 0.605, {0.60}, false},
        {"238 mit vier Zahlungen", 238.0, {100.0, 138.0, -10.0, 10.0}, true},
        {"0 mit 0,01", 0.0, {0.01}, false},
    };
    int nummer = 0;
    for (const Fall &f : fälle) {
        SCOPED_TRACE(f.name);
        fx.dokument(++nummer, {{QStringLiteral("BetragBrutto"), f.brutto}});
        for (double betrag : f.zahlungen)
            fx.zahlung(betrag, QDate(2026, 3, 3), nummer, QVariant());
        EXPECT_EQ(objRechnung().RechnungIstVollstBezahlt(nummer), f.bezahlt);
    }
    // A missing document has the gross 0.
    EXPECT_TRUE(objRechnung().RechnungIstVollstBezahlt(99));
    EXPECT_DOUBLE_EQ(objRechnung().ZahlungSumme_ProRechnung(nummer - 1), 238.0);
    EXPECT_DOUBLE_EQ(objRechnung().ZahlungSumme_ProRechnung(1), 0);
    EXPECT_DOUBLE_EQ(objRechnung().ZahlungSumme_ProRechnung(99), 0);
}

TEST_F(RechnungsTest, InvoiceWindowStandInReadsEmptyOnceClosed)
{
    RechnungsfensterAttrappe &f = TestRechnungsfenster();
    frmRechnungPo &fenster = frmRechnungPo::Instanz();
    EXPECT_EQ(&fenster, &f);
    EXPECT_EQ(fenster.cboRabatt_betrag(), QString());
    EXPECT_FALSE(fenster.Ist_Angebot);

    // A change of the number reloads the window unless NichtFüllen is set.
    const int vorher = f.RenummerNeuLaden;
    fenster.NichtFüllen = true;
    fenster.txtRenummerSetzen(QStringLiteral("12"));
    fenster.NichtFüllen = false;
    fenster.txtRenummerSetzen(QStringLiteral("12"));
    EXPECT_EQ(f.RenummerNeuLaden, vorher);
    fenster.txtRenummerSetzen(QStringLiteral("0"));
    EXPECT_EQ(f.RenummerNeuLaden, vorher + 1);

    fenster.Ist_Angebot = true;
    fenster.cboRabatt_betragSetzen(QStringLiteral("10"));
    const int füllen = f.MWSTFüllenAufrufe;
    fenster.MWSTFüllen();
    EXPECT_EQ(f.MWSTFüllenAufrufe, füllen + 1);
    const qsizetype aufrufe = FensterAufrufe().size();
    fenster.ZeigenModal();
    ASSERT_EQ(FensterAufrufe().size(), aufrufe + 1);
    EXPECT_EQ(FensterAufrufe().last().Titel, QStringLiteral("Angebot"));
    EXPECT_EQ(fenster.cboRabatt_betrag(), QString());
    EXPECT_EQ(fenster.txtRenummer(), QString());
    EXPECT_FALSE(fenster.Ist_Angebot);
}
