// The shared address data preparation, on a file holding the address tables.
#include "common/clsdatenaufbereitung.h"
#include "platform/core/error.h"
#include "tests/updater/updater_support.h"

#include <QGuiApplication>

using namespace updatertest;
using plat::db::Database;

namespace {

class Datenaufbereitung : public ::testing::Test {
protected:
    Datenaufbereitung()
        : db(dateiMitTabellen(env.file(QStringLiteral("Adressen.mdb")),
                              {QStringLiteral("Address"), QStringLiteral("tbAdress_zu_Adress"),
                               QStringLiteral("tbAdresskategorie"), QStringLiteral("tbAdress_zu_Adresskategorie"),
                               QStringLiteral("tbAnreden"), QStringLiteral("tbAdress_zu_Ergebnis"),
                               QStringLiteral("tbAnsprechpartner")}))
    {
    }

    // An address with the given values ("Feld" -> value).
    void adresse(int id, const QVariantMap &werte = {})
    {
        QStringList felder{QStringLiteral("ID")};
        QStringList marken{QStringLiteral("?")};
        QVariantList params{id};
        for (auto it = werte.begin(); it != werte.end(); ++it) {
            felder << it.key();
            marken << QStringLiteral("?");
            params << it.value();
        }
        db.execute(QStringLiteral("INSERT INTO Address (%1) VALUES (%2)").arg(felder.join(','), marken.join(',')),
                   params);
    }
    void kategorie(int id, const QString &name, const QString &bemerkung = QStringLiteral("eigene"))
    {
        db.execute(QStringLiteral("INSERT INTO tbAdresskategorie (IDAdresskategorie, AdressKatName, "
                                  "AdressKatBemerkung) VALUES (?, ?, ?)"),
                   {id, name, bemerkung});
    }
    void anrede(int id, const QString &text)
    {
        db.execute(QStringLiteral("INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (?, ?)"), {id, text});
    }

    // The preparation as the updater runs it.
    void wieFeltrix()
    {
        clsDatenaufbereitung a(db);
        a.ÜberAdresseLöschen();
        a.AdressZuAdressFüllen();
        a.VorhandeneKategorienEinrichten();
        a.VorhandeneAnredenEinrichten();
    }

    QStringList alleTabellen()
    {
        QStringList text;
        for (const char *t : {"Address", "tbAdress_zu_Adress", "tbAdresskategorie", "tbAdress_zu_Adresskategorie",
                              "tbAnreden", "tbAdress_zu_Ergebnis", "tbAnsprechpartner"}) {
            QStringList r = zeilen(db, QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            r.sort();
            text << QLatin1String(t) << r;
        }
        return text;
    }

    testsupport::TestEnvironment env;
    Database db;
};

const QString kVon1 = QStringLiteral("BenutztVon1");

TEST_F(Datenaufbereitung, WieFeltrixSieAusfuehrt_UebertraegtVerweiseKategorienUndAnreden)
{
    anrede(1, QStringLiteral("*"));
    anrede(2, QStringLiteral("HERR"));
    kategorie(1, QStringLiteral("VOVIZU"));
    adresse(1, {{QStringLiteral("Anrede"), QStringLiteral("Herr")},
                {kVon1, QStringLiteral("Stavenor")},
                {QStringLiteral("Herkunft1"), QStringLiteral("Stavenor")}});
    adresse(2, {{QStringLiteral("IDÜberAdresse"), 1},
                {QStringLiteral("Anrede"), QStringLiteral("herr")},
                {QStringLiteral("BenutztVon2"), QStringLiteral("Vovizu")}});
    adresse(3, {{QStringLiteral("IDÜberAdresse"), 3}});  // itself
    adresse(4, {{QStringLiteral("IDÜberAdresse"), 99}}); // parent deleted
    adresse(5, {{QStringLiteral("IDÜberAdresse"), 1}});  // pair already there
    db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adress (IDAdresseOber, idAdresseUnter) VALUES (1, 5)"));
    adresse(6, {{QStringLiteral("LastName"), QStringLiteral("O'Brien")},
                {QStringLiteral("Anrede"), QStringLiteral("Frau")},
                {QStringLiteral("BenutztVon3"), QStringLiteral("Pension O'Brien")}});
    adresse(7, {{QStringLiteral("Anrede"), QStringLiteral("*")}, {kVon1, QStringLiteral("stavenor")}});
    adresse(8, {{QStringLiteral("Herkunft2"), QStringLiteral("NurHerkunft")}});

    wieFeltrix();

    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT ID FROM Address WHERE IDÜberAdresse IS NOT NULL")), QStringList());
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT IDAdresseOber, idAdresseUnter FROM tbAdress_zu_Adress "
                                        "ORDER BY idAdresseUnter")),
              (QStringList{"1|2", "1|5"}));
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT AdressKatName, AdressKatBemerkung FROM tbAdresskategorie "
                                        "ORDER BY IDAdresskategorie")),
              (QStringList{"VOVIZU|eigene", "Pension O'Brien|importiert", "Stavenor|importiert"}));
    EXPECT_EQ(anzahl(db, QStringLiteral("tbAdress_zu_Adresskategorie")), 0) << "a run of the updater links no address";
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT IDAnrede, Anrede FROM tbAnreden ORDER BY IDAnrede")),
              (QStringList{"1|*", "2|HERR", "3|Frau"}));
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT ID, IDAnrede, Anrede FROM Address ORDER BY ID")),
              (QStringList{"1|2|Herr", "2|2|herr", "3|-|-", "4|-|-", "5|-|-", "6|3|Frau", "7|1|*", "8|-|-"}))
        << "each salutation keeps its text beside its key";

    const QStringList nachErstemLauf = alleTabellen();
    wieFeltrix();
    EXPECT_EQ(alleTabellen(), nachErstemLauf);
}

