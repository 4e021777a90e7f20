// The standard settings: the exact standard set in every table, the room
// count kept or not, the standard button with its question, and a failure
// in the middle that leaves every table as it was.
#include "tests/settings/dialog_support.h"

#include "main/settings/standardeinstellungen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

using namespace einstellungstest;
using stavenor::frmParameter;

namespace {

const QString kHaupt = QStringLiteral("Lokal.mdb");

class Standard : public Einstellungsdialog {
protected:
    void SetUp() override
    {
        Einstellungsdialog::SetUp();
        einlesen();
        ausführen(kHaupt, QStringLiteral("INSERT INTO tbZusätze (Beschriftung, Bedeutung, Farbe, Spalte) VALUES "
                                         "('PG1', 'Preisgruppe 1', 255, '1')"));
        ausführen(kHaupt, QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES ('Steuernummer', '1/2')"));
        parameterSetzen(kHaupt, QStringLiteral("ReNummer"), QStringLiteral("F1"), QStringLiteral("R"));
    }
    QStringList alles()
    {
        return zeilen(QStringLiteral("SELECT * FROM tbZusätze")) + zeilen(QStringLiteral("SELECT * FROM tbZimmernummern")) +
               zeilen(QStringLiteral("SELECT * FROM tblTexte")) + zeilen(QStringLiteral("SELECT * FROM tbBelegArten")) +
               zeilen(QStringLiteral("SELECT * FROM tblParameter ORDER BY Satz"));
    }
    QString räume() { return parameter(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1")).toString(); }
};

} // namespace

TEST_F(Standard, OhneZimmerzahlSchreibtGenauDenStandardsatz)
{
    stavenor::AnzahlZimmer = 4;
    stavenor::DruckAnzahlVorgabe = 5;
    stavenor::StandardwerteAnlegen(false);
    EXPECT_TRUE(antworten.records().isEmpty());

    EXPECT_TRUE(zeilen(QStringLiteral("SELECT * FROM tbZusätze")).isEmpty());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Zimmernummer, NeueNummer, Bemerkungen, AnzahlGästeDefault FROM "
                                    "tbZimmernummern ORDER BY Zimmernummer")),
              (QStringList{"1|101|Einzelzimmer mit Bad|1", "2|102|Doppelzimmer ohne Bad|2",
                           "3|103|Doppelzimmer mit Duche und WC|2", "4|104|Einzelzimmer|1",
                           "5|201|Dreibettzimmer mit Dusche|3", "6|202|Doppelzimmer mit Bad|2",
                           "7|203|Einzelzimmer mit WC|1", "8|204|Hochzeitssuite|2", "9|301|Appartement mit Bad|4",
                           "10|Vorläufig|nimmt alle Reservierungen auf, die noch nicht sicher sind.|1"}));
    const QStringList texte = zeilen(QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte ORDER BY ID"));
    ASSERT_EQ(texte.size(), 18);
    EXPECT_EQ(texte[0], QStringLiteral("Absender1|Hotel und Restaurant"));
    EXPECT_EQ(texte[5], QStringLiteral("Grußformel|Mit freundlichen Grüßen"));
    EXPECT_EQ(texte[8], QStringLiteral("Adresse|An"));
    EXPECT_EQ(texte[16], QStringLiteral("DruckAnzahl|2"));
    EXPECT_EQ(texte[17], QStringLiteral("WordProgramm|Ja"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT BelegungsID, BelegungsArt FROM tbBelegArten ORDER BY BelegungsID")),
              (QStringList{"0|Frei", "1|Berger", "2|Lehmann", "3|Tresen", "4|Angebot", "5|<Null>", "6|<Null>",
                           "7|<Null>", "8|<Null>"}));

    EXPECT_EQ(zeilen(QStringLiteral("SELECT Satz FROM tblParameter ORDER BY Satz")),
              (QStringList{"Belegungsarten", "Beschriftungen", "Farben", "Räumlichkeiten", "SpaltenBeschriftung",
                           "Spaltenbreiten", "Währung", "ZeitDarstellung", "ZimVonBis"}));
    auto felder = [&](const char *satz, int bis) {
        QStringList f;
        for (int i = 1; i <= bis; ++i)
            f << parameter(kHaupt, QString::fromUtf8(satz), QStringLiteral("F%1").arg(i)).toString();
        return f;
    };
    EXPECT_EQ(felder("Belegungsarten", 6), (QStringList{"frei", "Berger", "Lehmann", "Tresen", "Angebot", ""}));
    EXPECT_EQ(felder("Beschriftungen", 2), (QStringList{"Reserviert von:", "Zimmer"}));
    EXPECT_EQ(felder("Farben", 6), (QStringList{"9399613", "16742405", "16762112", "16773888", "16056285", ""}));
    EXPECT_EQ(räume(), QStringLiteral("9"));
    const QStringList köpfe = felder("SpaltenBeschriftung", 23);
    EXPECT_EQ(köpfe.first(), QStringLiteral("&Checked in"));
    EXPECT_EQ(köpfe.last(), QStringLiteral("ID"));
    QStringList breiten(23, QStringLiteral("1200"));
    breiten[5] = QStringLiteral("660");
    breiten[6] = QStringLiteral("1275");
    breiten[10] = QStringLiteral("1650");
    breiten[22] = QStringLiteral("0");
    EXPECT_EQ(felder("Spaltenbreiten", 23), breiten);
    EXPECT_EQ(felder("ZeitDarstellung", 2), (QStringList{"35", "2"}));
    EXPECT_EQ(felder("ZimVonBis", 2), (QStringList{"1", "10"}));
    EXPECT_EQ(felder("Währung", 1), QStringList{QString(QChar(0x20AC))});
    EXPECT_EQ(stavenor::AnzahlZimmer, 9);
    EXPECT_EQ(stavenor::DruckAnzahlVorgabe, 2);

    // The next settings load finds "titel" and "ReNummer" gone; "ReNummer"
    // comes back with its values.
    EXPECT_FALSE(parameter(kHaupt, QStringLiteral("titel"), QStringLiteral("F1")).isValid());
    EXPECT_FALSE(parameter(kHaupt, QStringLiteral("ReNummer"), QStringLiteral("F1")).isValid());
    einlesen();
    EXPECT_TRUE(parameter(kHaupt, QStringLiteral("ReNummer"), QStringLiteral("Satz")).isValid());
}

TEST_F(Standard, DieZimmerzahlBleibtWennSieEineIst)
{
    const QList<std::pair<QVariant, QString>> fälle{
        {QStringLiteral("20"), QStringLiteral("20")}, {QStringLiteral(""), QStringLiteral("9")},
        {QStringLiteral("0"), QStringLiteral("9")},   {QVariant(), QStringLiteral("9")}};
    for (const auto &[f1, erwartet] : fälle) {
        parameterSetzen(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), f1);
        stavenor::StandardwerteAnlegen(true);
        EXPECT_EQ(räume(), erwartet) << f1.toString().toStdString();
        EXPECT_EQ(stavenor::AnzahlZimmer, 9);
    }
    parameterLöschen(kHaupt, QStringLiteral("Räumlichkeiten"));
    stavenor::StandardwerteAnlegen(true);
    EXPECT_EQ(räume(), QStringLiteral("9"));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Standard, EinFehlerLässtAllesWieEsWar)
{
    // The source-data file refuses to empty the booking types (step 4).
    {
        plat::db::Database db = plat::db::Database::open(einstellung(QStringLiteral("Pfad")), plat::db::passwordConnect());
        db.execute(QStringLiteral("CREATE TRIGGER arten_fest BEFORE DELETE ON tbBelegArten "
                                  "BEGIN SELECT RAISE(ABORT, 'fest'); END"));
    }
    const QStringList vorher = alles();
    stavenor::AnzahlZimmer = 4;
    antworten.answer(plat::vbOK);
    stavenor::StandardwerteAnlegen(false);
    EXPECT_EQ(alles(), vorher);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, hauptfenstertest::kTitel);
    EXPECT_EQ(stavenor::AnzahlZimmer, 4);
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Standard, NeinZurFrageÄndertNichts)
{
    öffnen();
    const QStringList vorher = alles();
    antworten.answer(plat::vbNo);
    drücken(QStringLiteral("cmdStandard"));
    ASSERT_EQ(antworten.messages().size(), 1);
    const plat::DialogRecord frage = antworten.messages()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Sollen die aktuellen Einstellungen gelöscht werden?"));
    EXPECT_EQ(frage.buttons, plat::Buttons::YesNo);
    EXPECT_EQ(frage.icon, plat::Icon::Critical);
    EXPECT_EQ(frage.title, QStringLiteral("Stavenor"));
    EXPECT_NE(frmParameter::Geladen(), nullptr);
    EXPECT_EQ(alles(), vorher);
}

