// Saving the guest address from the reservation dialog: the checks, the
// choice between insert and update, who and when, the combos afterwards,
// the columns an update writes while another workstation changes the same
// address, and the address file.
#include "common/clsuser.h"
#include "data/katalog.h"
#include "main/guests/adressdatei.h"
#include "platform/core/programidentity.h"
#include "platform/core/textfile.h"
#include "platform/word/datasource.h"
#include "tests/guests/gaeste_support.h"

#include <QDir>
#include <QProcess>

using namespace stavenor;
using namespace gasttest;

namespace {

const QString kAdresseSpeichern = QStringLiteral("Adresse speichern");

class AdresseSpeichern : public GastTest {
protected:
    void SetUp() override
    {
        GastTest::SetUp();
        uhr = std::make_unique<plat::FesteUhr>(QDate(2024, 5, 17));
    }
    void TearDown() override
    {
        uhr.reset();
        GastTest::TearDown();
    }
    std::unique_ptr<plat::FesteUhr> uhr;

    static QString datei() { return QDir(plat::programFolder()).filePath(QStringLiteral("adresse.doc")); }
    static QString benutzer() { return clsUser().NameDesUsers(); }
    // A new address typed into the panel in the new-address mode.
    ReservierungsFenster *neueAdresse(const QString &name)
    {
        ReservierungsFenster *f = neu();
        klicken(f, "cmdNeuAdress");
        plat::setText(kombi(f, "cboGastNeu"), name);
        return f;
    }
    static qint64 adressen() { return zählen("SELECT COUNT(*) FROM Address"); }
    // The salutations held as entries, so that a load completes nothing.
    static void anredenAlsEinträge()
    {
        sql("UPDATE Address SET IDAnrede = (SELECT IDAnrede FROM tbAnreden WHERE tbAnreden.Anrede = Address.Anrede)");
    }
};

} // namespace

TEST_F(AdresseSpeichern, NameUndLandWerdenGeprueft)
{
    struct Fall {
        const char *name;
        const char *land;
        const char *meldung; // nullptr: stored
    } fälle[] = {
        {"  ab  ", "Deutschland",
         "Bitte den Namen des Gastes eingeben. Der Name muss mindestens drei Zeichen lang sein."},
        {"  abc  ", "   ", "Bitte das Herkunftsland  des Gastes eingeben"},
        {"  abc  ", "Deutschland", nullptr},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.name);
        antworten.clear();
        ReservierungsFenster *f = neueAdresse(QString::fromUtf8(fall.name));
        plat::setText(s(f, "cboLand"), QString::fromUtf8(fall.land));
        const qint64 vorher = adressen();
        if (fall.meldung) {
            antworten.answer(plat::vbOK);
            EXPECT_FALSE(f->Gäste().AdressSpeichern());
            ASSERT_EQ(antworten.messages().size(), 1);
            EXPECT_EQ(antworten.messages()[0].text, QString::fromUtf8(fall.meldung));
            EXPECT_EQ(antworten.messages()[0].title, kAdresseSpeichern);
            EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
            EXPECT_EQ(adressen(), vorher);
            EXPECT_TRUE(f->NeueAdresse);
        } else {
            EXPECT_TRUE(f->Gäste().AdressSpeichern());
            EXPECT_EQ(adressen(), vorher + 1);
            const QVariantMap a = adresse(kombi(f, "cboGastNeu")->boundText().toInt());
            // Stored as typed, blanks included.
            EXPECT_EQ(a.value("LastName"), "  abc  ");
            EXPECT_EQ(a.value("Country"), "Deutschland");
            EXPECT_EQ(a.value("IDLand").toInt(), 1);
        }
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(AdresseSpeichern, LandAusserhalbDerListeOhneSchluessel)
{
    // Written by code, past the box's own check: the text without a key.
    ReservierungsFenster *f = neueAdresse(QStringLiteral("Neumann"));
    plat::setText(s(f, "cboLand"), QStringLiteral("Atlantis"));
    ASSERT_TRUE(f->Gäste().AdressSpeichern());
    const QVariantMap a = adresse(kombi(f, "cboGastNeu")->boundText().toInt());
    EXPECT_EQ(a.value("Country"), "Atlantis");
    EXPECT_TRUE(a.value("IDLand").isNull());
}

TEST_F(AdresseSpeichern, OhneModusUndOhneAdresseFragtDasSpeichern)
{
    ReservierungsFenster *f = neu();
    plat::setText(kombi(f, "cboGastNeu"), QStringLiteral("Neumann"));
    plat::setText(s(f, "cboLand"), QStringLiteral("Schweiz"));
    plat::setText(s(f, "txtIDadresse"), QStringLiteral("0"));
    plat::setText(s(f, "Änderung"), QStringLiteral("Nein"));
    const qint64 vorher = adressen();

    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(f->Gäste().AdressSpeichern());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Möchten Sie eine neue Adresse mit diesen Daten anlegen?");
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Question);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    EXPECT_EQ(adressen(), vorher);
    EXPECT_EQ(text(f, "Änderung"), "Nein");

    antworten.answer(plat::vbOK);
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(adressen(), vorher + 1);
    const qint32 id = kombi(f, "cboGastNeu")->boundText().toInt();
    EXPECT_EQ(adresse(id).value("LastName"), "Neumann");
    EXPECT_EQ(kombi(f, "cboGastNeu")->text(), "Neumann");
    EXPECT_EQ(text(f, "txtIDadresse"), QString::number(id));
    EXPECT_EQ(text(f, "Änderung"), "Ja");
    EXPECT_EQ(text(f, "AdressÄnderung"), "Nein");
    EXPECT_EQ(farbe(f, "fldStraße"), plat::statecolor::LightYellow);
}

