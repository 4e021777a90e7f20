// The updater's data migrations and its trapped calls of the address data
// preparation: what they change, and how a failure is shown, logged and
// counted.
#include "updater/clsdaten.h"
#include "tests/updater/updater_support.h"

#include <QRegularExpression>

using namespace updatertest;
using plat::db::Database;

namespace {

class Migrationen : public ::testing::Test {
protected:
    Migrationen() : tf(protokoll, pfade()), daten(tf) {}

    data::UpdatePfade pfade() const
    {
        data::UpdatePfade p;
        p.lokal = env.file(QStringLiteral("Lokal.mdb"));
        p.beispiel = env.file(QStringLiteral("Beispiel.mdb"));
        p.zentral = env.file(QStringLiteral("Zentral.mdb"));
        p.quelldaten = env.file(QStringLiteral("Stavenor.mdb"));
        return p;
    }

    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    data::TextProtokoll protokoll;
    data::clsTabFelder tf;
    feltrix::clsDaten daten;
};

struct Schluessel {
    int id;
    double satz;
    QVariant nachfolger;
    bool standard = false;
};

struct MwstFall {
    const char *name;
    QVariant f1; // invalid: no settings row "MWST"
    QList<Schluessel> schluessel;
    QStringList markiert; // IDs marked afterwards
};

TEST_F(Migrationen, StandardMwstSetzen_MarktDenSatzDerEinstellungUndSeineNachfolger)
{
    const QVariant ohne;
    const QList<MwstFall> faelle{
        {"keine Zeile MWST", ohne, {{1, 16, ohne}}, {}},
        {"F1 Null", QVariant(QMetaType::fromType<QString>()), {{1, 16, ohne}}, {}},
        {"F1 leer", QString(QLatin1String("")), {{1, 16, ohne}}, {}},
        {"F1 0", QStringLiteral("0"), {{1, 0, ohne}}, {}},
        {"Nachfolger ohne eigenen Nachfolger", QStringLiteral("16"),
         {{1, 16, 2}, {2, 19, ohne}, {3, 16, ohne}}, {"1", "2"}},
        {"Dezimalkomma", QStringLiteral("7,5"), {{1, 7, ohne}, {2, 7.5, ohne}}, {"2"}},
        {"Nachfolger mit gleichem Satz", QStringLiteral("16"), {{1, 16, 3}, {3, 16, ohne}}, {"1"}},
        {"Nachfolger, den es nicht gibt", QStringLiteral("16"), {{1, 16, 99}, {2, 19, ohne}}, {"1"}},
        {"Kreis von Nachfolgern", QStringLiteral("16"), {{1, 16, 2}, {2, 19, 3}, {3, 7, 1}}, {"1", "2", "3"}},
        {"Satz ohne Schluessel", QStringLiteral("19"), {{1, 16, ohne}}, {}},
        {"andere Marken bleiben", QStringLiteral("19"), {{1, 16, ohne, true}, {2, 19, ohne}}, {"1", "2"}},
    };
    int nr = 0;
    for (const MwstFall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = env.file(QStringLiteral("Mwst%1.mdb").arg(++nr));
        Database db = dateiMitTabellen(pfad, {QStringLiteral("tblParameter"), QStringLiteral("tbSteuerschluessel")});
        if (fall.f1.isValid())
            db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', ?)"), {fall.f1});
        for (const Schluessel &s : fall.schluessel)
            db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, IDNachfolger, "
                                      "Standard) VALUES (?, ?, ?, ?)"),
                       {s.id, s.satz, s.nachfolger, s.standard});
        const QString markiert =
            QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel WHERE Standard ORDER BY 1");

        daten.StandardMwstSetzen(pfad);
        EXPECT_EQ(zeilen(db, markiert), fall.markiert);
        daten.StandardMwstSetzen(pfad);
        EXPECT_EQ(zeilen(db, markiert), fall.markiert) << "a second run marks nothing more";
    }
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_FALSE(tf.ErfolgLos);
    EXPECT_EQ(protokoll.text(), QString());
}

TEST_F(Migrationen, StandardMwstSetzen_EinSatzDerKeineZahlIstWirdGemeldetUndGezaehlt)
{
    const QString pfad = env.file(QStringLiteral("Mwst.mdb"));
    Database db = dateiMitTabellen(pfad, {QStringLiteral("tblParameter"), QStringLiteral("tbSteuerschluessel")});
    db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', 'sechzehn')"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz) VALUES (1, 16)"));
    antworten.answer(plat::vbOK);

    daten.StandardMwstSetzen(pfad);

    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Typen unverträglich"));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OK);
    EXPECT_EQ(protokoll.text(), QStringLiteral("\r\n    Fehler .......................\r\n    Der Standard-Steuersatz "
                                               "konnte nicht gesetzt werden.\r\n") + pfad);
    EXPECT_TRUE(tf.ErfolgLos);
    // A Yes/No field is never Null: the rate keeps False.
    EXPECT_EQ(zeilen(db, QStringLiteral("SELECT Standard FROM tbSteuerschluessel")), QStringList{"false"});
}

