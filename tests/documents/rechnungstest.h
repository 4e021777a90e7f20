// The fixture of the invoice documents' tests: the document body's fixture
// (two stays in rooms 12 and 14 of 06.03.2026) with the house's text blocks
// in the standard order, the per-workstation database as shipped, the three
// invoice templates, invoice 9 for address 70 with the reservations' own
// numbers 1012 and 1013, and a recorder as the engine's show function.
#pragma once

#include "tests/invoicing/detailtest.h"

#include "data/databasefiles.h"
#include "main/documents/clsabsender.h"
#include "main/documents/dokumentwerte.h"
#include "main/documents/rechnungsdaten.h"
#include "main/startup/installation.h"
#include "platform/core/textfile.h"
#include "platform/word/datasource.h"
#include "platform/word/engine.h"

#include <QFile>

namespace rechnungstest {

// The text blocks in the order the standard settings create them.
inline const QList<QPair<const char *, QVariant>> &standardTexte()
{
    static const QList<QPair<const char *, QVariant>> texte = {
        {"Absender1", QStringLiteral("Pension Seeblick")},
        {"Absender2", QStringLiteral("Inh. Maria Berger")},
        {"Absender3", QStringLiteral("Uferweg 7")},
        {"Absender4", QStringLiteral("–")},
        {"Absender5", QStringLiteral("Konstanz")},
        {"Grußformel", QStringLiteral("Mit freundlichen Grüßen")},
        {"Brieftext", QStringLiteral("Gute Reise")},
        {"Betreff", QStringLiteral("Ihre Rechnung")},
        {"Adresse", QVariant()},
        {"Anrede", QString()},
        {"PLZ", QStringLiteral("78462")},
        {"EMAIL", QStringLiteral("info@seeblick.example")},
        {"FAX", QStringLiteral("07531 1235")},
        {"Internet", QStringLiteral("www.seeblick.example")},
        {"Telefon", QStringLiteral("07531 1234")},
        {"Bank", QStringLiteral("Musterbank Konstanz")},
        {"DruckAnzahl", QStringLiteral("3")},
        {"WordProgramm", QStringLiteral("Ja")},
    };
    return texte;
}

class RechnungsdokumentTest : public DetailTest {
protected:
    QStringList gezeigt;

    void SetUp() override
    {
        DetailTest::SetUp();
        for (const QString &name : {data::kBeispiel, QStringLiteral("rechnung.docx"), QStringLiteral("Bestät.docx"),
                                    QStringLiteral("VarAngebot.docx")}) {
            ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + name, env.file(name)))
                << name.toStdString();
            QFile::setPermissions(env.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        InstallationsnamenSetzen(0);
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        fx.einfügen(QStringLiteral("tblParameter"), felder({{"Satz", "Beschriftungen"}, {"F2", "Zimmer"}}));
        texteAnlegen(standardTexte());
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 70},
                                                        {"Anrede", "Frau"},
                                                        {"FirstName", "Anna"},
                                                        {"LastName", "Wagner"},
                                                        {"Address", "Seestraße 4"},
                                                        {"PostalCode", "53111"},
                                                        {"City", "Bonn"},
                                                        {"BemerkAdr", "Stammgast"},
                                                        {"KKNummer", "123"}}));
        belegungÄndern(5, felder({{"BelegNummer_eigen", "1012"}}));
        belegungÄndern(6, felder({{"BelegNummer_eigen", "1013"}}));
        fx.dokument(9, felder({{"DatumRe", QDate(2026, 3, 6)},
                               {"IST_Rechnung", "R"},
                               {"IDAdresseRe", 70},
                               {"ReNummer_eigen", "R Üb 0015 2026"},
                               {"Zahlart", "Bar"},
                               {"Re_TEXT1", "Danke; bis bald"}}));
        // The lines of the body's document 1 move to document 9.
        fx.db().execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDRechnung = 1"));
        fx.zeile(9, 5, 0);
        fx.zeile(9, 0, halbpension);
        fx.zeile(9, 0, telefon);
        fx.zeile(9, 6, 0);
        steuernummer(QStringLiteral("12/345/67890"));
        objRechnung().ZahlungsZielnR = 14;
        strAktKeine_MWST.clear();
    }

    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        DBBeispielDokumente.close();
        AbsenderDrucken = false;
        DetailTest::TearDown();
    }

    void texteAnlegen(const QList<QPair<const char *, QVariant>> &texte)
    {
        fx.db().execute(QStringLiteral("DELETE FROM tblTexte"));
        for (const auto &[name, inhalt] : texte)
            fx.einfügen(QStringLiteral("tblTexte"), felder({{"Textbaustein", QString::fromUtf8(name)}, {"Inhalt", inhalt}}));
    }
    void steuernummer(const QVariant &inhalt)
    {
        fx.db().execute(QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = 'Steuernummer'"));
        fx.einfügen(QStringLiteral("tblTexte"), felder({{"Textbaustein", "Steuernummer"}, {"Inhalt", inhalt}}));
    }
    int anzahl(const char *abfrage) { return fx.wert(QString::fromUtf8(abfrage)).toInt(); }

    // A working file of the current workstation (Rechn.doc, the detail files).
    QByteArray datei(const QString &name) const
    {
        QFile f(env.workingFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The values of Rechn.doc's record, from field 1.
    QStringList werte() const
    {
        const plat::word::DataSource quelle = plat::word::DataSource::parse(datei(QStringLiteral("Rechn.doc")));
        QStringList w;
        for (int i = 0; quelle.recordCount() > 0 && i < quelle.fieldNames().size(); ++i)
            w << quelle.value(0, i);
        return w;
    }
    // The lines of Rechn.doc as written, without their line ends.
    QStringList zeilen() const
    {
        QString text = plat::fromWindows1252(datei(QStringLiteral("Rechn.doc")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    bool drucken(bool bestätigung = false, bool angebot = false, qint32 nummer = 9)
    {
        cldWordSchnittstelle wort;
        return wort.DruckenRechnung(bestätigung, angebot, nummer) == stavenor::Belegdaten::Geschrieben;
    }
};

} // namespace rechnungstest