TEST_F(Datenaufbereitung, TexteMitAnfuehrungszeichenOderMusterzeichenTreffenNurSichSelbst)
{
    // Each address carries one text as salutation and as usage mark; the
    // last two are what the pattern texts would match as patterns.
    const QStringList texte{QStringLiteral("*"), QStringLiteral("%"), QStringLiteral("?"),
                            QStringLiteral("#"), QStringLiteral("["), QStringLiteral("_"),
                            QStringLiteral("O'Brien"), QStringLiteral("Ma[rk]e"), QStringLiteral("9"),
                            QStringLiteral("Marke")};
    for (int i = 0; i < texte.size(); ++i)
        adresse(i + 1, {{QStringLiteral("Anrede"), texte[i]}, {kVon1, texte[i]}});

    clsDatenaufbereitung a(db);
    a.VorhandeneKategorienEinrichten();
    a.VorhandeneAnredenEinrichten();
    a.UpdateKategorien();

    QStringList erwartet;
    for (int i = 0; i < texte.size(); ++i)
        erwartet << QStringLiteral("%1|%2|%2").arg(i + 1).arg(texte[i]);
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT Address.ID, tbAnreden.Anrede, k.AdressKatName "
                                        "FROM ((Address LEFT JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede) "
                                        "LEFT JOIN tbAdress_zu_Adresskategorie z ON Address.ID = z.IDAdresse) "
                                        "LEFT JOIN tbAdresskategorie k ON z.IDAdressKategorie = k.IDAdresskategorie "
                                        "ORDER BY Address.ID")),
              erwartet);
    // The empty list got the reservation dialog's four entries first.
    EXPECT_EQ(anzahl(db, QStringLiteral("tbAnreden")), texte.size() + StandardAnreden().size());
    EXPECT_EQ(anzahl(db, QStringLiteral("tbAdresskategorie")), texte.size());
}

