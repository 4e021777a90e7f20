// The account window's frame and its reservations tab: the caption, which
// reservations concern an address, their marks and sum, the selection,
// sorting, further persons, the menus, opening a reservation, the
// correction of old billing states and the column widths.
#include "tests/accounts/konto_support.h"

#include "main/reservation/reservierungsfenster.h"
#include "main/startup/programmwerte.h"

using namespace kontotest;

namespace {

class Reservierungen : public KontoTest {
protected:
    // Every case of the listing rule for address A, each its own reservation.
    void alleFälle()
    {
        reservierung(101, A, QDate(2026, 3, 1), 238.5);                                   // guest A
        reservierung(102, B, QDate(2026, 3, 2), 0, felder({{"IDAdressRechnung", A}}));  // billed to A
        reservierung(103, A, QDate(2026, 3, 3), 0, felder({{"IDAdressRechnung", A}}));  // both
        reservierung(104, A, QDate(2026, 3, 4), 0);                                       // guest, item to A
        posten(104, A);
        reservierung(105, A, QDate(2026, 3, 5), 0, felder({{"IST_Geteilt", QStringLiteral("Y")}}));
        reservierung(106, B, QDate(2026, 3, 6), 0, felder({{"IST_Geteilt", QStringLiteral("Y")}}));
        posten(106, A);
        reservierung(107, B, QDate(2026, 3, 7), 0);
        weitererGast(107, A);
        reservierung(108, A, QDate(2026, 3, 8), 50, felder({{"Gelöscht", true}}));     // parked
        reservierung(109, A, QDate(2026, 3, 9), 100, felder({{"Belegungsart", 2}}));    // offer
        reservierung(110, A, QDate(2026, 3, 10), 0, felder({{"Zimmernummer", 99}}));    // no room row
        reservierung(111, A, QDate(2026, 3, 11), 0, felder({{"Belegungsart", 9}}));     // no booking type
    }
    static QVariantMap felder(std::initializer_list<std::pair<const char *, QVariant>> werte)
    {
        QVariantMap m;
        for (const auto &[name, wert] : werte)
            m.insert(QString::fromUtf8(name), wert);
        return m;
    }
    // Three reservations of A in rooms of their own: 201 arriving 01.03.
    // (10 nights, 10,00), 202 05.03. (2 nights, 9,00), 203 03.03. (4 nights,
    // 100,00).
    void dreiReservierungen()
    {
        reservierung(201, A, QDate(2026, 3, 1), 10, felder({{"Zimmernummer", 2}}));
        reservierung(202, A, QDate(2026, 3, 5), 9);
        reservierung(203, A, QDate(2026, 3, 3), 100, felder({{"Zimmernummer", 3}}));
        sql("UPDATE tblBelegung SET AnzahlÜbernachtungen = 10 WHERE ID = 201");
        sql("UPDATE tblBelegung SET AnzahlÜbernachtungen = 2 WHERE ID = 202");
        sql("UPDATE tblBelegung SET AnzahlÜbernachtungen = 4 WHERE ID = 203");
    }
};

} // namespace

TEST_F(Reservierungen, TheCaptionNamesTheAddress)
{
    const QString kopf = QStringLiteral("Reservierungen, Rechnungen, Zahlungen, nicht abgerechnete Posten für: ") + QChar(10)
                         + QChar(13);
    for (const auto &[adresse, text] : {std::pair{A, "Erika Muster, Bonn"}, {12, "Muster, Bonn"}, {13, "Erika Muster"}}) {
        öffnen(adresse);
        EXPECT_EQ(k->lbCaption()->text(), kopf + QString::fromUtf8(text)) << adresse;
        EXPECT_EQ(k->SSTab1()->count(), 4);
        EXPECT_EQ(k->SSTab1()->tabText(3), QStringLiteral("nicht abgerechnete Posten"));
        schliessen();
    }
}

