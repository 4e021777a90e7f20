// The item grid: the rows and texts of the two views, the billing addresses
// written back, the caption, the billing-address filter and the view options,
// the column widths and the view default dialog.
#include "tests/invoicewindow/rechnungsfenstertest.h"

#include "platform/gui/controlevents.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>

using namespace stavenor;

namespace {

class Postenraster : public RechnungsfensterTest {
protected:
    QRadioButton *option(const char *name, int index)
    {
        return qobject_cast<QRadioButton *>(fenster.Steuerelement(QString::fromUtf8(name), index));
    }
};

TEST_F(Postenraster, BlockansichtListetJedeReservierungMitIhrenPosten)
{
    EXPECT_FALSE(laden(5));
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'AuchBlock'")).toString(),
              QStringLiteral("Nein"));
    EXPECT_TRUE(option("opAnzeige", 0)->isChecked());
    // Base reservation first, then by the room's place in the plan: 14 before 11.
    EXPECT_EQ(zeilen(), (QStringList{"B5", "Z101", "Z102", "B6", "B8"}));
    // The block's billing address went to 5 and 8; 6 kept its own.
    EXPECT_EQ(wert(QStringLiteral("SELECT IDAdressRechnung FROM tblBelegung WHERE ID = 5")).toInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT IDAdressRechnung FROM tblBelegung WHERE ID = 8")).toInt(), 1);
    EXPECT_EQ(wert(QStringLiteral("SELECT IDAdressRechnung FROM tblBelegung WHERE ID = 6")).toInt(), 3);

    EXPECT_EQ(zellen(1, 3, 15), (QStringList{"Wagner", "Wagner", "Nein", "02.03.26", "05.03.26", "2", "12/4711",
                                             "Übernachtungen", "3", "79,50", "238,50", "19", "Seeblick"}));
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("1"));
    EXPECT_EQ(grid().TextMatrix(2, 13), QStringLiteral("108,00"));
    EXPECT_EQ(grid().TextMatrix(2, 14), QStringLiteral("7"));
    EXPECT_EQ(grid().TextMatrix(3, 4), QStringLiteral("Lind"));
    EXPECT_EQ(grid().TextMatrix(3, 5), QStringLiteral("Warten"));
    EXPECT_EQ(grid().TextMatrix(3, 7), QString());
    EXPECT_EQ(zellen(4, 3, 4), (QStringList{"Kuhn", "Lind"}));
    EXPECT_EQ(grid().TextMatrix(4, 9), QStringLiteral("14/"));
    EXPECT_EQ(grid().TextMatrix(0, 9), QStringLiteral("Zimmer/Reservierungsnummer"));