TEST_F(AdresseSpeichern, BearbeitenOhneAdresseLegtOhneFrageAn)
{
    ReservierungsFenster *f = neu();
    plat::setText(kombi(f, "cboGastNeu"), QStringLiteral("Neumann"));
    f->AdresseBearbeiten = true;
    plat::setText(s(f, "txtIDadresse"), QString());
    plat::setText(s(f, "cboLand"), QStringLiteral("Schweiz"));
    const qint64 vorher = adressen();
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(adressen(), vorher + 1);
    EXPECT_FALSE(f->AdresseBearbeiten);
    EXPECT_FALSE(f->NeueAdresse);
}

TEST_F(AdresseSpeichern, GeladeneAdresseWirdMitStempelnAktualisiert)
{
    ReservierungsFenster *f = mitGast(10);
    plat::setText(s(f, "Änderung"), QStringLiteral("Nein"));
    plat::setText(s(f, "fldTelefon"), QStringLiteral("089 77"));
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_TRUE(antworten.records().isEmpty());
    const QVariantMap a = adresse(10);
    EXPECT_EQ(a.value("Phone"), "089 77");
    EXPECT_EQ(a.value("WerGeändert"), benutzer());
    EXPECT_EQ(a.value("WannGeändert").toDate(), QDate(2024, 5, 17));
    EXPECT_EQ(a.value("WerErstellt"), "Rita");
    // An update leaves the reservation's marker as it was.
    EXPECT_EQ(text(f, "Änderung"), "Nein");

    // Nothing differs: the row is not written.
    sql("UPDATE Address SET WerGeändert = 'Rezeption' WHERE ID = 10");
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(adresse(10).value("WerGeändert"), "Rezeption");
}

