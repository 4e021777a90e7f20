// The invoice window's merge data Rechn.doc: its two lines, the values that
// vary, the failures that leave the previous file, and the opening of the
// templates.
#include "tests/documents/rechnungstest.h"

#include "platform/word/errors.h"
#include "platform/word/package.h"

#include <QDir>

using namespace rechnungstest;

namespace {

class Rechnungsdaten : public RechnungsdokumentTest {
protected:
    void vorherigeDatei() { QFile f(env.workingFile(QStringLiteral("Rechn.doc"))); f.open(QIODevice::WriteOnly); f.write("vorher\r\n"); }
    QByteArray vorher() const { return QByteArrayLiteral("vorher\r\n"); }
};

TEST_F(Rechnungsdaten, TheFileOfInvoiceNine)
{
    ASSERT_TRUE(drucken()) << antworten.messageTexts().join(LF).toStdString();
    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(datei(QStringLiteral("Rechn.doc")).left(z[0].size()),
              plat::toWindows1252(RechnungKopfzeile()));
    EXPECT_EQ(z[0], QStringLiteral(
        "AnredeAbs;NameAbs;StrasseAbs;PLZAbs;OrtAbs;TelefonAbs;FaxAbs;EmailAbs;InternetAbs;BrieftextAbs;"
        "GrußformelAbs;BetreffAbs;BankverbindungAbs;Steuernummer;Druckanzahl;MitAbsender;Adressnummer;Anrede;"
        "Adressbemerkung;EMail;FAX;KKGültigBis;KKNummer;Freditkarte;Land;Nachname;Name2;Ort;PLZ;PLZPostfach;"
        "Postfach;Strasse;Vorname;Rechnungsdatum;Rechnungsnummer;Zahlart;Zahlungsziel;Rechungstext;BezahltAm;"
        "BelNummern"));
    EXPECT_TRUE(z[1].startsWith(QStringLiteral(
        "Pension Seeblick;Inh. Maria Berger;Uferweg 7;78462;Konstanz;07531 1234;07531 1235;info@seeblick.example;"
        "www.seeblick.example;\"Gute Reise\";Mit freundlichen Grüßen;Ihre Rechnung;Musterbank Konstanz;"
        "Steuernummer: 12/345/67890;Druckanzahl=3;Wahr;70;Frau;\"Stammgast\";")))
        << z[1].toStdString();
    const QStringList w = werte();
    ASSERT_EQ(w.size(), 40) << z[1].toStdString();
    EXPECT_EQ(w[22], QStringLiteral("0123"));
    EXPECT_EQ(w[25], QStringLiteral("Wagner"));
    EXPECT_EQ(w[33], QStringLiteral("06.03.2026"));
    EXPECT_EQ(w[34], QStringLiteral("R Üb 0015 2026"));
    EXPECT_EQ(w[35], QStringLiteral("Bar"));
    EXPECT_EQ(w[36], QStringLiteral("Zahlungsziel: 14 Tage ohne Abzug"));
    EXPECT_TRUE(z[1].endsWith(QStringLiteral(";\"Danke; bis bald\";;\"1012, 1013\""))) << z[1].toStdString();
    EXPECT_EQ(w[37], QStringLiteral("Danke; bis bald"));
    EXPECT_EQ(w[39], QStringLiteral("1012, 1013"));
    // The body's detail files are this document's.
    EXPECT_TRUE(QFile::exists(env.workingFile(QStringLiteral("ReDetail.doc"))));
    EXPECT_TRUE(QFile::exists(env.workingFile(QStringLiteral("ReDetail.rtf"))));
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT BetragBrutto FROM tbRechnungen WHERE ReNummer = 9")).toDouble(), 539.5);
}

TEST_F(Rechnungsdaten, TheValuesThatVary)
{
    belegungÄndern(5, felder({{"BelegNummer_eigen", QVariant()}}));
    belegungÄndern(6, felder({{"BelegNummer_eigen", ""}}));
    objRechnung().ZahlungsZielnR = 0;
    fx.db().execute(QStringLiteral("UPDATE Address SET BemerkAdr = '', KKNummer = '4111 1111' WHERE ID = 70"));
    fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET Re_TEXT1 = NULL WHERE ReNummer = 9"));
    ASSERT_TRUE(drucken());
    QStringList w = werte();
    ASSERT_EQ(w.size(), 40);
    EXPECT_TRUE(zeilen()[1].endsWith(QStringLiteral(";;\"\""))) << zeilen()[1].toStdString();
    EXPECT_EQ(w[18], QString());
    EXPECT_EQ(w[22], QStringLiteral("4111 1111"));
    EXPECT_EQ(w[36], QStringLiteral("Zahlungsziel: sofort ohne Abzug"));
    EXPECT_EQ(w[37], QString());
    EXPECT_EQ(zeilen()[1].section(QLatin1Char(';'), 18, 18), QString());

    // A card number of 16 digits keeps them; a bank line with ";" stays one
    // field; no 'mitAdresse' row is read as "with sender".
    fx.db().execute(QStringLiteral("UPDATE Address SET KKNummer = '4111111111111111', AdressNummer = 4711 WHERE ID = 70"));
    fx.db().execute(QStringLiteral("UPDATE tblTexte SET Inhalt = 'IBAN DE12; BIC MUSTDEFF' WHERE Textbaustein = 'Bank'"));
    for (const auto &[bestätigung, angebot] : {std::pair{false, false}, {true, false}, {false, true}}) {
        QFile::remove(env.workingFile(QStringLiteral("Rechn.doc")));
        ASSERT_TRUE(drucken(bestätigung, angebot));
        w = werte();
        ASSERT_EQ(w.size(), 40);
        EXPECT_EQ(w[12], QStringLiteral("IBAN DE12; BIC MUSTDEFF"));
        EXPECT_EQ(w[16], QStringLiteral("4711"));
        EXPECT_EQ(w[22], QStringLiteral("4111111111111111"));
    }
}

TEST_F(Rechnungsdaten, TooFewTextRowsLeaveThePreviousFile)
{
    texteAnlegen(standardTexte().mid(0, 15));
    vorherigeDatei();
    antworten.answer(plat::vbOK);
    EXPECT_FALSE(drucken());
    // The message names the first block the table lacks.
    ASSERT_EQ(antworten.messageTexts().size(), 1);
    EXPECT_TRUE(antworten.messageTexts()[0].startsWith(QStringLiteral("Der Textbaustein \"Bank\" fehlt")));
    EXPECT_TRUE(antworten.messageTexts()[0].endsWith(QStringLiteral("(3021/2)")));
    EXPECT_EQ(datei(QStringLiteral("Rechn.doc")), vorher());
}

TEST_F(Rechnungsdaten, ABodyThatCouldNotWriteItsFilesLeavesThePreviousFile)
{
    // A folder in the place of ReDetail.rtf: the body cannot put its pair in
    // place and asks whether to wait; Cancel.
    ASSERT_TRUE(QDir().mkpath(env.workingFile(QStringLiteral("ReDetail.rtf/belegt"))));
    antworten.answer(plat::vbCancel);
    vorherigeDatei();
    EXPECT_FALSE(drucken());
    EXPECT_EQ(datei(QStringLiteral("Rechn.doc")), vorher());
    EXPECT_TRUE(antworten.messageTexts().join(LF).contains(QStringLiteral("Warten Sie, bis der Druck beendet ist?")))
        << antworten.messageTexts().join(LF).toStdString();
}

TEST_F(Rechnungsdaten, TheTemplatesMergeWithTheFilesOfTheDocument)
{
    ASSERT_TRUE(drucken());
    // Stored in lower case, as the file system of another installation had it.
    ASSERT_TRUE(QFile::rename(env.file(QStringLiteral("Bestät.docx")), env.file(QStringLiteral("bestät.docx"))));
    RechnungsvorlageZeigen(QStringLiteral("\\Bestät.doc"));
    ASSERT_EQ(gezeigt, QStringList{env.workingFile(QStringLiteral("recherg.docx"))});
    const auto körper = [](const QString &pfad) {
        return plat::word::Package::read(pfad).part(QStringLiteral("word/document.xml"));
    };
    const QByteArray erstes = körper(gezeigt[0]);
    EXPECT_TRUE(erstes.contains("Anna") && erstes.contains("R Üb 0015 2026"));

    // A plain document merges the same.
    ASSERT_TRUE(plat::word::makePlainDocument(env.file(QStringLiteral("bestät.doc"))));
    RechnungsvorlageZeigen(QStringLiteral("\\Bestät.doc"));
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(körper(gezeigt[1]), erstes);

    gezeigt.clear();
    try {
        RechnungsvorlageZeigen(QStringLiteral("\\VarAngebot.doc"));
        ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("VarAngebot.docx"))));
        RechnungsvorlageZeigen(QStringLiteral("\\VarAngebot.doc"));
        ADD_FAILURE() << "no failure";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::word::err::DocumentNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("VarAngebot"))) << e.description().toStdString();
    }
    EXPECT_EQ(gezeigt.size(), 1);
}

} // namespace

