// The merge data of the reservation documents: the data file the
// confirmation, the registration form and the offer write, field by field.
#include "tests/documents/dokument_support.h"

#include "main/documents/reservierungsdaten.h"
#include "platform/core/error.h"

using namespace dokumenttest;
using stavenor::DruckenReservierung;

namespace {

class Mergedaten : public DokumentTest {};

TEST_F(Mergedaten, bestaetigungSchreibtKopfUndSatzUndSpeichertDasDokument)
{
    stavenor::LetzterDokumentname = QStringLiteral("vorher");
    DruckenReservierung(dialog, false, false);

    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    const QByteArray bytes = datei(QStringLiteral("Best.doc"));
    const QByteArray kopf = plat::toWindows1252(stavenor::ReservierungKopfzeile()) + "\r\n";
    ASSERT_TRUE(bytes.startsWith(kopf));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(kopf.contains("BAnk;") && kopf.contains(";MiniBarTExt;") && kopf.contains(";NettoBEtragDM;NettobetragEUro;"));
    EXPECT_TRUE(kopf.contains(";AnzahlG\xE4ste;") && kopf.contains(";Fr\xFChst\xFC" "ck;"));
    EXPECT_EQ(kopf.count(';'), 63);
    // Header, one record holding two line breaks inside the payment fields.
    EXPECT_EQ(bytes.count("\r\n"), 4);

    const QStringList f = felder();
    ASSERT_EQ(f.size(), 64);
    const QList<QPair<int, QString>> erwartet = {
        {1, QStringLiteral("Frau")}, {2, QStringLiteral("12")}, {3, QStringLiteral("Anna")}, {4, QStringLiteral("Wagner")},
        {5, QString()}, {6, QString()}, {7, QStringLiteral("Seestraße 4")}, {8, QStringLiteral("Konstanz")},
        {9, QStringLiteral("78462")}, {10, QStringLiteral("Deutschland")}, {14, QStringLiteral("02.03.2026")},
        {15, QStringLiteral("05.03.2026")}, {16, kKürzel}, {17, QStringLiteral("Gebucht")},
        {18, QStringLiteral("Allergie: Nüsse; \"bitte\" beachten")}, {19, QStringLiteral("238,50")},
        {20, QStringLiteral("79,50")}, {21, QStringLiteral("3")}, {22, QStringLiteral("Ihr Haus am Bodensee")},
        {23, QStringLiteral("Sparkasse Bodensee, IBAN DE00 6905 0001 0000 0000 00")},
        {24, QStringLiteral("Pension Seeblick")}, {35, QStringLiteral("3,00")}, {36, QStringLiteral("Telefon")},
        {37, QStringLiteral("07531 12345")}, {41, QStringLiteral("2")}, {42, QStringLiteral("241,50")}, {43, QString()},
        {44, QStringLiteral("38,56")}, {45, QString()}, {46, QStringLiteral("78462 Konstanz")}, {47, QStringLiteral("€")},
        {48, QStringLiteral("Einheiten")}, {49, QStringLiteral("Wahr")}, {50, QStringLiteral("2")},
        {51, QStringLiteral("Wahr")}, {52, QStringLiteral("10.02.2026")}, {53, QStringLiteral("Wahr")},
        {54, QStringLiteral("Seeblick")}, {55, QStringLiteral("202,94")}, {56, QString()}, {58, QStringLiteral("1012")},
        {59, QString()}, {60, QStringLiteral("10.02.2026")}, {61, QStringLiteral("2")},
        {62, QStringLiteral(" mit Halbpension")}, {63, QStringLiteral("01.03.2026\r\n03.03.2026")},
        {64, QStringLiteral("100,00\r\n70,00")},
    };
    for (const auto &[nr, wert] : erwartet)
        EXPECT_EQ(f.value(nr - 1), wert) << "Feld " << nr;
    // The four quoted fields as written.
    const QString text = inhalt();
    EXPECT_TRUE(text.contains(QStringLiteral(";Gebucht;\"Allergie: Nüsse; \"\"bitte\"\" beachten\";238,50;")));
    EXPECT_TRUE(text.contains(QStringLiteral(";\"Seeblick\";202,94;")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(";\"01.03.2026\r\n03.03.2026\";\"100,00\r\n70,00\"\r\n")));

    EXPECT_EQ(mitAdresseF1(), QVariant(QStringLiteral("0")));
    EXPECT_EQ(gezeigt, QStringList{env.file(QStringLiteral("Bestätigungen/") + kKürzel + QStringLiteral(".docx"))});
    EXPECT_EQ(stavenor::LetzterDokumentname, kKürzel);
    EXPECT_EQ(dialog.verlauf, (QStringList{QStringLiteral("Sanduhr an"), QStringLiteral("Sanduhr an"),
                                            QStringLiteral("Vorschau aus"), QStringLiteral("Rechnung aus"),
                                            QStringLiteral("Sanduhr aus"), QStringLiteral("Vorschau an"),
                                            QStringLiteral("Rechnung an")}));
}

TEST_F(Mergedaten, anmeldungUndAngebotSchreibenIhreDateienUndOrdner)
{
    DruckenReservierung(dialog, false, true);
    EXPECT_EQ(felder().value(61), QStringLiteral(" Halbpension"));
    DruckenReservierung(dialog, true, false);
    EXPECT_EQ(felder(QStringLiteral("angeb.doc")).value(61), QStringLiteral(" mit Halbpension"));
    EXPECT_EQ(felder(QStringLiteral("angeb.doc")).value(15), kKürzel);
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gezeigt, (QStringList{env.file(QStringLiteral("Anmeldungen/") + kKürzel + QStringLiteral(".docx")),
                                    env.file(QStringLiteral("Angebote/") + kKürzel + QStringLiteral(".docx"))}));
}