TEST_F(Reservierungen, EveryReservationConcerningTheAddressIsListedOnceWithItsMarks)
{
    alleFälle();
    öffnen();
    plat::FlexGrid &g = belegungen();
    EXPECT_EQ(ids(), (QStringList{"109", "108", "106", "104", "103", "102", "101"}));
    EXPECT_EQ(spalte(g, 1), (QStringList{"Ja", "Ja", "Nein", "Nein", "Nein", "Nein", "Nein"}));
    EXPECT_EQ(feld("txtSumBelegungen"), QStringLiteral("238,50"));
    // The row of 101: room, own number, billed, dates, guest, no billing
    // address, guests, nights, prices.
    QStringList zeile;
    for (int c = 0; c <= 12; ++c)
        zeile << g.TextMatrix(7, c);
    EXPECT_EQ(zeile, (QStringList{"101", "Nein", "101", "", "Nein", "01.03.26", "04.03.26", "Erika Muster", " ", "2", "3",
                                  "79,50", "238,50"}));
    EXPECT_EQ(g.TextMatrix(6, 8), QStringLiteral("Erika Muster"));
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("Bis"));
    EXPECT_EQ(g.Cols(), 17);

    // With further persons the reservation of 107 joins; clearing the box
    // removes it again; the stored default stays "Nein".
    plat::setCheckValue(k->chWeitere(), 1);
    EXPECT_EQ(ids(), (QStringList{"109", "108", "107", "106", "104", "103", "102", "101"}));
    plat::setCheckValue(k->chWeitere(), 0);
    EXPECT_EQ(ids(), (QStringList{"109", "108", "106", "104", "103", "102", "101"}));
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Nein"));
    EXPECT_EQ(vorgabeZeilen(), 1);
}

TEST_F(Reservierungen, TheFirstRowTheGivenOneOrTheLastIsSelected)
{
    dreiReservierungen();
    for (const auto &[gegeben, gewählt, zeile] : {std::tuple{0, "202", 1}, {203, "203", 2}, {999, "201", 3}}) {
        öffnen(A, gegeben);
        EXPECT_EQ(feld("txtIDBelegungEinz"), QString::fromUtf8(gewählt)) << gegeben;
        EXPECT_EQ(belegungen().Row(), zeile);
        EXPECT_EQ(belegungen().ColSel(), 12);
        schliessen();
    }
}

TEST_F(Reservierungen, AnAddressWithoutReservationsShowsAnEmptyList)
{
    öffnen(B, 0);
    EXPECT_EQ(belegungen().Rows(), 1);
    EXPECT_EQ(feld("txtSumBelegungen"), QStringLiteral("0,00"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("0"));
    EXPECT_EQ(belegungen().ColWidth(0), 0);
    EXPECT_EQ(belegungen().ColWidth(1), 0);
    taste(belegungen(), Qt::Key_Return);
    k->ReservierungÖffnen();
    EXPECT_TRUE(frmReservierung::Aufrufe().isEmpty());
}

TEST_F(Reservierungen, HeadingsSortByTheirOwnColumns)
{
    dreiReservierungen();
    öffnen();
    plat::FlexGrid &g = belegungen();
    EXPECT_EQ(ids(), (QStringList{"202", "203", "201"}));
    // "Vom": ascending, descending, ascending; the selected row stays selected.
    zeileKlicken(g, 2);
    ASSERT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("203"));
    EXPECT_TRUE(k->lbHilfe()->text().contains(
        QStringLiteral("Doppelklick in eine Zeile wird das  Reservierungsformular geöffnet.") + QChar(13)));
    kopfKlicken(g, 5);
    EXPECT_EQ(ids(), (QStringList{"201", "203", "202"}));
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("5"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("203"));
    EXPECT_EQ(g.Row(), 2);
    kopfKlicken(g, 5);
    EXPECT_EQ(ids(), (QStringList{"202", "203", "201"}));
    EXPECT_EQ(feld("txtKESortDesc"), QStringLiteral("Ja"));
    kopfKlicken(g, 5);
    EXPECT_EQ(ids(), (QStringList{"201", "203", "202"}));
    // "Menge" by the nights, "Einzelpreis" and "Gesamtpreis" as numbers.
    kopfKlicken(g, 10);
    EXPECT_EQ(ids(), (QStringList{"202", "203", "201"}));
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("10"));
    kopfKlicken(g, 12);
    EXPECT_EQ(spalte(g, 12), (QStringList{"9,00", "10,00", "100,00"}));
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("14"));
    kopfKlicken(g, 11);
    EXPECT_EQ(spalte(g, 11), (QStringList{"3,00", "3,33", "33,33"}));
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("13"));
    kopfKlicken(g, 11);
    EXPECT_EQ(spalte(g, 11), (QStringList{"33,33", "3,33", "3,00"}));
    // The room heading sorts by its text.
    kopfKlicken(g, 2);
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("2"));
    EXPECT_EQ(feld("txtKESortDesc"), QStringLiteral("Nein"));
}

