// The article record, loaded by an article's name, and the article list.
#include "tests/lookups/lookups_support.h"

#include "main/startup/artikelliste.h"
#include "main/startup/clsartikel.h"

using namespace stavenor;

namespace {

class ArtikelTest : public lookuptest::LookupTest {
protected:
    void artikel(const QString &name, const QVariant &id, const QVariant &preis, const QVariant &bemerkung,
                 const QVariant &mwst, const QVariant &keinDatum, const QVariant &verpflegung)
    {
        sql(QStringLiteral("INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, Bem_ArtKategorie, "
                           "MWST_SL, KeinDatum, istVerpflegung) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {name, id, preis, bemerkung, mwst, keinDatum, verpflegung});
    }
};

TEST_F(ArtikelTest, WerteDerZeileOderLeer)
{
    const QVariant null;
    artikel(QStringLiteral("Vollpension"), 21, 32.5, QStringLiteral("pro Person"), 2, true, 3);
    artikel(QStringLiteral("Frühstück"), 22, 9.5, null, null, false, 0);
    artikel(QStringLiteral("Sauna"), 23, null, QStringLiteral("60 Minuten"), 1, true, null);
    artikel(QStringLiteral("Omas 'Hausmacher' Kuchen"), 24, 3.2, QStringLiteral("Stück"), 1, false, 1);

    struct Fall {
        const char *name;
        double preis;
        const char *bemerkung;
        short mwst;
        bool keinDatum;
        bool verpflegung;
        qint32 id;
    };
    const Fall faelle[] = {
        {"Vollpension", 32.5, "pro Person", 2, true, true, 21},
        {"Frühstück", 9.5, "", 0, false, false, 22},
        {"Sauna", 0, "60 Minuten", 1, true, false, 23}, // an empty price, the rest of the row taken over
        {"Omas 'Hausmacher' Kuchen", 3.2, "Stück", 1, false, true, 24},
        {"Minibar", 0, "", 0, false, false, 0},
    };
    // One object loaded one after the other: nothing of the article before stays.
    clsArtikel a;
    for (const Fall &f : faelle) {
        a.Preis_Bemerkung_emitteln(QString::fromUtf8(f.name));
        EXPECT_EQ(a.dblPreis, f.preis) << f.name;
        EXPECT_EQ(a.Art_Bem, QString::fromUtf8(f.bemerkung)) << f.name;
        EXPECT_EQ(a.Art_Bez, QString::fromUtf8(f.name));
        EXPECT_EQ(a.MWST_SL, f.mwst) << f.name;
        EXPECT_EQ(a.Kein_Datum, f.keinDatum) << f.name;
        EXPECT_EQ(a.IstVerpflegung, f.verpflegung) << f.name;
        EXPECT_EQ(a.idArtikel, f.id) << f.name;
    }
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(ArtikelTest, OhneSchluesselBleibtDerAlteName)
{
    artikel(QStringLiteral("Parkplatz"), 31, 6, QStringLiteral("pro Tag"), 2, true, 0);
    sql(QStringLiteral("UPDATE tbArtKategorie SET IDArtKategorie = NULL"));
    clsArtikel a;
    a.Preis_Bemerkung_emitteln(QStringLiteral("Minibar"));
    a.idArtikel = 5;
    try {
        a.Preis_Bemerkung_emitteln(QStringLiteral("Parkplatz"));
        FAIL() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::InvalidUseOfNull);
    }
    EXPECT_EQ(a.dblPreis, 6.0);
    EXPECT_EQ(a.Art_Bem, QStringLiteral("pro Tag"));
    EXPECT_EQ(a.MWST_SL, 2);
    EXPECT_TRUE(a.Kein_Datum);
    EXPECT_EQ(a.idArtikel, 5);
    EXPECT_EQ(a.Art_Bez, QStringLiteral("Minibar"));
}

TEST_F(ArtikelTest, ListeInDeutscherNamensfolge)
{
    const QVariant null;
    artikel(QStringLiteral("Zimmerservice"), 1, 15, null, 2, false, 0);
    artikel(QStringLiteral("Äpfel"), 2, 2, null, 1, false, 0);
    artikel(QStringLiteral("Frühstück"), 3, 9.5, null, 1, false, 1);
    artikel(QStringLiteral("Omas 'Hausmacher' Kuchen"), 4, 3.2, QStringLiteral("Stück"), 1, false, 0);
    ArtikelListeEinlesen();
    EXPECT_TRUE(meldungen().isEmpty());
    QStringList namen;
    for (const clsArtikel &a : ArtikelListe)
        namen << a.Art_Bez;
    EXPECT_EQ(namen, (QStringList{"Äpfel", "Frühstück", "Omas 'Hausmacher' Kuchen", "Zimmerservice"}));
    ASSERT_EQ(ArtikelListe.size(), 4);
    EXPECT_EQ(ArtikelListe[2].dblPreis, 3.2);
    EXPECT_EQ(ArtikelListe[2].Art_Bem, QStringLiteral("Stück"));
    EXPECT_EQ(ArtikelListe[2].idArtikel, 4);

    sql(QStringLiteral("DELETE FROM tbArtKategorie"));
    ArtikelListeEinlesen();
    ASSERT_EQ(ArtikelListe.size(), 1);
    EXPECT_EQ(ArtikelListe[0].Art_Bez, QString());
    EXPECT_EQ(ArtikelListe[0].idArtikel, 0);
    EXPECT_EQ(ArtikelListe[0].dblPreis, 0.0);
}

TEST_F(ArtikelTest, FehlerBeendetDieListeDort)
{
    const QVariant null;
    artikel(QStringLiteral("Bademantel"), 1, 4, null, 1, false, 0);
    artikel(QStringLiteral("Fahrrad"), 2, 8, null, 1, false, 0);
    artikel(QStringLiteral("Sauna"), 3, 12, null, 1, false, 0);
    sql(QStringLiteral("UPDATE tbArtKategorie SET IDArtKategorie = NULL WHERE ArtKategorie = 'Fahrrad'"));
    antworten.answer(plat::vbOK);
    ArtikelListeEinlesen();
    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].title, lookuptest::kTitel);
    EXPECT_EQ(boxen[0].icon, plat::Icon::Information);
    antworten.clear();
    ASSERT_EQ(ArtikelListe.size(), 2);
    EXPECT_EQ(ArtikelListe[0].Art_Bez, QStringLiteral("Bademantel"));
    EXPECT_EQ(ArtikelListe[1].Art_Bez, QString()); // the failing article keeps no name
    EXPECT_EQ(ArtikelListe[1].dblPreis, 8.0);
}

} // namespace