TEST_F(Mergedaten, absenderZahlungenUndWaehrung)
{
    mitAdresse(QStringLiteral("1"));
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(50), QStringLiteral("Falsch"));
    EXPECT_EQ(mitAdresseF1(), QVariant(QStringLiteral("1")));

    // A text that is no number counts as 0: with sender.
    mitAdresse(QStringLiteral("ohne"));
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(50), QStringLiteral("Wahr"));

    // A day whose payments add up to 0 is left out.
    zahlung(QDate(2026, 3, 4), 40);
    zahlung(QDate(2026, 3, 4), -40);
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(62), QStringLiteral("01.03.2026\r\n03.03.2026"));

    sql(QStringLiteral("DELETE FROM tbZahlung"));
    DruckenReservierung(dialog, false, false);
    EXPECT_TRUE(inhalt().endsWith(QStringLiteral(";\"\";\"\"\r\n")));
    EXPECT_EQ(felder().value(62), QString());
    EXPECT_EQ(felder().value(63), QString());

    stavenor::DokumentWährung = QStringLiteral("DM");
    stavenor::ZusatzSumme = QStringLiteral("100,00");
    stavenor::ZusatzSumme2 = QStringLiteral("51,13");
    stavenor::ZusatzSumme3 = QStringLiteral("13,79");
    stavenor::ZusatzSumme4 = QStringLiteral("7,05");
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(54), QStringLiteral("86,21"));
    EXPECT_EQ(felder().value(55), QStringLiteral("44,08"));
    EXPECT_EQ(felder().value(46), QStringLiteral("DM"));

    // A total without its VAT counts the VAT as 0.
    stavenor::ZusatzSumme3.clear();
    stavenor::ZusatzSumme4.clear();
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(54), QStringLiteral("100,00"));
    EXPECT_EQ(felder().value(55), QStringLiteral("51,13"));
    EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Mergedaten, semikolonUndZeilenumbruchBleibenInIhremFeld)
{
    sql(QStringLiteral("UPDATE tblBelegung SET Info = ?, Preis = 0, PreisProNacht = 0, Anz_Kinder = 1"),
        {QStringLiteral("erste Zeile\r\nzweite Zeile")});
    text(QStringLiteral("Bank"), QStringLiteral("Musterbank; IBAN DE12"));
    text(QStringLiteral("Steuernummer"), QStringLiteral("12/345/67890"));
    DruckenReservierung(dialog, false, false);
    EXPECT_TRUE(inhalt().contains(QStringLiteral(";\"Musterbank; IBAN DE12, Steuernummer: 12/345/67890\";Pension Seeblick;")));
    const QStringList f = felder();
    ASSERT_EQ(f.size(), 64);
    EXPECT_EQ(f.value(17), QStringLiteral("erste Zeile\r\nzweite Zeile"));
    EXPECT_EQ(f.value(18), QString());              // price 0
    EXPECT_EQ(f.value(19), QStringLiteral("0,00")); // per night formatted even at 0
    EXPECT_EQ(f.value(22), QStringLiteral("Musterbank; IBAN DE12, Steuernummer: 12/345/67890"));
    EXPECT_EQ(f.value(23), QStringLiteral("Pension Seeblick"));
    EXPECT_EQ(f.value(58), QStringLiteral("1"));
    EXPECT_EQ(f.value(60), QStringLiteral("1"));
    EXPECT_EQ(f.value(63), QStringLiteral("100,00\r\n70,00"));

    // An empty tax number adds nothing; a tax number without bank text only its part.
    text(QStringLiteral("Steuernummer"), QString());
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(22), QStringLiteral("Musterbank; IBAN DE12"));
    text(QStringLiteral("Bank"), QVariant());
    text(QStringLiteral("Steuernummer"), QStringLiteral("12/345/67890"));
    DruckenReservierung(dialog, false, false);
    EXPECT_EQ(felder().value(22), QStringLiteral(", Steuernummer: 12/345/67890"));
}

