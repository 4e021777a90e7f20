// The document body: the rows of reservation and item lines, the room groups
// and the print options of the document being produced.
#include "tests/invoicing/detailtest.h"

TEST_F(DetailTest, TheLinesOfADocumentBecomeItsRows)
{
    bauen();
    ASSERT_EQ(arten(), QStringLiteral("UBZZCWUBWINMMGO"));

    const DetailZeile &kopf = zeile(0);
    EXPECT_EQ(kopf.Artikel, QStringLiteral("Übernachtungen mit Halbpension"));
    EXPECT_EQ(kopf.AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 2") + Q);
    EXPECT_EQ(kopf.Bemerkung, QStringLiteral("\"Allergie: Nüsse\""));
    EXPECT_EQ(kopf.Verpflegung, QStringLiteral("mit Halbpension"));
    EXPECT_EQ(kopf.ZimBemerkung, QStringLiteral("\"Zimmer 12 (Seeblick)\""));
    EXPECT_EQ(kopf.IstReservierung, QStringLiteral("UE"));
    EXPECT_EQ(kopf.Belegungsart, QStringLiteral("Gebucht"));
    EXPECT_EQ(kopf.Kürzel, QStringLiteral("Wagner02_03"));
    EXPECT_EQ(kopf.Zimmernummer, QStringLiteral("12"));
    EXPECT_EQ(kopf.GastVorname, QString());
    EXPECT_EQ(kopf.BelegtVon, QString());
    erwartePreis(kopf, 0, 0, 0, 0);

    const DetailZeile &preis = zeile(1);
    EXPECT_EQ(preis.BelegtVon, QStringLiteral("02.03.2026"));
    EXPECT_EQ(preis.BelegtBis, QStringLiteral("05.03.2026"));
    EXPECT_EQ(preis.Zahlart, QStringLiteral("Bar"));
    EXPECT_EQ(preis.IstReservierung, QStringLiteral("Y"));
    EXPECT_EQ(preis.Artikel, QString());
    EXPECT_EQ(preis.AnzahlGäste, QString());
    EXPECT_EQ(preis.Bemerkung, QStringLiteral("\"Allergie: Nüsse\""));
    EXPECT_EQ(preis.Zimmernummer, QStringLiteral("12"));
    EXPECT_EQ(preis.Reihenfolge, 1);
    erwartePreis(preis, 3, 79.5, 238.5, 19);

    const DetailZeile &hp = zeile(2);
    EXPECT_EQ(hp.Artikel, QStringLiteral("Halbpension"));
    EXPECT_EQ(hp.BelegtVon, QStringLiteral("02.03.2026"));
    EXPECT_EQ(hp.BelegtBis, QStringLiteral("05.03.2026"));
    EXPECT_EQ(hp.IstReservierung, QStringLiteral("N"));
    EXPECT_EQ(hp.Reihenfolge, 2);
    erwartePreis(hp, 6, 18, 108, 7);

    const DetailZeile &tel = zeile(3);
    EXPECT_EQ(tel.Artikel, QStringLiteral("Telefon"));
    EXPECT_EQ(tel.BelegtVon, QStringLiteral("03.03.2026"));
    EXPECT_EQ(tel.BelegtBis, QString());
    EXPECT_EQ(tel.PostenBemerkung, QStringLiteral("Ortsgespräche"));
    erwartePreis(tel, 2, 1.5, 3, 19);

    const DetailZeile &bem = zeile(4);
    EXPECT_EQ(bem.ZimBemerkung, QStringLiteral("\"Ortsgespräche\""));
    EXPECT_EQ(bem.Artikel, QString());
    EXPECT_EQ(bem.Zimmernummer, QString());
    erwartePreis(bem, 0, 0, 0, 0);

    EXPECT_EQ(zeile(5).Artikel, QStringLiteral("Summe für Zimmer 12"));
    EXPECT_DOUBLE_EQ(zeile(5).Gesamtpreis, 349.5);

    const DetailZeile &kuhn = zeile(6);
    EXPECT_EQ(kuhn.Artikel, QStringLiteral("Übernachtungen "));
    EXPECT_EQ(kuhn.AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 1") + Q);
    EXPECT_EQ(kuhn.ZimBemerkung, QStringLiteral("Zimmer 14"));
    EXPECT_EQ(kuhn.GastVorname, Q + LF + QStringLiteral("Gast: Bernd ") + Q);
    EXPECT_EQ(kuhn.GastNachname, QStringLiteral("Kuhn"));
    EXPECT_EQ(kuhn.GastOrt, QStringLiteral("Kassel"));
    EXPECT_EQ(kuhn.GastAdressNr, QStringLiteral("1048"));
    EXPECT_EQ(kuhn.GastAnrede, QString());
    EXPECT_EQ(kuhn.Bemerkung, QString());
    erwartePreis(kuhn, 0, 0, 0, 0);

    EXPECT_EQ(zeile(7).BelegtVon, QStringLiteral("15.03.2026"));
    EXPECT_EQ(zeile(7).BelegtBis, QStringLiteral("17.03.2026"));
    EXPECT_EQ(zeile(7).GastVorname, QString());
    erwartePreis(zeile(7), 2, 95, 190, 19);

    EXPECT_EQ(zeile(8).Artikel, QStringLiteral("Summe für Zimmer 14"));
    EXPECT_DOUBLE_EQ(zeile(8).Gesamtpreis, 190);

    // The telephone item, the last dated item row, replaced the arrival.
    EXPECT_EQ(detail.Lauf.Anreisedatum, tag(3, 3, 2026));
    EXPECT_EQ(detail.Lauf.AnzahlReservierungen, 2);
    EXPECT_EQ(detail.Lauf.Zimmerwechsel, 1);
    // The totals block follows the lines: the last row is the total.
    EXPECT_EQ(detail.Lauf.ZeilenNr, 14);
    EXPECT_EQ(detail.Lauf.DokumentDatum, QStringLiteral("06.03.2026"));
    // The header of the document is loaded; no message was shown.
    EXPECT_EQ(objRechnung().RechDatum, tag(6, 3, 2026));
    EXPECT_TRUE(antworten.records().isEmpty());

    // BBestätigung changes nothing.
    QList<QStringList> vorher;
    for (const DetailZeile &z : detail.DetailZeilen)
        vorher << QStringList{z.Zeilenart, z.Artikel, z.AnzahlGäste, z.BelegtVon, z.ZimBemerkung};
    bauen(1, true);
    QList<QStringList> nachher;
    for (const DetailZeile &z : detail.DetailZeilen)
        nachher << QStringList{z.Zeilenart, z.Artikel, z.AnzahlGäste, z.BelegtVon, z.ZimBemerkung};
    EXPECT_EQ(vorher, nachher);
}

TEST_F(DetailTest, GuestOptions)
{
    strAktGastname = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(zeile(6).GastVorname, QString());
    EXPECT_EQ(zeile(6).GastNachname, QString());
    EXPECT_EQ(zeile(6).GastOrt, QStringLiteral("Kassel"));
    EXPECT_EQ(zeile(6).GastAdressNr, QStringLiteral("1048"));

    strAktGastname = QStringLiteral("Ja");
    strAktMitGästezahl = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(zeile(0).AnzahlGäste, QString());
    EXPECT_EQ(zeile(6).AnzahlGäste, QString());

    // A Null first name still writes the guest line; the guest's own address
    // as billing address writes none.
    strAktMitGästezahl = QStringLiteral("Ja");
    fx.db().execute(QStringLiteral("UPDATE Address SET FirstName = NULL, City = NULL, AdressNummer = NULL WHERE ID = 2"));
    belegungÄndern(5, felder({{"IDAdressRechnung", 1}}));
    bauen();
    EXPECT_EQ(zeile(6).GastVorname, Q + LF + QStringLiteral("Gast: ") + Q);
    EXPECT_EQ(zeile(6).GastOrt, QString());
    EXPECT_EQ(zeile(6).GastAdressNr, QString());
    EXPECT_EQ(zeile(0).GastNachname, QString());
}

TEST_F(DetailTest, MealTextSwitchedOffByTheOptionOrByTheInvoiceWindow)
{
    for (bool unterdrücken : {false, true}) {
        if (unterdrücken) {
            strTextMitFrühstückR = QStringLiteral("Ja");
            DruckoptionenÜbernehmen(QStringLiteral("R"), true);
        } else {
            strAktTextMitFrühstück = QStringLiteral("Nein");
        }
        strTextMitFrühstückR.clear();
        bauen();
        EXPECT_EQ(zeile(0).Artikel, QStringLiteral("Übernachtungen ")) << unterdrücken;
        EXPECT_EQ(zeile(0).Verpflegung, QString());
        EXPECT_EQ(zeile(1).Verpflegung, QString());
        EXPECT_EQ(zeile(2).Verpflegung, QString());
    }
}

TEST_F(DetailTest, ItemRemarksAndDatesFollowTheirOptions)
{
    strAktArtikel_Bemerkung = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("UBZZWUBWINMMGO"));
    EXPECT_EQ(zeile(3).PostenBemerkung, QString());
    EXPECT_EQ(zeile(4).Artikel, QStringLiteral("Summe für Zimmer 12"));

    strAktArtikel_Bemerkung = QStringLiteral("Ja");
    strAktDatumZusatzposten = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(zeile(2).BelegtVon, QString());
    EXPECT_EQ(zeile(2).BelegtBis, QStringLiteral("05.03.2026"));
    EXPECT_EQ(zeile(3).BelegtVon, QString());
    // The dates still count for the payment terms.
    EXPECT_EQ(detail.Lauf.Anreisedatum, tag(3, 3, 2026));

    // With the option on, an item printed without date shows neither date.
    strAktDatumZusatzposten = QStringLiteral("Ja");
    postenÄndern(halbpension, felder({{"KeinDatum", true}}));
    postenÄndern(telefon, felder({{"KeinDatum", true}}));
    bauen();
    EXPECT_EQ(zeile(2).BelegtVon, QString());
    EXPECT_EQ(zeile(2).BelegtBis, QString());
    EXPECT_EQ(zeile(3).BelegtVon, QString());
}

TEST_F(DetailTest, BlockCategoryJoinsTheGuestCount)
{
    fx.db().execute(QStringLiteral("UPDATE tbZimmernummern SET katBlockBuchung = 'Gruppe Meier' WHERE Zimmernummer = 1"));
    strAktBlockbez = QStringLiteral("Nein");
    bauen();
    EXPECT_EQ(zeile(0).AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 2") + Q);
    strAktBlockbez = QStringLiteral("Ja");
    bauen();
    EXPECT_EQ(zeile(0).AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 2") + LF + QStringLiteral("Gruppe Meier") + Q);
    EXPECT_EQ(zeile(6).AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 1") + Q);
}

TEST_F(DetailTest, RoomRemarkOfTheHeader)
{
    struct Fall {
        const char *bemerkung;
        const char *nummer;
        bool angebot;
        const char *zimmer12;
        const char *zimmer14;
    };
    const Fall fälle[] = {
        {"Ja", "Ja", false, "\"Zimmer 12 (Seeblick)\"", "Zimmer 14"},
        {"Nein", "Ja", false, "Zimmer 12", "Zimmer 14"},
        {"Nein", "Nein", false, "", ""},
        {"Ja", "Nein", false, "\"Seeblick\"", ""},
        {"Ja", "Ja", true, "\"Seeblick\"", "Zimmer 14"},
        // Any other value than "Nein" counts as on.
        {"vielleicht", "vielleicht", false, "\"Zimmer 12 (Seeblick)\"", "Zimmer 14"},
    };
    for (const Fall &f : fälle) {
        strAktZimmerbemerkung = QString::fromUtf8(f.bemerkung);
        strAktTextZimmerNummer = QString::fromUtf8(f.nummer);
        TestRechnungsfenster().Ist_Angebot = f.angebot;
        bauen();
        EXPECT_EQ(zeile(0).ZimBemerkung, QString::fromUtf8(f.zimmer12)) << f.bemerkung << f.nummer << f.angebot;
        EXPECT_EQ(zeile(6).ZimBemerkung, QString::fromUtf8(f.zimmer14)) << f.bemerkung << f.nummer << f.angebot;
    }
}

TEST_F(DetailTest, MealPhrasesAndGuestCounts)
{
    struct Fall {
        QVariant frühstück, mittag, abend;
        const char *text;
    };
    const QVariant ja(true), nein(false), leer;
    const Fall fälle[] = {
        {ja, ja, ja, "mit Vollpension"},
        {ja, nein, ja, "mit Halbpension"},
        {ja, ja, nein, "mit Frühstück und Mittagessen"},
        {ja, nein, nein, "mit Frühstück"},
        {nein, ja, ja, "mit Mittag- und Abendessen"},
        {nein, nein, ja, "mit Abendessen"},
        {nein, ja, nein, "mit Mittagessen"},
        {nein, nein, nein, ""},
    };
    for (const Fall &f : fälle) {
        belegungÄndern(5, felder({{"Frühstück", f.frühstück}, {"Mittag", f.mittag}, {"Abendessen", f.abend}}));
        bauen();
        EXPECT_EQ(zeile(0).Verpflegung, QString::fromUtf8(f.text)) << f.text;
        EXPECT_EQ(zeile(0).Artikel, QStringLiteral("Übernachtungen ") + QString::fromUtf8(f.text));
        EXPECT_EQ(zeile(1).Verpflegung, QString::fromUtf8(f.text));
    }
    // The files keep yes/no fields False rather than empty; an empty flag
    // (as older rows carry it) is neither True nor False.
    const Fall leere[] = {
        {ja, leer, ja, "mit Frühstück"},
        {ja, ja, leer, "mit Frühstück"},
        {leer, ja, nein, "mit Mittagessen"},
        {nein, leer, ja, ""},
        {leer, leer, leer, ""},
    };
    for (const Fall &f : leere)
        EXPECT_EQ(Verpflegungstext(f.frühstück, f.mittag, f.abend), QString::fromUtf8(f.text)) << f.text;

    belegungÄndern(5, felder({{"AnzahlGäste", 4}, {"Anz_Kinder", 1}}));
    bauen();
    EXPECT_EQ(zeile(0).AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 3 Erw./ 1 Kind") + Q);
    belegungÄndern(5, felder({{"AnzahlGäste", 5}, {"Anz_Kinder", 2}}));
    bauen();
    EXPECT_EQ(zeile(0).AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 3 Erw./ 2 Kinder") + Q);

    // One night, and a text of the reservation's own.
    belegungÄndern(6, felder({{"AnzahlÜbernachtungen", 1}}));
    belegungÄndern(5, felder({{"Re_text", "Seminarpauschale"}}));
    bauen();
    EXPECT_EQ(zeile(6).Artikel, QStringLiteral("Übernachtung "));
    EXPECT_EQ(zeile(0).Artikel, QStringLiteral("Seminarpauschale"));
}

TEST_F(DetailTest, AStayPricedBySeasonsIsSplit)
{
    belegungÄndern(5, felder({{"Von", QDate(2026, 6, 28)},
                              {"Bis", QDate(2026, 7, 2)},
                              {"AnzahlÜbernachtungen", 4},
                              {"PreisProNacht", 89.25},
                              {"Preis", 357.0}}));
    saisons(357.0, {{2, QStringLiteral("Hauptsaison"), 99.0, 198.0}, {2, QStringLiteral("Nebensaison"), 79.5, 159.0}});
    bauen();
    ASSERT_EQ(arten().left(5), QStringLiteral("UBBKZ"));
    EXPECT_EQ(zeile(1).Artikel, QStringLiteral("Hauptsaison"));
    erwartePreis(zeile(1), 2, 99, 198, 19);
    EXPECT_EQ(zeile(2).Artikel, QStringLiteral("Nebensaison"));
    erwartePreis(zeile(2), 2, 79.5, 159, 19);
    EXPECT_EQ(zeile(3).Artikel, QStringLiteral("Gesamtsumme Übernachtungen"));
    EXPECT_EQ(zeile(3).BelegtVon, QStringLiteral("28.06.2026"));
    erwartePreis(zeile(3), 4, 89.25, 357, 19);
    EXPECT_EQ(saisonVon, QStringLiteral("28.06.2026"));
    EXPECT_EQ(saisonBis, QStringLiteral("02.07.2026"));
    EXPECT_DOUBLE_EQ(zeile(7).Gesamtpreis, 357 + 108 + 3); // "Summe für Zimmer 12"

    // A typed price, or the option off: no season rows.
    for (const bool getippt : {true, false}) {
        belegungÄndern(5, felder({{"Preis", getippt ? 340.0 : 357.0}}));
        strAktSaisonaufteilung = getippt ? QStringLiteral("Ja") : QStringLiteral("Nein");
        bauen();
        EXPECT_EQ(arten().left(3), QStringLiteral("UBZ")) << getippt;
        EXPECT_EQ(zeile(1).Artikel, QString());
        EXPECT_DOUBLE_EQ(zeile(1).Einzelpreis, 89.25);
    }
}

TEST_F(DetailTest, AStayInOneSeasonShowsItsNameAndPrice)
{
    belegungÄndern(5, felder({{"PreisProNacht", 99.0}, {"Preis", 297.0}}));
    saisons(297.0, {{3, QStringLiteral("Hauptsaison"), 99.0, 297.0}});
    bauen();
    EXPECT_EQ(arten().left(3), QStringLiteral("UBZ"));
    EXPECT_EQ(zeile(1).Artikel, QStringLiteral("Hauptsaison"));
    EXPECT_EQ(zeile(1).BelegtVon, QStringLiteral("02.03.2026"));
    erwartePreis(zeile(1), 3, 99, 297, 19);

    // The season's price per night is rounded to cents.
    belegungÄndern(5, felder({{"PreisProNacht", 33.3333}, {"Preis", 99.9999}}));
    saisons(99.9999, {{3, QStringLiteral("Zwischensaison"), 33.3333, 99.9999}});
    bauen();
    EXPECT_EQ(zeile(1).Artikel, QStringLiteral("Zwischensaison"));
    EXPECT_DOUBLE_EQ(zeile(1).Einzelpreis, 33.33);
}

TEST_F(DetailTest, SeasonPricesAreComparedAndRoundedInCents)
{
    // Parts with prices of more than two decimals are rounded to cents.
    belegungÄndern(5, felder({{"Preis", 159.9999}}));
    saisons(159.9999,
            {{3, QStringLiteral("Hauptsaison"), 33.3333, 99.9999}, {1, QStringLiteral("Ohne Saison"), 60.0, 60.0}});
    bauen();
    ASSERT_EQ(arten().left(4), QStringLiteral("UBBK"));
    EXPECT_DOUBLE_EQ(zeile(1).Einzelpreis, 33.33);
    EXPECT_DOUBLE_EQ(zeile(1).Gesamtpreis, 100.0);
    EXPECT_EQ(zeile(2).Artikel, QStringLiteral("Ohne Saison"));

    // A season price summed as 3 × 33,10 matches the stored 99,30.
    belegungÄndern(5, felder({{"Preis", 99.3}, {"PreisProNacht", 33.1}}));
    saisons(3 * 33.10 + 0.0, {{2, QStringLiteral("Hauptsaison"), 33.1, 66.2}, {1, QStringLiteral("Nebensaison"), 33.1, 33.1}});
    ASSERT_NE(3 * 33.10, 99.3);
    bauen();
    EXPECT_EQ(arten().left(4), QStringLiteral("UBBK"));
}

TEST_F(DetailTest, FreeItemsAndExpiredTaxKeys)
{
    postenÄndern(telefon, felder({{"PreisPo", 0.0}}));
    // Rate 10 % valid until 2010 without successor: no valid rate on the
    // document date.
    fx.mwst(30, 10, QDate(2001, 1, 1), QDate(2010, 12, 31));
    postenÄndern(halbpension, felder({{"IDSteuerschlüssel", 30}}));
    antworten.answer(plat::vbOK);
    bauen();
    ASSERT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Achtung!! Es wurde kein gültiger Steuersatz gefunden. Bitte überprüfen Sie "
                                         "die Einstellungen der Mehrwertsteuer.")});
    erwartePreis(zeile(2), 6, 18, 108, 10);
    EXPECT_EQ(zeile(3).BelegtVon, QString());
    erwartePreis(zeile(3), 0, 0, 0, 0);
}

TEST_F(DetailTest, StayItems)
{
    // The stay of reservation 6 billed as a stay item of three days, without
    // a text of its own and without a stored guest count.
    const qint32 übernachtung = fx.posten(6, felder({{"ArtikelPo", "Übernachtungen"},
                                                      {"MengePo", 3.0},
                                                      {"PreisPo", 95.0},
                                                      {"IDSteuerschlüssel", 20},
                                                      {"DatumPo", QDate(2026, 3, 15)},
                                                      {"DatumPoBis", QDate(2026, 3, 18)},
                                                      {"IST_Belegung", "Y"},
                                                      {"BemerkungPo", "nicht gedruckt"},
                                                      {"IDAdressePo", 3}}));
    belegungÄndern(6, felder({{"Frühstück", true}}));
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    fx.zeile(1, 0, übernachtung);
    bauen();
    ASSERT_EQ(arten(), QStringLiteral("UZINMO"));
    const DetailZeile &kopf = zeile(0);
    EXPECT_EQ(kopf.Artikel, QStringLiteral("Übernachtungen mit Frühstück"));
    EXPECT_EQ(kopf.AnzahlGäste, Q + LF + QStringLiteral("Gästezahl: 1") + Q);
    EXPECT_EQ(kopf.IstReservierung, QStringLiteral("UE"));
    EXPECT_EQ(kopf.ZimBemerkung, QString());
    EXPECT_EQ(kopf.GastNachname, QStringLiteral("Kuhn"));
    EXPECT_EQ(kopf.Zimmernummer, QStringLiteral("14"));
    const DetailZeile &z = zeile(1);
    EXPECT_EQ(z.Artikel, QString());
    EXPECT_EQ(z.IstReservierung, QStringLiteral("Y"));
    EXPECT_EQ(z.BelegtVon, QStringLiteral("15.03.2026"));
    EXPECT_EQ(z.PostenBemerkung, QString());
    erwartePreis(z, 3, 95, 285, 19);
    EXPECT_EQ(detail.Lauf.Anreisedatum, tag(15, 3, 2026));

    // With the block name on, the category joins the night text; the room
    // remark of a stay item needs exactly "Ja".
    raum(3, QStringLiteral("15"), QStringLiteral("Balkon"), QStringLiteral("Gruppe Meier"));
    belegungÄndern(6, felder({{"Zimmernummer", 3}}));
    strAktZimmerbemerkung = QStringLiteral("vielleicht");
    bauen();
    EXPECT_EQ(zeile(0).Artikel, QStringLiteral("\"Übernachtungen mit Frühstück") + LF + QStringLiteral("Gruppe Meier\""));
    EXPECT_EQ(zeile(0).Blockkategorie, QStringLiteral("Gruppe Meier"));
    EXPECT_EQ(zeile(0).ZimBemerkung, QString());
    strAktZimmerbemerkung = QStringLiteral("Ja");
    bauen();
    EXPECT_EQ(zeile(0).ZimBemerkung, QStringLiteral("\"Balkon\""));
}

TEST_F(DetailTest, RoomGroups)
{
    // An item line that changes the room names the room without the caption;
    // the same room again after another forms a group of its own.
    const qint32 minibar = fx.posten(6, felder({{"ArtikelPo", "Minibar"},
                                                 {"MengePo", 1.0},
                                                 {"PreisPo", 4.0},
                                                 {"IDSteuerschlüssel", 13}}));
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    fx.zeile(1, 5, 0);
    fx.zeile(1, 0, minibar);
    fx.zeile(1, 0, halbpension);
    bauen();
    ASSERT_EQ(arten(), QStringLiteral("UBWZWZWINMMGO"));
    EXPECT_EQ(zeile(2).Artikel, QStringLiteral("Summe für 12"));
    EXPECT_DOUBLE_EQ(zeile(2).Gesamtpreis, 238.5);
    EXPECT_EQ(zeile(4).Artikel, QStringLiteral("Summe für 14"));
    EXPECT_DOUBLE_EQ(zeile(4).Gesamtpreis, 4);
    EXPECT_EQ(zeile(6).Artikel, QStringLiteral("Summe für Zimmer 12"));
    EXPECT_DOUBLE_EQ(zeile(6).Gesamtpreis, 108);

    // One room without discount: no sum row; with a discount: one.
    fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten"));
    fx.zeile(1, 5, 0);
    fx.zeile(1, 0, halbpension);
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("UBZINMMGO"));
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Rabatt_Betrag = 10 WHERE ReNummer = 1"));
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("UBZWINREMMGO"));
    EXPECT_DOUBLE_EQ(zeile(3).Gesamtpreis, 346.5);
}

TEST_F(DetailTest, LinesWithoutDataAddNothing)
{
    // A deleted reservation, an item of a deleted reservation and an item
    // without tax-key row add no row, empty or not.
    const qint32 ohneSchlüssel = fx.posten(6, felder({{"ArtikelPo", "Sauna"},
                                                       {"MengePo", 1.0},
                                                       {"PreisPo", 8.0},
                                                       {"IDSteuerschlüssel", 99}}));
    fx.zeile(1, 0, ohneSchlüssel);
    fx.db().execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = 5"));
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("UBINMO"));
    EXPECT_EQ(zeile(0).Zimmernummer, QStringLiteral("14"));
    EXPECT_EQ(detail.Lauf.AnzahlReservierungen, 1);
    EXPECT_EQ(detail.Lauf.Anreisedatum, tag(15, 3, 2026));

    // A document without lines leaves one empty row, and no VAT row.
    fx.dokument(2, felder({{"DatumRe", QDate(2026, 3, 6)}}));
    bauen(2);
    EXPECT_EQ(arten(), QStringLiteral("-INO"));
    EXPECT_EQ(detail.Lauf.Anreisedatum, plat::zeroDate());
}

