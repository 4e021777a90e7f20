// The meal frames in the window: the board type from the three boxes, the
// article list with the standard article first, the article window and the
// refresh with the article of the stored meal items.
#include "main/masterdata/frmartikel.h"
#include "main/masterdata/stammdatenwerte.h"
#include "main/reservation/reservierungsrahmen.h"
#include "tests/reservation/reservierung_support.h"

#include <QAbstractButton>

using namespace stavenor;
using namespace restest;

namespace {

class Verpflegung : public ReservierungTest {
protected:
    void SetUp() override
    {
        ReservierungTest::SetUp();
        // A second breakfast article whose name sorts before the standard's.
        sql("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, Preis, MWST_SL, istVerpflegung, IstStandard) "
            "VALUES (904, 'Ahorn-Frühstück', 11, 1, 1, 0), (905, 'Getränk', 3, 1, 0, 0)");
    }
    void TearDown() override
    {
        frmArtikel::WährendOffen() = nullptr;
        ArtikelID = 0;
        ReservierungTest::TearDown();
    }

    // A new reservation with no meal box ticked.
    ReservierungsFenster *ohneVerpflegung()
    {
        FrühstückVorgabe = MittagVorgabe = AbendVorgabe = 0;
        return neu(QDate(2010, 5, 3), QDate(2010, 5, 5));
    }
    static void klick(ReservierungsFenster *f, const char *box)
    {
        qobject_cast<QAbstractButton *>(s(f, box))->click();
    }
    static QStringList liste(ReservierungsFenster *f)
    {
        auto *kombi = qobject_cast<QComboBox *>(s(f, "cboArtikel"));
        QStringList einträge;
        for (int i = 0; i < kombi->count(); ++i)
            einträge << kombi->itemText(i);
        return einträge;
    }
    static QString gewählt(ReservierungsFenster *f) { return qobject_cast<QComboBox *>(s(f, "cboArtikel"))->currentText(); }
};

} // namespace

TEST_F(Verpflegung, BoxenBestimmenDieVerpflegungsart)
{
    ReservierungsFenster *f = ohneVerpflegung();
    EXPECT_TRUE(liste(f).isEmpty());
    klick(f, "chFrühstück");
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Ahorn-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Frühstück");
    EXPECT_EQ(f->Verpflegung().GewählterArtikel(), 901);
    EXPECT_EQ(f->Verpflegung().VerpflegungArtikelIDs(), (QList<qint32>{901, 904}));
    EXPECT_EQ(text(f, "Änderung"), "Ja");

    klick(f, "chAbend");
    EXPECT_EQ(liste(f), QStringList{"Halbpension"});
    klick(f, "chAbend");
    // Breakfast and lunch: ticking lunch last gives breakfast.
    klick(f, "chMittag");
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Ahorn-Frühstück"}));
    // Ticking breakfast last gives half board.
    klick(f, "chFrühstück");
    klick(f, "chFrühstück");
    EXPECT_EQ(liste(f), QStringList{"Halbpension"});
    klick(f, "chAbend");
    EXPECT_EQ(liste(f), QStringList{"Vollpension"});
    klick(f, "chAbend");
    // Unticking breakfast while lunch stays ticked leaves the list.
    const QStringList vorher = liste(f);
    klick(f, "chFrühstück");
    EXPECT_EQ(liste(f), vorher);
    klick(f, "chMittag");
    EXPECT_TRUE(liste(f).isEmpty());
    EXPECT_EQ(f->Verpflegung().GewählterArtikel(), 0);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Verpflegung, OhneArtikelWirdGemeldet)
{
    sql("DELETE FROM tbArtKategorie WHERE istVerpflegung = 1");
    ReservierungsFenster *f = ohneVerpflegung();
    antworten.answer(plat::vbOK);
    klick(f, "chFrühstück");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              "Bitte legen Sie in den Artikeldaten einen Artikel Frühstück als Standard an.");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
    EXPECT_TRUE(liste(f).isEmpty());

    sql("DELETE FROM tbArtKategorie");
    const char *texte[] = {"Bitte legen Sie in den Artikeldaten einen Artikel Halbpension als Standard an.",
                           "Bitte legen Sie in den Artikeldaten einen Artikel Vollpension als Standard an.",
                           "Bitte legen Sie in den Artikeldaten Daten für die Verpflegung an."};
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    klick(f, "chAbend");
    klick(f, "chMittag");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRefresh")));
    ASSERT_EQ(antworten.messages().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(antworten.messages()[i].text, texte[i]);
}

