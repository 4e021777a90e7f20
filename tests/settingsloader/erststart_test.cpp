// The first start of an installation: the sample-data question and its three
// answers, the standard data filled in on No, and what a second start finds.
#include "tests/settingsloader/ladertest.h"

#include "common/clsmwst.h"
#include "main/documents/clsabsender.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/standardwerte.h"

using namespace stavenor;

namespace ladertest {
namespace {

const QString kFrage = QStringLiteral("Möchten Sie die Anwendung: 'Stavenor' zunächst mit Beispieldaten ansehen?");

// The text blocks in ID order.
QStringList textbausteine(plat::db::Database db)
{
    QStringList namen;
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Textbaustein FROM tblTexte ORDER BY ID"));
    for (; !rs.eof(); rs.moveNext())
        namen << rs.value(0).toString();
    return namen;
}

QStringList standardNamen()
{
    QStringList namen;
    for (const StandardText &t : standardTextbausteine())
        namen << t.Textbaustein;
    return namen;
}

class Erststart : public LaderTest {};

TEST_F(Erststart, leereDatenFragenNachBeispieldatenUndNeinFuelltDieStandarddaten)
{
    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());

    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord frage = antworten.messages().first();
    EXPECT_EQ(frage.text, kFrage);
    EXPECT_EQ(frage.title, QStringLiteral("Stavenor"));
    EXPECT_EQ(frage.buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(frage.icon, plat::Icon::Question);

    // The plan has its rooms and the loader ran to its end.
    EXPECT_EQ(AnzahlZimmer, 9);
    EXPECT_EQ(ZimmerSichtbar, 10);
    EXPECT_EQ(fenster.gewaehlteOption, 1);
    EXPECT_EQ(fenster.hauptfensterTitel, QStringLiteral("Stavenor"));
    EXPECT_EQ(BelegungsartNamen[4].trimmed(), QStringLiteral("Angebot"));
    EXPECT_EQ(objRechnung().AngebotsID, 4);
    // The new house's files carry the rates; 7 % is the standard rate.
    EXPECT_DOUBLE_EQ(AktuellerMwStSatz, 7);

    plat::db::Database db = lokal();
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbSteuerschluessel WHERE Standard <> 0")), 1);
    EXPECT_EQ(feld(db, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")), QVariant(QStringLiteral("9")));
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern")), 10);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbBelegArten")), 9);
    EXPECT_EQ(textbausteine(db), standardNamen());
    for (const QString &satz : {QStringLiteral("Belegungsarten"), QStringLiteral("Beschriftungen"),
                                QStringLiteral("Farben"), QStringLiteral("SpaltenBeschriftung"),
                                QStringLiteral("Spaltenbreiten"), QStringLiteral("ZeitDarstellung"),
                                QStringLiteral("ZimVonBis"), QStringLiteral("titel")})
        EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = ?"), {satz}), 1)
            << satz.toStdString();

    // A second start asks nothing.
    neuerStart();
    ASSERT_TRUE(laden());
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(AnzahlZimmer, 9);
}

TEST_F(Erststart, neinLaesstDieZeilenDesBenutzersUnberuehrt)
{
    plat::db::Database db = lokal();
    setzen(db, QStringLiteral("Farben"), QStringLiteral("F1"), QStringLiteral("255"));
    setzen(db, QStringLiteral("ZimVonBis"), QStringLiteral("F2"), QStringLiteral("4"));
    setzen(db, QStringLiteral("Stammkunden"), QStringLiteral("F1"), QStringLiteral("Nein"));
    db.execute(QStringLiteral("INSERT INTO tbZusätze (ZusatzFeld, Beschriftung) VALUES (1, 'NR')"));

    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());