TEST_F(DetailTest, RoomCaptionWithoutPlanWindowAndDocumentDate)
{
    HauptfensterEntladen();
    fx.einfügen(QStringLiteral("tblParameter"), felder({{"Satz", "Beschriftungen"}, {"F2", "Raum"}}));
    bauen();
    EXPECT_EQ(zeile(0).ZimBemerkung, QStringLiteral("\"Raum 12 (Seeblick)\""));
    EXPECT_EQ(zeile(5).Artikel, QStringLiteral("Summe für Raum 12"));

    // The date of a missing document is today's.
    plat::FesteUhr uhr(QDate(2026, 12, 12));
    EXPECT_EQ(detail.DatumVonIDRechnung(77), QStringLiteral("12.12.2026"));
    EXPECT_EQ(detail.DatumVonIDRechnung(1), QStringLiteral("06.03.2026"));
}

TEST_F(DetailTest, AnEmptyPriceCountsAsNothing)
{
    // Reservations of older data and other programs' writes may carry no
    // price and no price per night: the body is built whole, with 0.
    belegungÄndern(5, felder({{"Preis", QVariant()}, {"PreisProNacht", QVariant()}}));
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("UBZZCWUBWINMMGO"));
    erwartePreis(zeile(1), 3, 0, 0, 19);
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_TRUE(detail.Erfolgreich());
}