TEST_F(Migrationen, LeereVerpflegungsUndRaucherangabenWerdenNull)
{
    Database lokal = dateiMitTabellen(pfade().lokal, {QStringLiteral("tbArtKategorie"), QStringLiteral("tblBelegung"),
                                                      QStringLiteral("Address")});
    Database beispiel = dateiMitTabellen(pfade().beispiel, {QStringLiteral("Address")});
    lokal.execute(QStringLiteral("INSERT INTO tbArtKategorie (ArtKategorie, istVerpflegung, istStandard) "
                                 "VALUES ('Frühstück', 1, NULL), ('Sauna', NULL, 1)"));
    lokal.execute(QStringLiteral("INSERT INTO tblBelegung (ID, VerpflegungAusweisen) VALUES (1, NULL), (2, 1)"));
    for (Database *db : {&lokal, &beispiel})
        db->execute(QStringLiteral("INSERT INTO Address (ID, Raucher) VALUES (1, NULL), (2, 1)"));

    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        daten.VerpflegungSetzen();
        daten.Raucher0Setzen();
        EXPECT_EQ(zeilen(lokal, QStringLiteral("SELECT ArtKategorie, istVerpflegung, istStandard FROM tbArtKategorie "
                                               "ORDER BY ArtKategorie")),
                  (QStringList{"Frühstück|1|0", "Sauna|0|1"}));
        EXPECT_EQ(zeilen(lokal, QStringLiteral("SELECT VerpflegungAusweisen FROM tblBelegung ORDER BY ID")),
                  (QStringList{"0", "1"}));
        for (Database *db : {&lokal, &beispiel})
            EXPECT_EQ(zeilen(*db, QStringLiteral("SELECT Raucher FROM Address ORDER BY ID")), (QStringList{"0", "1"}));
    }
    EXPECT_FALSE(tf.ErfolgLos);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Migrationen, FehlerAufDemFrontendLaesstDieBeispieldateiUnberuehrt)
{
    // The front end has none of the tables; the sample file has its addresses.
    dateiMitTabellen(pfade().lokal, {QStringLiteral("tblBelegung")});
    Database beispiel = dateiMitTabellen(pfade().beispiel, {QStringLiteral("Address")});
    beispiel.execute(QStringLiteral("INSERT INTO Address (ID, Raucher) VALUES (1, NULL)"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);

    daten.VerpflegungSetzen();
    daten.Raucher0Setzen();

    EXPECT_EQ(zeilen(beispiel, QStringLiteral("SELECT Raucher FROM Address")), QStringList{"-"});
    EXPECT_EQ(antworten.messages().size(), 2);
    EXPECT_EQ(protokoll.text(),
              QStringLiteral("\r\n    Fehler .......................\r\n    Die leeren Verpflegungsangaben konnten "
                             "nicht auf 0 gesetzt werden.\r\n    Fehler .......................\r\n    Die leeren "
                             "Raucherangaben konnten nicht auf 0 gesetzt werden.\r\n") +
                  pfade().lokal);
    EXPECT_TRUE(tf.ErfolgLos);
}

TEST_F(Migrationen, AdressaufbereitungFaengtJedenFehlerProtokolliertUndZaehltIhn)
{
    // A front end without any address table: each of the four fails on its own.
    Database db = dateiMitTabellen(pfade().lokal, {QStringLiteral("tblBelegung")});
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);

    daten.ÜberAdresseLöschen(db);
    daten.AdressZuAdressFüllen(db);
    daten.VorhandeneKategorienEinrichten(db);
    daten.VorhandeneAnredenEinrichten(db);

    const QString fehler = QStringLiteral("\r\n    Fehler .......................\r\n");
    EXPECT_EQ(protokoll.text(),
              fehler + QStringLiteral("    Die Verweise auf gelöschte übergeordnete Adressen konnten nicht entfernt "
                                      "werden.") +
                  fehler + QStringLiteral("    Die übergeordneten Adressen konnten nicht übernommen werden.") + fehler +
                  QStringLiteral("    Die Adresskategorien konnten nicht eingerichtet werden.") + fehler +
                  QStringLiteral("    Die Anreden konnten nicht eingerichtet werden."));
    EXPECT_TRUE(tf.ErfolgLos);
    ASSERT_EQ(antworten.messages().size(), 4);
    for (const plat::DialogRecord &m : antworten.messages()) {
        // The description alone, without the number.
        EXPECT_FALSE(m.text.contains(QRegularExpression(QStringLiteral(", -?\\d+$")))) << m.text.toStdString();
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_EQ(m.buttons, plat::Buttons::OK);
    }
}

} // namespace