TEST_F(Datenaufbereitung, UpdateKategorien_VerknuepftJedeAdresseEinmalMitDerErstenKategorieIhresNamens)
{
    kategorie(1, QStringLiteral("Stavenor"));
    kategorie(2, QStringLiteral("stavenor")); // same name: handled second, gets no links
    kategorie(3, QStringLiteral("NurHerkunft"));
    kategorie(4, QStringLiteral("Leer"));
    adresse(1, {{kVon1, QStringLiteral("Stavenor")}, {QStringLiteral("Herkunft1"), QStringLiteral("STAVENOR")}});
    adresse(2, {{QStringLiteral("Herkunft5"), QStringLiteral("NurHerkunft")}});
    adresse(3, {{QStringLiteral("BenutztVon4"), QStringLiteral("Stavenor")}});
    // Linked to a category of the name under another ID already.
    db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (3, 2)"));

    clsDatenaufbereitung a(db);
    a.UpdateKategorien();
    const QString links = QStringLiteral("SELECT IDAdresse, IDAdressKategorie FROM tbAdress_zu_Adresskategorie "
                                         "ORDER BY IDAdresse, IDAdressKategorie");
    EXPECT_EQ(zeilen(db, links), (QStringList{"1|1", "2|3", "3|2"}));

    a.UpdateKategorien();
    EXPECT_EQ(zeilen(db, links), (QStringList{"1|1", "2|3", "3|2"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone afterwards";
}

TEST_F(Datenaufbereitung, WaisenDerDreiVerweistabellenWerdenGeloescht)
{
    adresse(1);
    for (const char *tabelle : {"tbAdress_zu_Adresskategorie", "tbAdress_zu_Ergebnis", "tbAnsprechpartner"})
        for (const QVariant &id : {QVariant(1), QVariant(2), QVariant()})
            db.execute(QStringLiteral("INSERT INTO %1 (IDAdresse) VALUES (?)").arg(QLatin1String(tabelle)), {id});

    clsDatenaufbereitung a(db);
    a.NichtVorhandeneKategorienZuordnungLöschen();
    a.NichtVorhandeneAuswahlZuordnungLöschen();
    a.NichtVorhandeneAnsprechpartnerZuordnungLöschen();

    for (const char *tabelle : {"tbAdress_zu_Adresskategorie", "tbAdress_zu_Ergebnis", "tbAnsprechpartner"})
        EXPECT_EQ(zeilen(db, QStringLiteral("SELECT IDAdresse FROM ") + QLatin1String(tabelle)), QStringList{"1"})
            << tabelle;
}

// The house's data as a backup holds it: salutation texts without keys and
// no salutation list. The update keeps the texts the documents greet with,
// gives each its key, and the list holds what the reservation dialog offered
// before (its own four entries) and every text in use; a key without its text
// gets the text back.
TEST_F(Datenaufbereitung, AnredenBleibenPaareUndDieListeVerliertKeinenEintrag)
{
    adresse(1, {{QStringLiteral("Anrede"), QStringLiteral("Herr")}, {QStringLiteral("LastName"), QStringLiteral("Hansen")}});
    adresse(2, {{QStringLiteral("Anrede"), QStringLiteral("Frau")}});
    adresse(3, {{QStringLiteral("Anrede"), QStringLiteral("Dr.")}});
    adresse(4);

    wieFeltrix();

    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT Anrede FROM tbAnreden ORDER BY Anrede")),
              (QStringList{"Dr.", "Familie", "Firma", "Frau", "Herr"}));
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT a.ID, a.Anrede, t.Anrede FROM Address AS a LEFT JOIN tbAnreden AS t "
                                        "ON a.IDAnrede = t.IDAnrede ORDER BY a.ID")),
              (QStringList{"1|Herr|Herr", "2|Frau|Frau", "3|Dr.|Dr.", "4|-|-"}));

    // Data an earlier update left with keys only.
    db.execute(QStringLiteral("UPDATE Address SET Anrede = NULL WHERE ID = 1"));
    db.execute(QStringLiteral("UPDATE Address SET Anrede = '' WHERE ID = 2"));
    const QStringList vorher = zeilen(db, QStringLiteral("SELECT IDAnrede FROM Address ORDER BY ID"));
    wieFeltrix();
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT ID, Anrede FROM Address ORDER BY ID")),
              (QStringList{"1|Herr", "2|Frau", "3|Dr.", "4|-"}));
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT IDAnrede FROM Address ORDER BY ID")), vorher);
    EXPECT_EQ(anzahl(db, QStringLiteral("tbAnreden")), 5);
}

TEST_F(Datenaufbereitung, UpdateAnredenOhneAnredenAendertNichts)
{
    adresse(1, {{QStringLiteral("Anrede"), QStringLiteral("Herr")}, {QStringLiteral("IDAnrede"), 5}});
    clsDatenaufbereitung(db).UpdateAnreden();
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT IDAnrede, Anrede FROM Address")), QStringList{"5|Herr"});
}

TEST_F(Datenaufbereitung, FehlerErreichenDenAufrufer)
{
    // The category table takes no empty name.
    adresse(1, {{kVon1, QString(QLatin1String(""))}});
    EXPECT_THROW(clsDatenaufbereitung(db).VorhandeneKategorienEinrichten(), plat::VbError);

    Database ohne = dateiMitTabellen(env.file(QStringLiteral("NurAdressen.mdb")), {QStringLiteral("Address")});
    EXPECT_THROW(clsDatenaufbereitung(ohne).NichtVorhandeneAnsprechpartnerZuordnungLöschen(), plat::VbError);
}

} // namespace