    EXPECT_EQ(feld(db, QStringLiteral("Farben"), QStringLiteral("F1")), QVariant(QStringLiteral("255")));
    EXPECT_TRUE(feld(db, QStringLiteral("Farben"), QStringLiteral("F2")).isNull());
    EXPECT_TRUE(feld(db, QStringLiteral("ZimVonBis"), QStringLiteral("F1")).isNull());
    EXPECT_EQ(feld(db, QStringLiteral("ZimVonBis"), QStringLiteral("F2")), QVariant(QStringLiteral("4")));
    EXPECT_EQ(feld(db, QStringLiteral("Stammkunden"), QStringLiteral("F1")), QVariant(QStringLiteral("Nein")));
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZusätze")), 1);
    EXPECT_EQ(BelegungsartFarben[0], 255);
    EXPECT_FALSE(StammkundeVorgabe);
}

TEST_F(Erststart, behalteneZimmerUndBelegungsartenBestimmenDieFehlendenZeilen)
{
    plat::db::Database db = lokal();
    for (int i = 1; i <= 21; ++i)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                   {i, i == 21 ? QStringLiteral("Warten") : QString::number(100 + i)});
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (0, 'Leer')"));
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Stammgast')"));
    db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (3, 'Gruppe')"));

    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());

    EXPECT_EQ(feld(db, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")), QVariant(QStringLiteral("20")));
    EXPECT_EQ(AnzahlZimmer, 20);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern")), 21);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern WHERE NeueNummer = 'Vorläufig'")), 0);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tbBelegArten")), 3);
    EXPECT_EQ(feld(db, QStringLiteral("Belegungsarten"), QStringLiteral("F1")), QVariant(QStringLiteral("Leer")));
    EXPECT_EQ(feld(db, QStringLiteral("Belegungsarten"), QStringLiteral("F2")), QVariant(QStringLiteral("Stammgast")));
    EXPECT_TRUE(feld(db, QStringLiteral("Belegungsarten"), QStringLiteral("F3")).isNull());
    EXPECT_EQ(feld(db, QStringLiteral("Belegungsarten"), QStringLiteral("F4")), QVariant(QStringLiteral("Gruppe")));
    EXPECT_EQ(BelegungsartNamen[1].trimmed(), QStringLiteral("Stammgast"));
    EXPECT_EQ(objRechnung().AngebotsID, 100);
}