    EXPECT_EQ(fenster.Dialog()->windowTitle(), QStringLiteral("Rechnungen für Zimmer: 12/4711"));
    fenster.FlexgridFüllenPosten(5, 0, false);
    EXPECT_EQ(fenster.Dialog()->windowTitle(), QStringLiteral("Rechnungen für Zimmer:12,14,11"));
    EXPECT_EQ(fenster.Text(QStringLiteral("txtAlleBelegungen")), QStringLiteral("5,6,8"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, EinzelansichtUndWeitereFüllungen)
{
    einstellung(QStringLiteral("AuchBlock"), QStringLiteral("Ja"));
    // A part of a split stay comes right after the stay, whatever its date.
    fx.posten(5, felder({{"IDRePosten", 104}, {"ArtikelPo", "Teil"}, {"IST_Belegung", "Y"}, {"MengePo", 1},
                         {"PreisPo", 10.0}, {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 4)}}));
    plan.Überschrift = QStringLiteral("Zi:mmer");
    laden(5);
    EXPECT_TRUE(option("opAnzeige", 1)->isChecked());
    EXPECT_EQ(zeilen(), (QStringList{"B5", "G104", "Z101", "Z102"}));
    EXPECT_EQ(grid().TextMatrix(0, 9), QStringLiteral("Zi:mmer/Reservierungsnummer"));
    fenster.FlexgridFüllenPosten(5, 0, true);
    EXPECT_EQ(fenster.Dialog()->windowTitle(), QStringLiteral("Rechnungen für Zimmer:12 (4711)"));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, PostenDesselbenTagesStehenInDerFolgeIhrerEingabe)
{
    // Items of one day keep the order in which they were entered, whatever
    // their billing state.
    fx.posten(5, felder({{"IDRePosten", 105}, {"ArtikelPo", "Sauna"}, {"MengePo", 1}, {"PreisPo", 8.0},
                         {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 3)}, {"AbgerechnetPo", "Warten"}}));
    fx.posten(5, felder({{"IDRePosten", 106}, {"ArtikelPo", "Wein"}, {"MengePo", 1}, {"PreisPo", 19.0},
                         {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 3)}, {"AbgerechnetPo", "Ja"}}));
    fx.posten(5, felder({{"IDRePosten", 107}, {"ArtikelPo", "Kaffee"}, {"MengePo", 1}, {"PreisPo", 3.0},
                         {"IDSteuerschlüssel", 1}, {"DatumPo", QDate(2026, 3, 3)}, {"AbgerechnetPo", "Nein"}}));
    laden(5);
    EXPECT_EQ(zeilen(), (QStringList{"B5", "Z101", "Z102", "Z105", "Z106", "Z107", "B6", "B8"}));
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, AngebotNurImAngebotsmodus)
{
    EXPECT_FALSE(laden(7));
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(zeilen(), QStringList{QString()});
    fenster.Entladen();

    laden(7, true);
    EXPECT_EQ(zeilen(), (QStringList{"B7", "Z103"}));
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, FilterUndAnsichtSchaltenEinanderUm)
{
    einstellung(QStringLiteral("AuchBlock"), QStringLiteral("Ja"));
    laden(5);
    fenster.cboGastNeuSetzen(QStringLiteral("3"));
    plat::setCheckValue(option("opRePosten", 1), 1);
    EXPECT_EQ(zeilen(), (QStringList{"Z102", "B6"}));
    EXPECT_TRUE(option("opAnzeige", 0)->isChecked());

    // A view click lists everything again and switches the filter off.
    plat::setCheckValue(option("opAnzeige", 1), 1);
    EXPECT_TRUE(option("opRePosten", 0)->isChecked());
    EXPECT_EQ(zeilen(), (QStringList{"B5", "Z101", "Z102"}));
    EXPECT_FALSE(fenster.AnsichtGesperrt);
    EXPECT_FALSE(fenster.FilterGesperrt);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, DieSperrenFallenAuchNachEinemFehler)
{
    laden(5);
    fenster.cboGastNeuSetzen(QString());
    antworten.answer(plat::vbOK);
    plat::setCheckValue(option("opRePosten", 1), 1);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Typen unverträglich"));
    EXPECT_FALSE(fenster.AnsichtGesperrt);
    EXPECT_FALSE(fenster.FilterGesperrt);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, AnsichtKlickAufLeererZeileFülltNichtNeu)
{
    laden(7);
    plat::setCheckValue(option("opAnzeige", 1), 1);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(option("opRePosten", 0)->isChecked());
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, Spaltenbreiten)
{
    laden(5);
    EXPECT_EQ(grid().ColWidth(3), 1000);
    EXPECT_EQ(grid().ColWidth(15), 1800);
    fenster.MenüWählen(QStringLiteral("mnuSpalten"));
    QStringList gespeichert;
    for (int i = 1; i <= 16; ++i)
        gespeichert << wert(QStringLiteral("SELECT F%1 FROM tblParameter WHERE Satz = 'Rechnungsspalten'").arg(i))
                           .toString();
    EXPECT_EQ(gespeichert, (QStringList{"0", "0", "0", "1000", "1300", "600", "1000", "1000", "600", "1300", "2000",
                                        "600", "1200", "1200", "800", "1800"}));

    // Hidden columns stay hidden; a damaged width gives the default.
    fx.db().execute(QStringLiteral("UPDATE tblParameter SET F1 = '500', F4 = '1500', F5 = 'x' "
                                   "WHERE Satz = 'Rechnungsspalten'"));
    fenster.FlexgridFüllenPosten(5, 0, false);
    EXPECT_EQ(grid().ColWidth(0), 0);
    EXPECT_EQ(grid().ColWidth(3), 1500);
    EXPECT_EQ(grid().ColWidth(4), 1300);
    EXPECT_EQ(zeilen().size(), 5);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Postenraster, VorgabeDialogSpeichertNurDieVorgabe)
{
    laden(5);
    fx.db().execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'AuchBlock'"));
    QWidget *blockOption = fenster.Steuerelement(QStringLiteral("opAnzeige"), 0);
    antworten.answer(plat::vbCancel);
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(blockOption, &taste);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Mit diesem Dialog können Sie einstellen, ob das Rechnungsformular beim Öffnen auch alle "
                             "zugehörigen Blockbuchungen anzeigt oder  ob nur die Daten der gewählten Reservierung "
                             "angezeigt werden sollen. Wählen Sie 'Nein' für alle zugehörigen Reservierungen oder 'Ja' "
                             "für nur eine Reservierung."));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Vorgabe beim Öffnen"));
    EXPECT_TRUE(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'AuchBlock'")).isNull());

    antworten.answer(plat::vbYes);
    QCoreApplication::sendEvent(blockOption, &taste);
    EXPECT_EQ(wert(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'AuchBlock'")).toString(),
              QStringLiteral("Ja"));
    EXPECT_EQ(zeilen(), (QStringList{"B5", "Z101", "Z102", "B6", "B8"}));
    EXPECT_FALSE(antworten.unexpected());
}

} // namespace