// Two workstations running from one program folder print at the same time:
// the second writes its guest's invoice data after the first wrote its own
// and before the first opened its template. Each shows its own guest, and
// no working file lies in the shared program folder.
TEST_F(Rechnungsdaten, EachWorkstationMergesTheDataItWroteItself)
{
    const auto körper = [](const QString &pfad) {
        return plat::word::Package::read(pfad).part(QStringLiteral("word/document.xml"));
    };
    ASSERT_TRUE(drucken());

    testsupport::Workstation zweiter;
    {
        testsupport::Workstation::Current am(zweiter);
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 71},
                                                        {"Anrede", "Herr"},
                                                        {"FirstName", "Bernd"},
                                                        {"LastName", "Krause"},
                                                        {"Address", "Hafenweg 2"},
                                                        {"PostalCode", "24103"},
                                                        {"City", "Kiel"}}));
        fx.db().execute(QStringLiteral("UPDATE tbRechnungen SET IDAdresseRe = 71 WHERE ReNummer = 9"));
        ASSERT_TRUE(drucken());
        RechnungsvorlageZeigen(QStringLiteral("\\rechnung.doc"));
    }
    RechnungsvorlageZeigen(QStringLiteral("\\rechnung.doc"));

    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_NE(gezeigt[0], gezeigt[1]) << "each workstation's result is a file of its own";
    const QByteArray zweites = körper(gezeigt[0]);
    const QByteArray erstes = körper(gezeigt[1]);
    EXPECT_TRUE(zweites.contains("Krause"));
    EXPECT_TRUE(erstes.contains("Wagner") && !erstes.contains("Krause")) << "the first shows the guest it wrote";
    for (const char *name : {"Rechn.doc", "ReDetail.doc", "ReDetail.rtf", "recherg.docx"})
        EXPECT_FALSE(QFileInfo::exists(env.file(QString::fromUtf8(name)))) << name;
}