TEST_F(DetailTest, AnErrorEndsTheRunAndKeepsItsRows)
{
    // A document without date: the run shows the error and ends.
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET DatumRe = NULL WHERE ReNummer = 1"));
    antworten.answer(plat::vbOK);
    bauen();
    EXPECT_EQ(arten(), QStringLiteral("-"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).title, QStringLiteral("Pension Seeblick"));
}

// --- Print options of the document being produced ----------------------------

class DruckoptionenTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        alleOptionen(QString());
        for (QString *o : {&strMitGästezahlA, &strBlockbezB, &strBlockbezR, &strKeine_MWSTA, &strKeine_MWSTB,
                           &strZahlungB, &strZahlungR, &strTextMitFrühstückA, &strTextMitFrühstückB,
                           &strTextMitFrühstückR, &strTextZimmerNummerA, &strDatumZusatzpostenR})
            o->clear();
    }
};

TEST_F(DruckoptionenTest, TheKindChoosesTheCopies)
{
    // Every in-memory value of kind X holds "X" + the option's name.
    strMitGästezahlA = QStringLiteral("A-Gäste");
    strBlockbezB = QStringLiteral("B-Block");
    strBlockbezR = QStringLiteral("R-Block");
    strKeine_MWSTA = QStringLiteral("A-MwSt");
    strKeine_MWSTB = QStringLiteral("B-MwSt");
    strZahlungB = QStringLiteral("B-Zahlung");
    strZahlungR = QStringLiteral("R-Zahlung");
    strTextMitFrühstückA = QStringLiteral("A-Essen");
    strTextMitFrühstückB = QStringLiteral("B-Essen");
    strTextMitFrühstückR = QStringLiteral("R-Essen");
    strTextZimmerNummerA = QStringLiteral("A-Nummer");
    strDatumZusatzpostenR = QStringLiteral("R-Datum");

    DruckoptionenÜbernehmen(QStringLiteral("A"), false);
    EXPECT_EQ(strAktMitGästezahl, QStringLiteral("A-Gäste"));
    EXPECT_EQ(strAktBlockbez, QStringLiteral("Nein"));
    EXPECT_EQ(strAktZahlung, QStringLiteral("Nein"));
    EXPECT_EQ(strAktKeine_MWST, QStringLiteral("A-MwSt"));
    EXPECT_EQ(strAktTextMitFrühstück, QStringLiteral("A-Essen"));
    EXPECT_EQ(strAktTextZimmerNummer, QStringLiteral("A-Nummer"));

    DruckoptionenÜbernehmen(QStringLiteral("B"), false);
    EXPECT_EQ(strAktBlockbez, QStringLiteral("B-Block"));
    EXPECT_EQ(strAktZahlung, QStringLiteral("B-Zahlung"));
    EXPECT_EQ(strAktKeine_MWST, QStringLiteral("B-MwSt"));
    EXPECT_EQ(strAktTextMitFrühstück, QStringLiteral("B-Essen"));

    // Every other letter, a small "a" included, is an invoice.
    for (const char *art : {"R", "a", ""}) {
        strAktKeine_MWST = QStringLiteral("Ja");
        DruckoptionenÜbernehmen(QString::fromUtf8(art), false);
        EXPECT_EQ(strAktBlockbez, QStringLiteral("R-Block")) << art;
        EXPECT_EQ(strAktZahlung, QStringLiteral("R-Zahlung"));
        EXPECT_EQ(strAktKeine_MWST, QString());
        EXPECT_EQ(strAktDatumZusatzposten, QStringLiteral("R-Datum"));
        EXPECT_EQ(strAktTextMitFrühstück, QStringLiteral("R-Essen"));
    }

    for (const char *art : {"A", "B", "R"}) {
        DruckoptionenÜbernehmen(QString::fromUtf8(art), true);
        EXPECT_EQ(strAktTextMitFrühstück, QStringLiteral("Nein")) << art;
    }
}

TEST_F(DetailTest, TheNightWordsOfTheSettingsNameReservationLinesOnly)
{
    strTextÜbernachtung = QStringLiteral("Seminartag");
    strTextÜbernachtungMZ = QStringLiteral("Seminartage");
    const qint32 übernachtung = fx.posten(6, felder({{"ArtikelPo", "Übernachtungen"},
                                                      {"MengePo", 2.0},
                                                      {"PreisPo", 95.0},
                                                      {"IDSteuerschlüssel", 20},
                                                      {"DatumPo", QDate(2026, 3, 15)},
                                                      {"DatumPoBis", QDate(2026, 3, 17)},
                                                      {"IST_Belegung", "Y"}}));
    fx.zeile(1, 0, übernachtung);
    belegungÄndern(6, felder({{"AnzahlÜbernachtungen", 1}}));
    bauen();
    EXPECT_EQ(zeile(0).Artikel, QStringLiteral("Seminartage mit Halbpension"));
    EXPECT_EQ(zeile(6).Artikel, QStringLiteral("Seminartag "));
    EXPECT_EQ(zeile(8).Zeilenart, QStringLiteral("U"));
    EXPECT_EQ(zeile(8).Artikel, QStringLiteral("Übernachtungen "));
}