TEST_F(Reservierungen, AHeadingPressWithoutSelectionOnlyChangesTheSortFields)
{
    dreiReservierungen();
    öffnen();
    belegungen().setFocus();
    QCoreApplication::processEvents();
    k->feld(QStringLiteral("txtIDBelegungEinz"))->setText(QStringLiteral("0"));
    kopfKlicken(belegungen(), 5);
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("5"));
    EXPECT_EQ(k->SortierID(), 0);
    EXPECT_EQ(ids(), (QStringList{"202", "203", "201"}));
}

TEST_F(Reservierungen, TheFocusBringsBackTheStandardOrder)
{
    dreiReservierungen();
    öffnen();
    zeileKlicken(belegungen(), 1);
    kopfKlicken(belegungen(), 5);
    ASSERT_EQ(ids(), (QStringList{"201", "203", "202"}));
    tab(1);
    k->chWeitere()->setFocus();
    belegungen().setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(feld("txtKESortMerken"), QStringLiteral("0"));
    EXPECT_EQ(k->MausY(), 500);
    tab(0);
    EXPECT_EQ(ids(), (QStringList{"202", "203", "201"}));
}

TEST_F(Reservierungen, TheDefaultForFurtherPersonsIsReadAndStored)
{
    reservierung(107, B, QDate(2026, 3, 7), 0);
    weitererGast(107, A);
    // Without a row the first opening adds it with "Nein".
    ASSERT_EQ(vorgabeZeilen(), 0);
    öffnen();
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Nein"));
    EXPECT_EQ(plat::checkValue(k->chWeitere()), 0);
    EXPECT_TRUE(ids().isEmpty());
    plat::setCheckValue(k->chWeitere(), 1);
    plat::press(qobject_cast<QAbstractButton *>(k->steuerelement(QStringLiteral("cmdVorgabe"))));
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Ja"));
    schliessen();
    // With "Ja" the window opens with the box ticked and the further person's
    // reservation listed.
    öffnen();
    EXPECT_EQ(plat::checkValue(k->chWeitere()), 1);
    EXPECT_EQ(ids(), QStringList{"107"});
    plat::setCheckValue(k->chWeitere(), 0);
    sql("DELETE FROM tblParameter WHERE Satz = 'Vorgabe_Weitere'");
    plat::press(qobject_cast<QAbstractButton *>(k->steuerelement(QStringLiteral("cmdVorgabe"))));
    EXPECT_EQ(vorgabe().toString(), QStringLiteral("Nein"));
    EXPECT_EQ(vorgabeZeilen(), 1);
}

TEST_F(Reservierungen, WithFurtherPersonsOnlyTheReservationsTabCanBeShown)
{
    sql("INSERT INTO tblParameter (Satz, F1) VALUES ('Vorgabe_Weitere', 'Ja')");
    öffnen();
    const QString text =
        QStringLiteral("Wenn auch weitere Personen angezeigt werden, können keine weiteren Registerkarten angezeigt werden.");
    antworten.answer(plat::vbOK);
    tab(1);
    EXPECT_EQ(k->SSTab1()->currentIndex(), 0);
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, text);
    EXPECT_EQ(antworten.records()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Stavenor"));
    tab(2);
    EXPECT_EQ(k->SSTab1()->currentIndex(), 0);
    EXPECT_EQ(antworten.records().size(), 1);
    antworten.answer(plat::vbOK);
    tab(3);
    EXPECT_EQ(k->SSTab1()->currentIndex(), 0);
    EXPECT_EQ(antworten.records().size(), 2);
}