TEST(Verpflegung, textFuerBestaetigungUndAnmeldung)
{
    using stavenor::Verpflegungstext;
    const QVariant ja = true, nein = false, null;
    struct Fall {
        QVariant f, m, a;
        const char *bestätigung;
        const char *anmeldung;
    };
    const Fall fälle[] = {
        {ja, ja, nein, " mit Frühstück und Mittagessen", " Frühstück und Mittagessen"},
        {ja, ja, ja, " mit Vollpension", " Vollpension"},
        {ja, nein, ja, " mit Halbpension", " Halbpension"},
        {ja, nein, nein, " mit Frühstück", " Frühstück"},
        {nein, ja, nein, " mit Mittagessen", " Mittagessen"},
        {nein, ja, ja, " mit Mittag- und Abendessen", " Mittag- und Abendessen"},
        {nein, nein, ja, " mit Abendessen", " Abendessen"},
        {nein, nein, nein, "", ""},
        {null, nein, nein, "", ""},
        {null, null, ja, " mit Abendessen", " Abendessen"},
    };
    for (const Fall &fall : fälle) {
        EXPECT_EQ(Verpflegungstext(fall.f, fall.m, fall.a, false), QString::fromUtf8(fall.bestätigung));
        EXPECT_EQ(Verpflegungstext(fall.f, fall.m, fall.a, true), QString::fromUtf8(fall.anmeldung));
    }
}

TEST_F(Mergedaten, fehlendeGastadresseSchreibtNichtsUndOeffnetKeineVorlage)
{
    DruckenReservierung(dialog, false, false);
    const QByteArray vorher = datei(QStringLiteral("Best.doc"));
    gezeigt.clear();
    dialog.verlauf.clear();
    sql(QStringLiteral("DELETE FROM Address"));
    antworten.answer(plat::vbOK);
    DruckenReservierung(dialog, false, false);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Kein aktueller Datensatz.(3021/2)"));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_EQ(antworten.messages()[0].title, kTitel);
    EXPECT_EQ(datei(QStringLiteral("Best.doc")), vorher);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_TRUE(dialog.verlauf.isEmpty());
}

TEST_F(Mergedaten, einGesperrterSchreibversuchWirdWiederholtUndDannDemAufruferGemeldet)
{
    DruckenReservierung(dialog, false, false);
    gezeigt.clear();
    // A folder holds the data file's name, so the file cannot be replaced:
    // both attempts fail, and neither leaves a temporary file behind.
    const QString pfad = env.workingFile(QStringLiteral("Best.doc"));
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir().mkpath(pfad + QStringLiteral("/belegt")));
    try {
        DruckenReservierung(dialog, false, false);
        ADD_FAILURE() << "kein Fehler";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::PathFileAccess);
    }
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_TRUE(QFileInfo(pfad + QStringLiteral("/belegt")).isDir());
    EXPECT_EQ(QFileInfo(pfad).dir().entryList({QStringLiteral("Best.doc*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Best.doc"});
    EXPECT_TRUE(gezeigt.isEmpty());
}

} // namespace
