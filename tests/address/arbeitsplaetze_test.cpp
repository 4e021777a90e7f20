// Two workstations on the same addresses: a second process saves, loads,
// deletes and links while this one does, and neither loses the other's
// input.
#include "tests/address/adresstest.h"

#include <QProcess>

#include <memory>
#include <vector>

using namespace adresstest;

namespace {

class Arbeitsplaetze : public AdressTest {
protected:
    QString helfer() const { return testsupport::testBinFolder() + QStringLiteral("/adresshelper"); }

    std::unique_ptr<QProcess> starten(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        p->start(helfer(), QStringList{args.first(), env.file(data::kLokal), plat::db::passwordConnect()}
                               + args.mid(1));
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // Waits for the helper and returns its output.
    QByteArray fertig(QProcess &p)
    {
        EXPECT_TRUE(p.waitForFinished(300000));
        return p.readAllStandardOutput();
    }
    QByteArray ausfuehren(const QStringList &args) { return fertig(*starten(args)); }
};

TEST_F(Arbeitsplaetze, GleichzeitigeAenderungenAndererSpalten)
{
    struct Fall {
        const char *name;
        QStringList anderer; // the other workstation's run, after this window loaded
        const char *spalte;  // this window's change ("" for none)
        const char *wert;
        QVariantMap danach;
        bool nichtGeschrieben;
    };
    const Fall faelle[] = {
        {"andere Spalten: beide bleiben", {"gast", "", "Phone", "0711 1"}, "txtHandy", "0171 2",
         {{"Phone", "0711 1"}, {"Handy", "0171 2"}}, false},
        {"dieselbe Spalte: die spätere gewinnt", {"gast", "", "City", "Ulm"}, "txtOrt", "Neu-Ulm",
         {{"City", "Neu-Ulm"}}, false},
        {"nichts geändert: die Zeile bleibt", {"gast", "", "City", "Ulm"}, "", "", {{"City", "Ulm"}}, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int id = adresse({{"LastName", "Huber"}, {"City", "Augsburg"}, {"AdressNr", "5"}});
        daten->FelderFüllen(*fenster, id);
        QStringList args = f.anderer;
        args[1] = QString::number(id);
        EXPECT_EQ(ausfuehren(args), QByteArray("done\n"));
        if (*f.spalte)
            fenster->TextSetzen(QString::fromUtf8(f.spalte), QString::fromUtf8(f.wert));
        speichern();
        for (auto it = f.danach.begin(); it != f.danach.end(); ++it)
            EXPECT_EQ(spalte(id, it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(spalte(id, "WerGeändert"), f.nichtGeschrieben ? QStringLiteral("Rezeption") : kBenutzer);
    }
}

TEST_F(Arbeitsplaetze, GeloeschteAdresseWirdNichtGespeichert)
{
    const int id = adresse({{"LastName", "Huber"}, {"City", "Augsburg"}});
    daten->FelderFüllen(*fenster, id);
    EXPECT_EQ(ausfuehren({"loeschen", QString::number(id)}), QByteArray("done\n"));
    fenster->TextSetzen("txtOrt", "Ulm");
    try {
        speichern();
        ADD_FAILURE() << "gespeichert";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Kein aktueller Datensatz."));
    }
    EXPECT_EQ(anzahl("Address"), 0);
}

TEST_F(Arbeitsplaetze, NeueAdressenBekommenIhreEigeneNummer)
{
    auto a = starten({"neu", "200"});
    auto b = starten({"neu", "200"});
    EXPECT_EQ(fertig(*a), QByteArray("done\n"));
    EXPECT_EQ(fertig(*b), QByteArray("done\n"));
    EXPECT_EQ(anzahl("Address"), 400);
    EXPECT_EQ(wert("SELECT count(*) FROM Address WHERE AdressNr = CAST(ID AS TEXT)"), 400);
}

TEST_F(Arbeitsplaetze, GleichzeitigNeueAnredenUndLaender)
{
    // Each workstation loads 20 addresses; the salutation texts are the same
    // on both sides, the country texts differ.
    constexpr int kAnzahl = 20;
    int erste[2] = {0, 0};
    for (int seite = 0; seite < 2; ++seite)
        for (int i = 0; i < kAnzahl; ++i) {
            const int id = adresse({{"LastName", "X"}, {"Anrede", QStringLiteral("Titel %1").arg(i)},
                                    {"Country", QStringLiteral("Land %1-%2").arg(seite).arg(i)}});
            if (i == 0)
                erste[seite] = id;
        }
    auto a = starten({"laden", QString::number(erste[0]), QString::number(kAnzahl)});
    auto b = starten({"laden", QString::number(erste[1]), QString::number(kAnzahl)});
    EXPECT_EQ(fertig(*a), QByteArray("done\n"));
    EXPECT_EQ(fertig(*b), QByteArray("done\n"));
    EXPECT_EQ(wert("SELECT count(*) FROM tbAnreden WHERE Anrede LIKE 'Titel %'"), kAnzahl);
    EXPECT_EQ(wert("SELECT count(*) FROM tbLänder WHERE Länder LIKE 'Land %'"), 2 * kAnzahl);
    EXPECT_EQ(wert("SELECT count(DISTINCT LänderSchlüssel) FROM tbLänder"), anzahl("tbLänder"));
    EXPECT_EQ(wert("SELECT count(*) FROM Address WHERE IDLand IS NULL"), 0);
    // A salutation found in the list is only chosen; the one that added it
    // stored its key.
    EXPECT_EQ(wert("SELECT count(DISTINCT Anrede) FROM Address WHERE IDAnrede IS NOT NULL"), kAnzahl);
}

TEST_F(Arbeitsplaetze, LoeschenWartetAufEineNeueReservierung)
{
    const int id = adresse();
    auto p = starten({"reservieren", QString::number(id), "1500"});
    QByteArray gesehen;
    while (!gesehen.contains("ready\n") && p->waitForReadyRead(60000))
        gesehen += p->readAllStandardOutput();
    ASSERT_TRUE(gesehen.contains("ready\n")) << gesehen.toStdString();
    // The other transaction holds the write lock: the deletion waits for it,
    // then sees the reservation and refuses.
    EXPECT_FALSE(daten->AdresseLöschen(id));
    EXPECT_TRUE(daten->AdressVorhanden(id));
    EXPECT_TRUE(fertig(*p).contains("done\n"));
    EXPECT_EQ(wert("SELECT count(*) FROM tblBelegung WHERE GastID = ?", {id}), 1);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Arbeitsplaetze, ZuordnungZweimalGleichzeitig)
{
    // 30 Christmases, 3,000 addresses with two reservations each around
    // them, and the same assignment started twice at once.
    db.beginTrans();
    for (int j = 0; j < 30; ++j)
        sql("INSERT INTO tbFeiertage (FTBezeichnung, FTDatum) VALUES ('Weihnachten', ?)", {QDate(1996 + j, 12, 24)});
    for (int i = 1; i <= 3000; ++i) {
        sql("INSERT INTO Address (ID, LastName) VALUES (?, 'Gast')", {i});
        for (int k = 0; k < 2; ++k)
            sql("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, IDAdressRechnung, Belegungsart, Kürzel, "
                "Gelöscht, Abgerechnet) VALUES (1, ?, ?, ?, ?, 1, ?, 0, 0)",
                {QDate(1996 + i % 30, 12, 20 + k * 5), QDate(1996 + i % 30, 12, 27), i, k ? i % 700 + 1 : 0,
                 QStringLiteral("R%1-%2").arg(i).arg(k)});
    }
    sql("INSERT INTO tbAdresskategorie (AdressKatName, FeiertagsBezogen, Feiertag) VALUES ('Weihnachten', 'Y', "
        "'Weihnachten')");
    db.commitTrans();
    const QString kat = wert("SELECT max(IDAdresskategorie) FROM tbAdresskategorie").toString();
    const QStringList args{"zuordnen", kat, "Weihnachten", "5", "5", "01.01.1990"};
    auto a = starten(args);
    auto b = starten(args);
    int summe = 0;
    for (QProcess *p : {a.get(), b.get()}) {
        const QByteArray aus = fertig(*p);
        ASSERT_TRUE(aus.startsWith("count ") && aus.endsWith("done\n")) << aus.toStdString();
        summe += aus.mid(6, aus.indexOf('\n') - 6).toInt();
    }
    EXPECT_EQ(summe, 3000);
    EXPECT_EQ(anzahl("tbAdress_zu_Adresskategorie"), 3000);
    EXPECT_EQ(wert("SELECT count(DISTINCT IDAdresse) FROM tbAdress_zu_Adresskategorie"), 3000);
}

TEST_F(Arbeitsplaetze, KategorienEinerDerBeidenSaetze)
{
    const int id = adresse();
    auto a = starten({"kategorien", QString::number(id), "50", "1,2,3"});
    auto b = starten({"kategorien", QString::number(id), "50", "7,8"});
    EXPECT_EQ(fertig(*a), QByteArray("done\n"));
    EXPECT_EQ(fertig(*b), QByteArray("done\n"));
    daten->ListeMarkieren(id);
    QList<qint32> liste = vovizu::KategorieListe;
    std::sort(liste.begin(), liste.end());
    EXPECT_TRUE(liste == (QList<qint32>{1, 2, 3}) || liste == (QList<qint32>{7, 8}));
}

} // namespace
