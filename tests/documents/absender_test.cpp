// The sender block: its values by row position, the two writes of its
// creation, the print count, and a table with too few rows.
#include "tests/documents/rechnungstest.h"

#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

using namespace rechnungstest;

namespace {

class Absender : public RechnungsdokumentTest {};

TEST_F(Absender, TheStandardTableGivesEveryValueFromItsPosition)
{
    fx.db().execute(QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
    const clsAbsender a;
    EXPECT_EQ(anzahl("SELECT count(*) FROM tblTexte WHERE Textbaustein = 'Steuernummer'"), 1);
    EXPECT_EQ(anzahl("SELECT count(*) FROM tblTexte WHERE Inhalt IS NULL"), 0);
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Inhalt FROM tblTexte WHERE Textbaustein = 'Adresse'")), QVariant(QString()));
    EXPECT_EQ(fx.wert(QStringLiteral("SELECT Textbaustein FROM tblTexte ORDER BY ID DESC")).toString(),
              QStringLiteral("Steuernummer"));
    const QStringList werte = {a.Anrede, a.Name,     a.Strasse,     a.PLZ,     a.Ort,
                               a.Telefon, a.FAX,     a.EMAIL,       a.Internet, a.Brieftext,
                               a.Grußformael, a.Betreff, a.Bankverbindung, a.StNummer};
    EXPECT_EQ(werte, QStringList({"Pension Seeblick", "Inh. Maria Berger", "Uferweg 7", "78462", "Konstanz",
                                  "07531 1234", "07531 1235", "info@seeblick.example", "www.seeblick.example",
                                  "\"Gute Reise\"", "Mit freundlichen Grüßen", "Ihre Rechnung", "Musterbank Konstanz",
                                  ""}));
    EXPECT_EQ(a.Druckanzahl, 3);

    // A second block adds nothing.
    const clsAbsender b;
    EXPECT_EQ(anzahl("SELECT count(*) FROM tblTexte"), 19);
}

TEST_F(Absender, LetterTextTaxNumberAndPrintCount)
{
    fx.db().execute(QStringLiteral("UPDATE tblTexte SET Inhalt = '' WHERE Textbaustein = 'Brieftext'"));
    EXPECT_EQ(clsAbsender().Brieftext, QStringLiteral("\"\""));
    EXPECT_EQ(clsAbsender().StNummer, QStringLiteral("Steuernummer: 12/345/67890"));
    steuernummer(QString());
    EXPECT_EQ(clsAbsender().StNummer, QString());
    for (const auto &[text, anzahl] : {std::pair{"3", 3}, {"", 1}, {"12", 2}}) {
        fx.db().execute(QStringLiteral("UPDATE tblTexte SET Inhalt = ? WHERE Textbaustein = 'DruckAnzahl'"),
                        {QString::fromUtf8(text)});
        EXPECT_EQ(clsAbsender().Druckanzahl, anzahl) << text;
    }
}

TEST_F(Absender, TheBlockReadsPositionsNotNames)
{
    // The same rows, created from the last to the first.
    QList<QPair<const char *, QVariant>> rückwärts = standardTexte();
    std::reverse(rückwärts.begin(), rückwärts.end());
    texteAnlegen(rückwärts);
    steuernummer(QStringLiteral("99"));
    const clsAbsender a;
    const QStringList werte = {a.Anrede, a.Name,     a.Strasse,     a.PLZ,     a.Ort,
                               a.Telefon, a.FAX,     a.EMAIL,       a.Internet, a.Brieftext,
                               a.Grußformael, a.Betreff, a.Bankverbindung, a.StNummer};
    EXPECT_EQ(werte, QStringList({"Ja", "3", "Musterbank Konstanz", "Ihre Rechnung", "www.seeblick.example", "–",
                                  "Mit freundlichen Grüßen", "Gute Reise", "Konstanz", "\"info@seeblick.example\"",
                                  "07531 1235", "78462", "Uferweg 7", "Steuernummer: 99"}));
    EXPECT_EQ(a.Druckanzahl, 1); // row 17 holds "Inh. Maria Berger"
}

TEST_F(Absender, SeventeenOrEighteenRowsLeaveTheTaxNumberEmptyFewerFail)
{
    for (const int zeilen : {17, 18}) {
        // The 'Steuernummer' row stands first, so the rows after it are cut.
        QList<QPair<const char *, QVariant>> texte = {{"Steuernummer", QStringLiteral("12/345/67890")}};
        texte += standardTexte().mid(0, zeilen - 1);
        texteAnlegen(texte);
        const clsAbsender a;
        EXPECT_EQ(a.StNummer, QString()) << zeilen;
        EXPECT_EQ(a.Anrede, QStringLiteral("12/345/67890")) << zeilen;
    }
    texteAnlegen(standardTexte().mid(0, 15));
    try {
        clsAbsender a;
        ADD_FAILURE() << "no failure";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), 3021);
        // The message names the block that is missing.
        EXPECT_EQ(e.description(),
                  QStringLiteral("Der Textbaustein \"Bank\" fehlt in den Texten für die Ausdrucke, das "
                                 "Dokument wurde nicht erstellt. Bitte speichern Sie in den Einstellungen die Seite "
                                 "\"Texte für die Ausdrucke\", dann werden die fehlenden Textbausteine angelegt."));
    }
    EXPECT_EQ(anzahl("SELECT count(*) FROM tblTexte"), 16);
}

} // namespace

namespace {

// The next line a workstation prints; empty when it prints none in a minute.
QByteArray ausgabe(QProcess &p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(60000))
            return QByteArray();
    return p.readLine().trimmed();
}

TEST_F(Absender, TwoWorkstationsAtOnceAddOneTaxNumberRow)
{
    fx.db().execute(QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
    // A second front end linking the same source-data file.
    const QString zweites = QStringLiteral("LokalZwei.mdb");
    ASSERT_TRUE(QFile::copy(env.file(data::kLokal), env.file(zweites)));
    std::vector<std::unique_ptr<QProcess>> arbeitsplätze;
    for (const QString &vorn : {data::kLokal, zweites}) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(testsupport::testBinFolder() + QStringLiteral("/absender_anlegen"), {vorn});
        ASSERT_TRUE(p->waitForStarted(30000));
        arbeitsplätze.push_back(std::move(p));
    }
    for (auto &p : arbeitsplätze)
        EXPECT_EQ(ausgabe(*p), QByteArray("bereit"));
    for (auto &p : arbeitsplätze)
        p->write("los\n");
    for (auto &p : arbeitsplätze) {
        EXPECT_EQ(ausgabe(*p), QByteArray("fertig"));
        EXPECT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_EQ(anzahl("SELECT count(*) FROM tblTexte WHERE Textbaustein = 'Steuernummer'"), 1);
}

} // namespace