TEST_F(Reservierungen, TheMenusFollowTheTabs)
{
    öffnen();
    // Right after opening: the state of tab 1.
    EXPECT_EQ(menüs(), (QList<bool>{false, false, true, false}));
    tab(2);
    EXPECT_EQ(menüs(), (QList<bool>{false, true, false, false}));
    tab(3);
    EXPECT_EQ(menüs(), (QList<bool>{false, false, true, true}));
    tab(1);
    EXPECT_EQ(menüs(), (QList<bool>{false, false, true, false}));
    tab(0);
    EXPECT_EQ(menüs(), (QList<bool>{true, false, false, false}));
    tab(3);
    plat::setCheckValue(k->chWeitere(), 1);
    EXPECT_EQ(menüs(), (QList<bool>{true, false, false, false}));
}

TEST_F(Reservierungen, ADoubleClickOrEnterOpensTheRowsReservation)
{
    dreiReservierungen();
    öffnen();
    // The dialog changes the price; the list shows it with that reservation
    // selected.
    frmReservierung::WährendOffen() = [](frmReservierung &) {
        sql("UPDATE tblBelegung SET Preis = 55 WHERE ID = 203");
    };
    zeileKlicken(belegungen(), 2, true);
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 1);
    EXPECT_EQ(frmReservierung::Aufrufe()[0].lnIdBelegung, 203);
    EXPECT_FALSE(frmReservierung::Aufrufe()[0].NeueReservierung);
    EXPECT_EQ(belegungen().TextMatrix(2, 12), QStringLiteral("55,00"));
    EXPECT_EQ(feld("txtIDBelegungEinz"), QStringLiteral("203"));
    EXPECT_EQ(belegungen().Row(), 2);
    zeileKlicken(belegungen(), 3);
    taste(belegungen(), Qt::Key_Return);
    ASSERT_EQ(frmReservierung::Aufrufe().size(), 2);
    EXPECT_EQ(frmReservierung::Aufrufe()[1].lnIdBelegung, 201);
    EXPECT_FALSE(ReservierungOffen);
}

TEST_F(Reservierungen, FromAnOpenReservationDialogASecondOneOpens)
{
    using namespace stavenor;
    dreiReservierungen();
    frmReservierung::WährendOffen() = nullptr;
    ReservierungsFenster *erster = restest::ReservierungTest::öffnen(202);
    ASSERT_NE(erster, nullptr);
    ASSERT_TRUE(ReservierungOffen);
    KontofensterEinrichten();
    QString gezeigt;
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &zweiter) {
        gezeigt = text(&zweiter, "fldID");
        EXPECT_NE(&zweiter, erster);
    };
    Kontofenster::BeimZeigen() = [&](Kontofenster &konto) {
        EXPECT_EQ(konto.feld(QStringLiteral("txtIDBelegungEinz"))->text(), QStringLiteral("202"));
        konto.ReservierungÖffnen();
    };
    frmZahlungAdr &f = frmZahlungAdr::Instanz();
    f.IDAdresse = A;
    f.IDBelegung = 202;
    f.ZeigenModal();
    EXPECT_EQ(gezeigt, QStringLiteral("202"));
    EXPECT_TRUE(ReservierungOffen);
    EXPECT_EQ(frmReservierung::Instanz().Fenster(), erster);
    plat::setText(erster->Steuerelement(QStringLiteral("cboLand")), QStringLiteral("Deutschland"));
    plat::setText(erster->Steuerelement(QStringLiteral("fldPreis")), QStringLiteral("77"));
    EXPECT_TRUE(erster->Reserv());
    EXPECT_DOUBLE_EQ(wert("SELECT Preis FROM tblBelegung WHERE ID = 202").toDouble(), 77.0);
}