TEST_F(Erststart, raeumlichkeitenOhneZahlFuehrtZurFrage)
{
    einrichten();
    plat::db::Database db = lokal();
    setzen(db, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), QVariant());

    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());
    EXPECT_EQ(antworten.messageTexts(), QStringList{kFrage});
    // The row is kept and gets the count of the room table.
    EXPECT_EQ(feld(db, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")), QVariant(QStringLiteral("9")));
    EXPECT_EQ(AnzahlZimmer, 9);
}

TEST_F(Erststart, zweiterStartFindetDieAngelegtenZeilenUndTextbausteineInIhrerOrdnung)
{
    einrichten();
    ASSERT_TRUE(laden());
    EXPECT_TRUE(antworten.messages().isEmpty());

    plat::db::Database db = lokal();
    struct Erwartet {
        const char *satz;
        const char *feld;
        QVariant wert;
    };
    const QList<Erwartet> zeilen{
        {"ReNummer", "F1", QStringLiteral("")},       {"ReNummer", "F2", QStringLiteral("")},
        {"ReNummer", "F3", QStringLiteral("-1")},     {"ReNummer", "F4", QStringLiteral("Alle")},
        {"ReNummer", "F5", QStringLiteral("Alle")},   {"BeNummer", "F1", QStringLiteral("")},
        {"BeNummer", "F2", QStringLiteral("")},       {"BeNummer", "F3", QStringLiteral("-1")},
        {"BeNummer", "F4", QStringLiteral("Alle")},   {"BeNummer", "F5", QVariant()},
        {"Währung", "F1", QStringLiteral("€")},       {"VorgabeDatum", "F1", QStringLiteral("0")},
        {"Aktualisieren", "F1", QStringLiteral("0")}, {"Wäsche", "F1", QStringLiteral("Handtücher")},
        {"Wäsche", "F2", QStringLiteral("7")},        {"Wäsche", "F3", QStringLiteral("Bettwäsche")},
        {"Wäsche", "F4", QStringLiteral("3")},        {"Wäsche", "F5", QStringLiteral("1")},
        {"Wäsche", "F6", QVariant()},                 {"titel", "F1", QStringLiteral("Stavenor")},
    };
    for (const Erwartet &e : zeilen)
        EXPECT_EQ(feld(db, QString::fromUtf8(e.satz), QString::fromUtf8(e.feld)), e.wert) << e.satz << "." << e.feld;
    for (const char *satz : {"ReNummer", "BeNummer", "Währung", "VorgabeDatum", "Wäsche"})
        EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tblParameter WHERE Satz = ?"),
                         {QString::fromUtf8(satz)}),
                  1)
            << satz;

    plat::db::Recordset hilfe = db.openRecordset(
        QStringLiteral("SELECT WahrNichtWahr, Beschreibung FROM TblHilfeDarstellung ORDER BY WahrNichtWahr"));
    ASSERT_EQ(hilfe.recordCount(), 2);
    EXPECT_EQ(hilfe.value(0).toBool(), true);
    EXPECT_EQ(hilfe.value(1).toString(), QStringLiteral("Ja"));
    hilfe.moveNext();
    EXPECT_EQ(hilfe.value(0).toBool(), false);
    EXPECT_EQ(hilfe.value(1).toString(), QStringLiteral("Nein"));

    const QStringList bausteine = textbausteine(db);
    EXPECT_EQ(bausteine, standardNamen());
    ASSERT_EQ(bausteine.size(), 18);
    EXPECT_EQ(bausteine[16], QStringLiteral("DruckAnzahl"));
    EXPECT_EQ(bausteine[17], QStringLiteral("WordProgramm"));
    EXPECT_EQ(DruckAnzahlVorgabe, 2);
    EXPECT_EQ(WährungText, QStringLiteral("€"));
    EXPECT_EQ(objRechnung().FreieFüllen, QStringLiteral("Alle"));
    EXPECT_EQ(BeNummerModus, QStringLiteral("Alle"));
}

TEST_F(Erststart, alteDatenbankMitSechzehnBausteinenBekommtDieFehlendenDahinter)
{
    plat::db::Database db = lokal();
    const QList<StandardText> &standard = standardTextbausteine();
    for (int i = 0; i < 16; ++i)
        db.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"),
                   {standard[i].Textbaustein, standard[i].Inhalt});

    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());

    EXPECT_EQ(textbausteine(db), standardNamen());
}

// The text blocks whatever the earlier starts answered: the start answered
// No ends with the eighteen standard blocks in their order, the contents a
// file had kept and its other blocks behind them, and the sender block of
// the documents finds its rows.
TEST_F(Erststart, jedeStartfolgeGibtDenEigenenDatenAlleTextbausteine)
{
    const auto neinUndPruefen = [this](const QStringList &erwartet, bool gefragt = true) {
        if (gefragt)
            antworten.answer(plat::vbNo);
        ASSERT_TRUE(laden());
        plat::db::Database db = lokal();
        EXPECT_EQ(textbausteine(db), erwartet);
        EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tblTexte WHERE Textbaustein = 'Bank' AND "
                                            "Inhalt <> ''")),
                  1);
        EXPECT_NO_THROW(clsAbsender());
    };

    {
        SCOPED_TRACE("Ja, dann Nein");
        MaskeGeladen = true;
        RecordingLoaderWindows beispielfenster;
        fenster.beimLadenDerStartmaske = [&] {
            HauptfensterNeuLaden = false;
            ParameterEinlesen(beispielfenster);
        };
        antworten.answer(plat::vbYes);
        ASSERT_TRUE(laden());
        ASSERT_TRUE(Beispieldaten);
        neuerStart();
        neinUndPruefen(standardNamen());
        EXPECT_EQ(antworten.messageTexts(), QStringList{kFrage});
    }
    {
        SCOPED_TRACE("Nein direkt");
        neueDateien();
        neinUndPruefen(standardNamen());
    }
    {
        // An older version's file: the rooms set up, of the texts only the
        // print count and the tax number; no question is asked.
        SCOPED_TRACE("halb eingerichtet");
        neueDateien();
        einrichten();
        plat::db::Database db = lokal();
        db.execute(QStringLiteral("DELETE FROM tblTexte"));
        db.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES ('Steuernummer', '12/3')"));
        db.execute(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES ('DruckAnzahl', '3')"));
        neinUndPruefen(standardNamen() << QStringLiteral("Steuernummer"), false);
        EXPECT_EQ(anzahl(db, QStringLiteral("SELECT COUNT(*) FROM tblTexte WHERE Textbaustein = 'DruckAnzahl' AND "
                                            "Inhalt = '3'")),
                  1);
        EXPECT_EQ(DruckAnzahlVorgabe, 3);
        EXPECT_EQ(clsAbsender().StNummer, QStringLiteral("Steuernummer: 12/3"));
    }
}