TEST_F(Standard, JaBehältDieZwanzigZimmerUndIhreReservierungen)
{
    // From another page and from the rooms page itself, whose entry then
    // adjusts the rows without a page switch.
    for (const int start : {int(frmParameter::Anzeige), int(frmParameter::Bezeichnungen)}) {
        SCOPED_TRACE(start);
        ausführen(kHaupt, QStringLiteral("DELETE FROM tbZimmernummern"));
        for (int p = 1; p <= 21; ++p)
            ausführen(kHaupt, QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (?, ?)"),
                      {p, p == 21 ? QStringLiteral("Vorläufig") : QString::number(p)});
        parameterSetzen(kHaupt, QStringLiteral("Räumlichkeiten"), QStringLiteral("F1"), QStringLiteral("20"));
        ausführen(kHaupt, QStringLiteral("DELETE FROM tblBelegung"));
        for (int p = 11; p <= 21; ++p)
            ausführen(kHaupt, QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Gelöscht, Abgerechnet) "
                                             "VALUES (?, ?, 0, 0)"),
                      {1000 + p, p});
        einlesen();
        öffnen(start);
        antworten.answer(plat::vbYes);
        drücken(QStringLiteral("cmdStandard"));
        EXPECT_EQ(frmParameter::Geladen(), nullptr) << "closed through OK";
        aufräumen();
        const QStringList namen = zeilen(QStringLiteral("SELECT Zimmernummer, NeueNummer FROM tbZimmernummern "
                                                        "ORDER BY Zimmernummer"));
        ASSERT_EQ(namen.size(), 21);
        EXPECT_EQ(namen[0], QStringLiteral("1|101"));
        EXPECT_EQ(namen[8], QStringLiteral("9|301"));
        EXPECT_EQ(namen[9], QStringLiteral("10|10"));
        EXPECT_EQ(namen[10], QStringLiteral("11|11"));
        EXPECT_EQ(namen[19], QStringLiteral("20|20"));
        EXPECT_EQ(namen[20], QStringLiteral("21|Vorläufig"));
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT Bemerkungen FROM tbZimmernummern WHERE Zimmernummer = 10")),
                  QVariant(QStringLiteral("nimmt alle Reservierungen auf, die noch nicht sicher sind.")));
        QStringList positionen;
        for (int p = 11; p <= 21; ++p)
            positionen << QStringLiteral("%1|%2").arg(1000 + p).arg(p);
        EXPECT_EQ(zeilen(QStringLiteral("SELECT ID, Zimmernummer FROM tblBelegung ORDER BY ID")), positionen);
        EXPECT_EQ(räume(), QStringLiteral("20"));
        EXPECT_EQ(abfrage(kHaupt, QStringLiteral("SELECT BelegungsArt FROM tbBelegArten WHERE BelegungsID = 0")),
                  QVariant(QStringLiteral("frei")));
        EXPECT_EQ(stavenor::AnzahlZimmer, 20);
        EXPECT_FALSE(antworten.unexpected());
        antworten.clear();
    }
}