TEST_F(AdresseSpeichern, AehnlicheAdresseLegtEineNeueZeileAn)
{
    ReservierungsFenster *f = mitGast(10);
    const QVariantMap vorher = adresse(10);
    f->Menüeintrag(QStringLiteral("mnuÄhnlich"))->trigger();
    plat::setText(s(f, "txtVorname"), QStringLiteral("Moritz"));
    const qint64 anzahl = adressen();
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(adressen(), anzahl + 1);
    EXPECT_EQ(adresse(10), vorher);
    const qint32 id = kombi(f, "cboGastNeu")->boundText().toInt();
    EXPECT_NE(id, 10);
    const QVariantMap neu = adresse(id);
    EXPECT_EQ(neu.value("LastName"), "Maier");
    EXPECT_EQ(neu.value("FirstName"), "Moritz");
    EXPECT_EQ(neu.value("City"), "München");
    EXPECT_EQ(neu.value("OwnerID").toInt(), 0);
    EXPECT_EQ(neu.value("Raucher").toInt(), 1);
    EXPECT_EQ(neu.value("WannErstellt").toDate(), QDate(2024, 5, 17));
}

TEST_F(AdresseSpeichern, WerErstelltUndGeaendertAusDenFeldernOderDemBenutzer)
{
    struct Fall {
        const char *we, *wg;
    } fälle[] = {{"", ""}, {"RK", "TS"}};
    for (const Fall &fall : fälle) {
        ReservierungsFenster *f = neueAdresse(QStringLiteral("Neumann"));
        plat::setText(s(f, "txtWE"), QString::fromUtf8(fall.we));
        plat::setText(s(f, "txtWG"), QString::fromUtf8(fall.wg));
        ASSERT_TRUE(f->Gäste().AdressSpeichern());
        const qint32 id = kombi(f, "cboGastNeu")->boundText().toInt();
        EXPECT_EQ(adresse(id).value("WerErstellt"), *fall.we ? QString::fromUtf8(fall.we) : benutzer());
        EXPECT_EQ(adresse(id).value("WerGeändert"), *fall.wg ? QString::fromUtf8(fall.wg) : benutzer());
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(AdresseSpeichern, RechnungsadresseBleibtUeberDasSpeichern)
{
    for (const QVariant &rechnung : {QVariant(11), QVariant()}) {
        ReservierungsFenster *f = neueAdresse(QStringLiteral("Neumann"));
        kombi(f, "cboAdrRechnung")->setBoundText(rechnung);
        ASSERT_TRUE(f->Gäste().AdressSpeichern());
        if (rechnung.isNull()) {
            EXPECT_TRUE(kombi(f, "cboAdrRechnung")->boundText().isNull());
            EXPECT_EQ(kombi(f, "cboAdrRechnung")->text(), "");
        } else {
            EXPECT_EQ(kombi(f, "cboAdrRechnung")->boundText().toInt(), 11);
        }
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(AdresseSpeichern, ErgaenzterNameSpeichertNurDieGefundeneAdresse)
{
    ReservierungsFenster *f = mitGast(10);
    const QVariantMap maier = adresse(10);
    plat::setText(kombi(f, "cboGastNeu"), QString());
    tippen(kombi(f, "cboGastNeu"), QStringLiteral("May"));
    ASSERT_EQ(kombi(f, "cboGastNeu")->text(), "Mayer");
    verlassen(kombi(f, "cboGastNeu"));
    klicken(f, "cmdEditAdress");
    plat::setText(s(f, "fldTelefon"), QStringLiteral("030 5"));
    klicken(f, "cmdAdresseSpeichern");
    EXPECT_EQ(adresse(11).value("Phone"), "030 5");
    EXPECT_EQ(adresse(11).value("FirstName"), "Mia");
    EXPECT_EQ(adresse(10), maier);
}

TEST_F(AdresseSpeichern, AndererArbeitsplatzAendertDasTelefonWaehrendDasPanelDenOrtAendert)
{
    ReservierungsFenster *f = mitGast(10);
    // The other workstation, a process of its own, stores a new telephone
    // number while the panel holds the address.
    QProcess anderer;
    anderer.start(testsupport::testBinFolder() + QStringLiteral("/adresshelper"),
                  {QStringLiteral("gast"), env.file(data::kLokal), plat::db::passwordConnect(), QStringLiteral("10"),
                   QStringLiteral("Phone"), QStringLiteral("0711 9")});
    ASSERT_TRUE(anderer.waitForFinished(300000));
    ASSERT_EQ(anderer.readAllStandardOutput(), QByteArray("done\n"));
    ASSERT_EQ(adresse(10).value("Phone"), "0711 9");

    klicken(f, "cmdEditAdress");
    plat::setText(s(f, "fldStadt"), QStringLiteral("Augsburg"));
    klicken(f, "cmdAdresseSpeichern");
    EXPECT_TRUE(antworten.records().isEmpty());
    const QVariantMap a = adresse(10);
    EXPECT_EQ(a.value("Phone"), "0711 9");
    EXPECT_EQ(a.value("City"), "Augsburg");
    EXPECT_EQ(a.value("WerGeändert"), benutzer());
    // The panel shows what is stored now, and a second save keeps it.
    EXPECT_EQ(text(f, "fldTelefon"), "0711 9");
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(adresse(10).value("Phone"), "0711 9");
}

TEST_F(AdresseSpeichern, GeloeschteAdresseMeldetDenFehler)
{
    ReservierungsFenster *f = mitGast(12);
    sql("DELETE FROM Address WHERE ID = 12");
    antworten.answer(plat::vbOK);
    klicken(f, "cmdAdresseSpeichern");
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, "Kein aktueller Datensatz.");
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(adressen(), 4);
}

// --- The address file ------------------------------------------------------------

TEST_F(AdresseSpeichern, AdressdateiEinzeiligMitUmlautenByteFuerByte)
{
    sql("UPDATE Address SET CompanyName = 'Weiß GmbH', BemerkAdr = 'Zimmer über dem Hof' WHERE ID = 12");
    ReservierungsFenster *f = mitGast(12);
    klicken(f, "cmdEditAdress");
    plat::setText(s(f, "fldStraße"), QStringLiteral("Grüner Weg 5"));
    plat::setText(s(f, "txtAnrede"), QStringLiteral("Herr"));
    ASSERT_TRUE(f->Gäste().AdressSpeichern());
    const QByteArray erwartet =
        QByteArray("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma~"
                   "M\xFCller;Udo;;;Gr\xFCner Weg 5;;;Deutschland;\"Zimmer \xFC" "ber dem Hof\";;Herr;Wei\xDF GmbH~\r\n");
    EXPECT_EQ(lesen(datei()), erwartet);

    // A second save replaces the file; an empty remark stands as "".
    plat::setText(s(f, "txtBemerkAdr"), QString());
    klicken(f, "cmdEditAdress");
    plat::setText(s(f, "txtBemerkAdr"), QString());
    plat::setText(s(f, "txtVorname"), QString());
    ASSERT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(lesen(datei()),
              QByteArray("Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma~"
                         "M\xFCller;;;;Gr\xFCner Weg 5;;;Deutschland;\"\";;Herr;Wei\xDF GmbH~\r\n"));
}

TEST_F(AdresseSpeichern, AdressdateiAusNullwerten)
{
    // A row another program wrote: Null first name, Null everywhere.
    sql("INSERT INTO Address (ID, LastName) VALUES (30, 'Nur')");
    sql("INSERT INTO Address (ID) VALUES (31)");
    const QString pfad = env.file(QStringLiteral("leer.doc"));
    AdressdateiSchreiben(pfad, *AdressdateiWerte(30), Adressdateiform::Einzeilig);
    EXPECT_TRUE(lesen(pfad).endsWith("~Nur;;;;;;;;\"\";;;~\r\n"));
    AdressdateiSchreiben(pfad, *AdressdateiWerte(31), Adressdateiform::Einzeilig);
    const QByteArray inhalt = lesen(pfad);
    EXPECT_EQ(inhalt.mid(77), QByteArray(";;;;;;;;\"\";;;~\r\n"));
    EXPECT_EQ(inhalt.count(';'), 22);
    EXPECT_EQ(inhalt.count('~'), 2);
    EXPECT_FALSE(AdressdateiWerte(99).has_value());
}

// A ";", a double quote or a line break stays in its own field, in both
// forms of the file.
TEST_F(AdresseSpeichern, AdressdateiHältJedenWertInSeinemFeld)
{
    sql("INSERT INTO Address (ID, LastName, FirstName, Address, PostalCode, City, BemerkAdr, CompanyName) VALUES "
        "(32, 'Müller; Söhne', '\"Jo\"', 'Weg 1;2', '12345', 'Stadt', 'erst\r\ndann \"so\"', '\"Zur Linde\" GmbH')");
    const QStringList werte = *AdressdateiWerte(32);
    EXPECT_EQ(werte.value(0), QStringLiteral("Müller; Söhne"));
    const QString pfad = env.file(QStringLiteral("adresse.doc"));
    AdressdateiSchreiben(pfad, werte, Adressdateiform::Zweizeilig);
    const plat::word::DataSource quelle = plat::word::DataSource::parse(lesen(pfad));
    ASSERT_EQ(quelle.recordCount(), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(quelle.value(0, i), werte[i]) << i;
    EXPECT_EQ(quelle.value(0, quelle.column(QStringLiteral("PLZ"))), QStringLiteral("12345"));

    AdressdateiSchreiben(pfad, werte, Adressdateiform::Einzeilig);
    const QByteArray einzeilig = lesen(pfad);
    EXPECT_TRUE(einzeilig.startsWith(plat::toWindows1252(QStringLiteral(
        "Name;Vorname;Telefon;Fax;Strasse;PLZ;Ort;Land;Bemerkungen;Email;Anrede;Firma~\"Müller; Söhne\";\"\"\"Jo\"\"\";;;"
        "\"Weg 1;2\";12345;Stadt;"))))
        << einzeilig.toStdString();
    EXPECT_EQ(QDir(env.programFolder()).entryList({QStringLiteral("adresse.doc.*")}), QStringList());
}

TEST_F(AdresseSpeichern, NichtSchreibbareAdressdateiBrichtDasSpeichernNichtAb)
{
    // A folder in the file's place: the file cannot be written.
    ASSERT_TRUE(QDir(plat::programFolder()).mkdir(QStringLiteral("adresse.doc")));
    ReservierungsFenster *f = neueAdresse(QStringLiteral("Neumann"));
    const qint64 vorher = adressen();
    antworten.answer(plat::vbOK);
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    EXPECT_FALSE(antworten.messages()[0].text.isEmpty());
    EXPECT_EQ(adressen(), vorher + 1);
    EXPECT_FALSE(f->NeueAdresse);
    EXPECT_EQ(farbe(f, "fldStraße"), plat::statecolor::LightYellow);
    EXPECT_EQ(text(f, "AdressÄnderung"), "Nein");
    EXPECT_EQ(text(f, "Änderung"), "Ja");

    // A second try updates the row and inserts nothing.
    antworten.answer(plat::vbOK);
    plat::setText(s(f, "fldTelefon"), QStringLiteral("0761 1"));
    EXPECT_TRUE(f->Gäste().AdressSpeichern());
    EXPECT_EQ(adressen(), vorher + 1);
    EXPECT_EQ(adresse(kombi(f, "cboGastNeu")->boundText().toInt()).value("Phone"), "0761 1");
}

TEST_F(AdresseSpeichern, HilfetextNenntDieAdressdatei)
{
    ReservierungsFenster *f = neu();
    QTest::mouseMove(s(f, "cmdAdresseSpeichern"), QPoint(3, 3));
    EXPECT_EQ(text(f, "sspHilfe"),
              QStringLiteral("Speichert nur die Änderungen der Adresse und exportiert die Daten in die Datei ") +
                  datei() + QLatin1Char('.'));
}

// --- Another guest chosen while an address is being edited ------------------

TEST_F(AdresseSpeichern, AndererGastWaehrendDesBearbeitensUeberschreibtKeineAdresse)
{
    anredenAlsEinträge();
    const QString frage = QStringLiteral("Änderungen der Adresse speichern?");
    const QVariantMap maier = adresse(10);
    const QVariantMap mayer = adresse(11);
    struct Fall {
        const char *telefon;  // typed into Maier's edit; nullptr: nothing changed
        int antwort;          // the answer to the question, when asked
        const char *maierTelefon;
    } fälle[] = {
        {nullptr, 0, "089 1"},
        {"089 9", plat::vbNo, "089 1"},
        {"089 9", plat::vbYes, "089 9"},
    };
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.telefon ? fall.telefon : "unverändert");
        ReservierungsFenster *f = mitGast(10);
        klicken(f, "cmdEditAdress");
        if (fall.telefon)
            plat::setText(s(f, "fldTelefon"), QString::fromUtf8(fall.telefon));
        antworten.clear();
        if (fall.antwort)
            antworten.answer(fall.antwort);
        kombi(f, "cboGastNeu")->setBoundText(11);
        EXPECT_EQ(antworten.messageTexts(), fall.antwort ? QStringList{frage} : QStringList{});
        // Box, ID and panel name the chosen address.
        EXPECT_EQ(kombi(f, "cboGastNeu")->text(), "Mayer");
        EXPECT_EQ(text(f, "txtIDadresse"), "11");
        EXPECT_EQ(text(f, "txtVorname"), "Mia");
        EXPECT_EQ(text(f, "fldTelefon"), "");
        EXPECT_FALSE(f->AdresseBearbeiten);

        antworten.clear();
        klicken(f, "cmdAdresseSpeichern");
        EXPECT_TRUE(antworten.records().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
        QVariantMap jetzt = adresse(10);
        EXPECT_EQ(jetzt.value("LastName"), "Maier");
        EXPECT_EQ(jetzt.value("FirstName"), "Max");
        EXPECT_EQ(jetzt.value("CompanyName"), "Maier & Co");
        EXPECT_EQ(jetzt.value("Phone"), QString::fromUtf8(fall.maierTelefon));
        EXPECT_EQ(adresse(11), mayer);
        sql("UPDATE Address SET Phone = ?, WerGeändert = ?, WannGeändert = ? WHERE ID = 10",
            {maier.value("Phone"), maier.value("WerGeändert"), maier.value("WannGeändert")});
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(AdresseSpeichern, MisslungenesSpeichernBehaeltDieBearbeitung)
{
    anredenAlsEinträge();
    const QVariantMap maier = adresse(10);
    ReservierungsFenster *f = mitGast(10);
    klicken(f, "cmdEditAdress");
    plat::setText(kombi(f, "cboGastNeu"), QStringLiteral("Ma"));
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    kombi(f, "cboGastNeu")->setBoundText(11);
    EXPECT_EQ(antworten.messageTexts(),
              (QStringList{"Änderungen der Adresse speichern?",
                           "Bitte den Namen des Gastes eingeben. Der Name muss mindestens drei Zeichen lang sein."}));
    // The edit goes on with the edited address.
    EXPECT_TRUE(f->AdresseBearbeiten);
    EXPECT_EQ(kombi(f, "cboGastNeu")->text(), "Ma");
    EXPECT_EQ(text(f, "txtIDadresse"), "10");
    EXPECT_EQ(text(f, "txtVorname"), "Max");
    EXPECT_EQ(adresse(10), maier);
}

TEST_F(AdresseSpeichern, ReservierungUndSchliessfrageSpeichernDenGewaehltenGast)
{
    anredenAlsEinträge();
    const QVariantMap maier = adresse(10);
    const QVariantMap mayer = adresse(11);
    for (const bool schließen : {false, true}) {
        SCOPED_TRACE(schließen ? "Schließen" : "Speichern");
        ReservierungsFenster *f = neu(QDate(2027, 1, 10), QDate(2027, 1, 12), 1);
        kombi(f, "cboGastNeu")->setBoundText(10);
        klicken(f, "cmdEditAdress");
        plat::setText(s(f, "fldStraße"), QStringLiteral("Neuer Weg 3"));
        antworten.answer(plat::vbNo);
        kombi(f, "cboGastNeu")->setBoundText(11);
        // Mayer's address edited in its turn, then saved with the reservation.
        klicken(f, "cmdEditAdress");
        plat::setText(s(f, "fldTelefon"), QStringLiteral("030 7"));
        antworten.clear();
        if (schließen) {
            antworten.answer(plat::vbYes);
            f->close();
        } else {
            plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
        }
        const qint64 gespeichert = zählen("SELECT COUNT(*) FROM tblBelegung WHERE GastID = 11");
        EXPECT_EQ(gespeichert, 1) << antworten.messageTexts().join(" | ").toStdString();
        EXPECT_EQ(adresse(10), maier);
        QVariantMap jetzt = adresse(11);
        EXPECT_EQ(jetzt.value("Phone"), "030 7");
        EXPECT_EQ(jetzt.value("LastName"), "Mayer");
        EXPECT_EQ(jetzt.value("Address"), "Ring 2");
        sql("DELETE FROM tblBelegung");
        sql("UPDATE Address SET Phone = NULL WHERE ID = 11");
        frmReservierung::Instanz().Schließen();
    }
}

TEST_F(AdresseSpeichern, AnredeUndLandWerdenMitIhremEintragGespeichert)
{
    // A new guest typed with "Frau".
    ReservierungsFenster *f = neueAdresse(QStringLiteral("Neumann"));
    plat::setText(s(f, "txtAnrede"), QStringLiteral("Frau"));
    plat::setText(s(f, "cboLand"), QStringLiteral("Schweiz"));
    ASSERT_TRUE(f->Gäste().AdressSpeichern());
    QVariantMap neu = adresse(kombi(f, "cboGastNeu")->boundText().toInt());
    EXPECT_EQ(neu.value("Anrede"), "Frau");
    EXPECT_EQ(neu.value("IDAnrede").toInt(), 2);
    EXPECT_EQ(neu.value("Country"), "Schweiz");
    EXPECT_EQ(neu.value("IDLand").toInt(), 2);
    frmReservierung::Instanz().Schließen();

    // Mayer holds "Frau" as text only, and a country key whose text differs:
    // saved unchanged, and saved after the town changed, the row gets both pairs.
    for (const char *ort : {"", "Potsdam"}) {
        SCOPED_TRACE(ort);
        sql("UPDATE Address SET IDAnrede = NULL, Country = 'DE' WHERE ID = 11");
        f = mitGast(11);
        EXPECT_EQ(text(f, "txtAnrede"), "Frau");
        if (*ort) {
            klicken(f, "cmdEditAdress");
            plat::setText(s(f, "fldStadt"), QString::fromUtf8(ort));
        }
        ASSERT_TRUE(f->Gäste().AdressSpeichern());
        const QVariantMap jetzt = adresse(11);
        EXPECT_EQ(jetzt.value("IDAnrede").toInt(), 2);
        EXPECT_EQ(jetzt.value("Anrede"), "Frau");
        EXPECT_EQ(jetzt.value("IDLand").toInt(), 1);
        EXPECT_EQ(jetzt.value("Country"), "Deutschland");
        EXPECT_EQ(jetzt.value("City"), *ort ? QString::fromUtf8(ort) : QStringLiteral("Berlin"));
        frmReservierung::Instanz().Schließen();
    }
}

// --- Text boxes no longer than their fields -----------------------------------------

TEST_F(AdresseSpeichern, EinZuLangerNachnameWirdAufDieFeldgroesseBegrenztUndGespeichert)
{
    ReservierungsFenster *f = neu(QDate(2027, 1, 10), QDate(2027, 1, 12), 1);
    klicken(f, "cmdNeuAdress");
    const QString lang(78, QLatin1Char('x'));
    plat::setText(kombi(f, "cboGastNeu"), lang);
    EXPECT_EQ(kombi(f, "cboGastNeu")->text().size(), 50);
    plat::setText(s(f, "cboLand"), QStringLiteral("Deutschland"));
    antworten.clear();
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
    EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address WHERE LastName = ?", {lang.left(50)}), 1);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tblBelegung"), 1);
}

TEST_F(AdresseSpeichern, JedesGespeicherteTextfeldNimmtHoechstensSeineFeldgroesse)
{
    struct Feld {
        const char *box, *tabelle, *spalte;
    } felder[] = {
        {"cboGastNeu", "Address", "LastName"},        {"txtVorname", "Address", "FirstName"},
        {"fldFirma", "Address", "CompanyName"},       {"fldStraße", "Address", "Address"},
        {"fldPLZ", "Address", "PostalCode"},          {"fldStadt", "Address", "City"},
        {"fldTelefon", "Address", "Phone"},           {"fldFax", "Address", "Tele-Fax"},
        {"fldEmail", "Address", "EMAIL"},             {"txtBemerkAdr", "Address", "BemerkAdr"},
        {"txtAnrede", "Address", "Anrede"},           {"cboLand", "Address", "Country"},
        {"fldKürzel", "tblBelegung", "Kürzel"},       {"fldInfo", "tblBelegung", "Info"},
        {"txtWE", "tblBelegung", "WerErstellt"},      {"txtWG", "tblBelegung", "WerGeändert"},
        {"txtAlter", "tblBelegung", "Alter_Kinder"},  {"txtBeNummer_eigen", "tblBelegung", "BelegNummer_eigen"},
    };
    ReservierungsFenster *f = neu();
    klicken(f, "cmdNeuAdress");
    for (const Feld &feld : felder) {
        SCOPED_TRACE(feld.box);
        const int größe = data::Textlänge(QString::fromUtf8(feld.tabelle), QString::fromUtf8(feld.spalte));
        ASSERT_GT(größe, 0);
        plat::setText(s(f, feld.box), QString(300, QLatin1Char('y')));
        EXPECT_EQ(text(f, feld.box).size(), größe);
    }
}

TEST_F(AdresseSpeichern, EineGetippteRechnungsadresseWirdAuchBeimSpeichernOhneVerlassenGeprueft)
{
    struct Fall {
        const char *getippt;
        QVariant gespeichert; // invalid: refused
    } fälle[] = {{"Zzz", QVariant()}, {"may", 11}};
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.getippt);
        ReservierungsFenster *f = neu(QDate(2027, 1, 10), QDate(2027, 1, 12), 1);
        kombi(f, "cboGastNeu")->setBoundText(10);
        plat::setText(kombi(f, "cboAdrRechnung"), QString::fromUtf8(fall.getippt));
        antworten.clear();
        if (!fall.gespeichert.isValid())
            antworten.answer(plat::vbOK).answer(plat::vbOK);
        plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdReservieren")));
        if (fall.gespeichert.isValid()) {
            EXPECT_TRUE(antworten.messageTexts().isEmpty()) << antworten.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(zählen("SELECT IDAdressRechnung FROM tblBelegung"), fall.gespeichert.toInt());
        } else {
            EXPECT_EQ(antworten.messageTexts().value(0), "Bitte wählen Sie einen Eintrag aus der Liste.");
            EXPECT_EQ(zählen("SELECT COUNT(*) FROM tblBelegung"), 0);
        }
        sql("DELETE FROM tblBelegung");
        frmReservierung::Instanz().Schließen();
    }
}