TEST_F(Erststart, jaVerschiebtDieBeispieldatenUndBautAufDenBeispieldatenNeuAuf)
{
    MaskeGeladen = true;
    bool zweiterLauf = false;
    RecordingLoaderWindows neuesFenster;
    fenster.beimLadenDerStartmaske = [&] {
        // The new plan window's load runs the loader again, now on the
        // sample file, which has its settings.
        HauptfensterNeuLaden = false;
        zweiterLauf = ParameterEinlesen(neuesFenster);
    };
    antworten.answer(plat::vbYes);

    EXPECT_TRUE(laden());
    EXPECT_EQ(fenster.aufrufe.mid(1),
              (QStringList{QStringLiteral("frmMain.Caption = Stavenor"), QStringLiteral("Unload frmMaskeAufbauen"),
                           QStringLiteral("Unload frmMain"), QStringLiteral("Load frmMaskeAufbauen")}));
    EXPECT_TRUE(Beispieldaten);
    EXPECT_EQ(fenster.gewaehlteOption, 0); // later steps of the first run did not run

    EXPECT_TRUE(zweiterLauf);
    EXPECT_EQ(PfadHauptdatenbank, env.file(QStringLiteral("Beispiel.mdb")));
    EXPECT_EQ(AnzahlZimmer, 12);
    EXPECT_EQ(neuesFenster.gewaehlteOption, 1);

    plat::db::Recordset erste =
        beispiel().openRecordset(QStringLiteral("SELECT Von FROM tblBelegung ORDER BY ID"));
    EXPECT_EQ(erste.value(0).toDateTime().date(), QDate::currentDate());
    // The real data got no standard rows from the question.
    EXPECT_EQ(anzahl(lokal(), QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern")), 0);
}

TEST_F(Erststart, abbrechenBeendetDasProgramm)
{
    MaskeGeladen = true;
    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(laden());
    EXPECT_EQ(fenster.aufrufe.mid(2),
              (QStringList{QStringLiteral("Unload frmMaskeAufbauen"), QStringLiteral("End")}));
    EXPECT_EQ(anzahl(lokal(), QStringLiteral("SELECT COUNT(*) FROM tbZimmernummern")), 0);
}

TEST_F(Erststart, beispieldatenAusDemMenueFragenNicht)
{
    // The sample file loses its room row: in sample mode chosen from the
    // menu the missing data are filled in without a question.
    loeschen(beispiel(), QStringLiteral("Räumlichkeiten"));
    Beispieldaten = true;
    BeispieldatenAktiv = true;
    ASSERT_TRUE(laden());
    EXPECT_TRUE(antworten.messages().isEmpty());
    EXPECT_EQ(feld(beispiel(), QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")), QVariant(QStringLiteral("12")));
    EXPECT_EQ(AnzahlZimmer, 12);
}

} // namespace
} // namespace ladertest