TEST_F(Verpflegung, NeuLesenZeigtAlleUndWaehltDenGespeichertenArtikel)
{
    Zeile z;
    speichern(z);
    sql("UPDATE tblBelegung SET Frühstück = -1 WHERE ID = 1");
    sql("INSERT INTO tbRePosten (IDRePosten, IDBelegung, IstVerpflegung, IDArtikel) VALUES (1, 1, 2, 902)");
    ReservierungsFenster *f = öffnen(1);
    // Opening lists the breakfast articles: the stored article is of another
    // board type, so every meal article is listed with it selected.
    EXPECT_EQ(gewählt(f), "Halbpension");
    frmReservierung::Instanz().Schließen();

    sql("UPDATE tbRePosten SET IDArtikel = 904");
    f = öffnen(1);
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Ahorn-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Ahorn-Frühstück");
    EXPECT_EQ(text(f, "Änderung"), "Nein");

    sql("UPDATE tbRePosten SET IDArtikel = 902");
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdRefresh")));
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Halbpension", "Vollpension", "Ahorn-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Halbpension");
    EXPECT_EQ(f->Verpflegung().GewählterArtikel(), 902);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Verpflegung, NeueReservierungNimmtDieVorgabeboxen)
{
    // Breakfast and lunch as defaults give breakfast at the opening.
    FrühstückVorgabe = MittagVorgabe = 1;
    AbendVorgabe = 0;
    ReservierungsFenster *f = neu(QDate(2010, 5, 3), QDate(2010, 5, 5));
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Ahorn-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Frühstück");
    EXPECT_EQ(text(f, "Änderung"), "Nein");
}

TEST_F(Verpflegung, ArtikelfensterBehaeltDieWahl)
{
    ReservierungsFenster *f = ohneVerpflegung();
    klick(f, "chFrühstück");
    plat::setListIndex(qobject_cast<QComboBox *>(s(f, "cboArtikel")), 1);
    QList<qint32> geöffnetAuf;
    frmArtikel::WährendOffen() = [&](frmArtikel &) {
        geöffnetAuf << ArtikelID;
        sql("INSERT INTO tbArtKategorie (IDArtKategorie, ArtKategorie, istVerpflegung, IstStandard) "
            "VALUES (906, 'Bio-Frühstück', 1, 0)");
    };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdDelete")));
    EXPECT_EQ(geöffnetAuf, QList<qint32>{904});
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Ahorn-Frühstück", "Bio-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Ahorn-Frühstück");

    // An article that no longer is a meal article leaves the standard one.
    frmArtikel::WährendOffen() = [](frmArtikel &) {
        sql("UPDATE tbArtKategorie SET istVerpflegung = 0 WHERE IDArtKategorie = 904");
    };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdDelete")));
    EXPECT_EQ(liste(f), (QStringList{"Frühstück", "Bio-Frühstück"}));
    EXPECT_EQ(gewählt(f), "Frühstück");

    // Without an article chosen the window still opens, and the empty list
    // stays empty.
    klick(f, "chFrühstück");
    frmArtikel::WährendOffen() = [&](frmArtikel &) { geöffnetAuf << ArtikelID; };
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdDelete")));
    EXPECT_EQ(geöffnetAuf.size(), 2);
    EXPECT_TRUE(liste(f).isEmpty());
    EXPECT_TRUE(antworten.records().isEmpty());
}