TEST_F(Reservierungen, ANewReservationStaysNewWhileAStayOfItsGuestIsOpenedAndClosed)
{
    using namespace stavenor;
    dreiReservierungen();
    frmReservierung::WährendOffen() = nullptr;
    ReservierungsFenster *erster = neu(QDate(2026, 4, 1), QDate(2026, 4, 3), 2);
    ASSERT_NE(erster, nullptr);
    qobject_cast<plat::DataCombo *>(erster->Steuerelement(QStringLiteral("cboGastNeu")))->setBoundText(A);
    plat::setText(erster->Steuerelement(QStringLiteral("cboLand")), QStringLiteral("Deutschland"));
    KontofensterEinrichten();
    QString gezeigt;
    frmReservierung::BeimZeigen() = [&](ReservierungsFenster &zweiter) { gezeigt = text(&zweiter, "fldID"); };
    Kontofenster::BeimZeigen() = [&](Kontofenster &konto) {
        plat::setText(konto.feld(QStringLiteral("txtIDBelegungEinz")), QStringLiteral("202"));
        konto.ReservierungÖffnen();
    };
    erster->Menüeintrag(QStringLiteral("mnuRechnungAdr"))->trigger();
    ASSERT_EQ(gezeigt, QStringLiteral("202"));
    EXPECT_TRUE(ReservierungOffen);
    EXPECT_EQ(frmReservierung::Instanz().Fenster(), erster);
    // The first dialog still holds a new reservation: its save inserts it.
    plat::press(qobject_cast<QAbstractButton *>(erster->Steuerelement(QStringLiteral("cmdReservieren"))));
    EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE GastID = ? AND Zimmernummer = 2", {A}).toInt(), 2);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung").toInt(), 4);
}

TEST_F(Reservierungen, TheCorrectionMarksOldReservationsBilled)
{
    reservierung(301, A, QDate(2026, 3, 10).addDays(-40), 10);
    reservierung(302, A, QDate(2026, 3, 10).addDays(-10), 10);
    öffnen();
    tab(3);
    ASSERT_TRUE(freigegeben("mnuAlteRes"));
    antworten.answerInput(QStringLiteral("30"));
    antworten.answer(plat::vbOK);
    menüWählen("mnuAlteRes");
    EXPECT_EQ(wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 301").toInt(), 1);
    EXPECT_EQ(wert("SELECT Abgerechnet FROM tblBelegung WHERE ID = 302").toInt(), 0);
    EXPECT_EQ(antworten.messageTexts(), QStringList{QStringLiteral(" Es wurden 1 Reservierungen geändert.")});
}

TEST_F(Reservierungen, ColumnWidthsSurviveAndHiddenColumnsStayHidden)
{
    dreiReservierungen();
    öffnen();
    plat::FlexGrid &g = belegungen();
    EXPECT_EQ(g.ColWidth(2), 1200);
    EXPECT_EQ(g.ColWidth(8), 2000);
    g.setColWidth(2, 1500);
    schliessen();
    öffnen();
    EXPECT_EQ(belegungen().ColWidth(2), 1500);
    schliessen();
    // Stored widths for the hidden columns are not used.
    auto beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
    QStringList breiten;
    for (int c = 0; c < 17; ++c)
        breiten << QString::number(700 + c);
    beispiel.execute(QStringLiteral("UPDATE tbSpaltenbreiten SET Breiten = ? WHERE Steuerelement = 'ctrFlexBelegung'"),
                     {breiten.join(BreitenTrenner)});
    beispiel.close();
    öffnen();
    for (int c : {0, 13, 14, 15, 16})
        EXPECT_EQ(belegungen().ColWidth(c), 0) << c;
    EXPECT_EQ(belegungen().ColWidth(3), 703);
    schliessen();
    // A damaged row: the store's message, then the standard widths.
    beispiel = plat::db::Database::open(PfadBeispiel, plat::db::passwordConnect());
    beispiel.execute(QStringLiteral("UPDATE tbSpaltenbreiten SET Breiten = '100' WHERE Steuerelement = 'ctrFlexBelegung'"));
    beispiel.close();
    antworten.answer(plat::vbOK);
    öffnen();
    EXPECT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(belegungen().ColWidth(2), 1200);
    EXPECT_EQ(belegungen().ColWidth(13), 0);
}

TEST_F(Reservierungen, TheDefaultRowIsAddedOnceInsideOneTransaction)
{
    EXPECT_EQ(VorgabeWeitereLesen(), 0);
    EXPECT_EQ(VorgabeWeitereLesen(), 0);
    EXPECT_EQ(vorgabeZeilen(), 1);
    VorgabeWeitereSpeichern(true);
    EXPECT_EQ(VorgabeWeitereLesen(), 1);
    EXPECT_EQ(vorgabeZeilen(), 1);
}
