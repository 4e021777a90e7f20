// The fixture of the list tests: a program folder with a front end whose
// links lead to the tables the lists read, open as Stavenor's main database,
// the shipped list templates, a fixed today (10.05.2026), the title
// "Pension Seeblick", a plan window whose captions are "Zimmer" and
// "Reserviert von:", a recorder for the document engine's showing, a
// recorder for the list grid's pointer and a scripted answerer.
#pragma once

#include "data/databasefiles.h"
#include "main/lists/listendatei.h"
#include "main/lists/listenfenster.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/textfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/word/engine.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace listentest {

inline const QDate kHeute(2026, 5, 10);
inline const QString kTitel = QStringLiteral("Pension Seeblick");

inline const QStringList kTabellen = {
    QStringLiteral("tbZimmernummern"), QStringLiteral("tbZusätze"),           QStringLiteral("tblBelegung"),
    QStringLiteral("Address"),         QStringLiteral("tbBelegArten"),        QStringLiteral("TblHilfeDarstellung"),
    QStringLiteral("tblParameter"),   QStringLiteral("tbRePosten"),          QStringLiteral("tbRechnungen_zu_Posten"),
};

// The plan window as the lists read it: its two captions.
class Plan : public stavenor::Hauptfenster {
public:
    void Laden() override {}
    void Entladen() override {}
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    QString BelegungsartRahmenText() const override { return QStringLiteral("Reserviert von:"); }
    QString ZimmerÜberschriftText() const override { return QStringLiteral("Zimmer"); }
};

// The list window's grid: records its pointer.
class Gitter : public stavenor::Listenfenster {
public:
    void GitterSanduhr(bool an) override
    {
        sanduhr = an;
        ++wechsel;
    }
    bool sanduhr = false;
    int wechsel = 0;
};

// A reservation of the fixture; the fields not given stay as the defaults.
struct Reservierung {
    int zimmer = 1;
    QDate von;
    QDate bis;
    QVariant gast = 1;
    QVariant art = 1;
    bool geparkt = false;
    bool checked = false;
    bool frühstück = false;
    bool mittag = false;
    bool abend = false;
    QVariant gäste = 2;
    QVariant kinder;
    QVariant info;
    QVariant kürzel;
    QVariant preisProNacht;
    QVariant preis;
    QVariant nächte;
    QVariant zahlart;
    QVariant abg = QStringLiteral("Nein");
    QVariant rechnung;
    QVariant abgerechnet = 0;
};

// The text of a document as a word processor prints it; empty when no
// word processor is installed.
inline QString pdfText(const QString &docx)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        return QString();
    QTemporaryDir profil;
    QProcess p;
    p.setWorkingDirectory(QFileInfo(docx).absolutePath());
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + profil.path(), QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                      QFileInfo(docx).absolutePath(), docx});
    p.waitForFinished(180000);
    const QString pdf = QFileInfo(docx).absolutePath() + QLatin1Char('/') + QFileInfo(docx).completeBaseName()
                        + QStringLiteral(".pdf");
    QProcess t;
    t.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    t.waitForFinished(60000);
    return QString::fromUtf8(t.readAllStandardOutput());
}

class ListenTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    Plan plan;
    Gitter gitter;
    QStringList gezeigt;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, kTabellen));
        for (const QString &vorlage : {QStringLiteral("tages.docx"), QStringLiteral("frühdru.docx"),
                                       QStringLiteral("waschdru.docx"), QStringLiteral("allgdru.docx")})
            ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + vorlage, env.file(vorlage)));
        stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::LängsteAufenthalteVergessen();
        stavenor::FensterTitel = kTitel;
        stavenor::VorgabeDatumListen = 0;
        stavenor::WäscheText1 = QStringLiteral("Handtücher");
        stavenor::WäscheText2 = QStringLiteral("Bettwäsche");
        sql(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (0, 'Nein')"));
        sql(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (-1, 'Ja')"));
        sql(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Gebucht')"));
        sql(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (2, 'Angebot')"));
        stavenor::HauptfensterFabrikSetzen([this]() -> stavenor::Hauptfenster * { return &plan; });
        stavenor::HauptfensterLaden();
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
    }

    void TearDown() override
    {
        // After every road neither the screen nor the grid shows the hourglass.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(gitter.sanduhr);
        plat::word::setShowFunction(nullptr);
        stavenor::HauptfensterEntladen();
        stavenor::HauptfensterFabrikSetzen(nullptr);
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        stavenor::VorgabeDatumListen = 0;
        EXPECT_FALSE(antworten.unexpected()) << antworten.failures().join(QLatin1Char('\n')).toStdString();
    }

    void sql(const QString &anweisung, const QVariantList &werte = {})
    {
        stavenor::Hauptdatenbank.execute(anweisung, werte);
    }

    QVariant wert(const QString &abfrage, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(abfrage, werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }

    void zimmer(int position, const QString &bezeichnung, const QVariant &bemerkung = QVariant(),
                const QVariant &zusatz1 = QVariant(), const QVariant &zusatz2 = QVariant())
    {
        sql(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {position, bezeichnung, bemerkung, zusatz1, zusatz2});
    }

    void adresse(int id, const QString &vorname, const QString &nachname, const QVariantList &weitere = {})
    {
        // weitere: CompanyName, Address, PostalCode, City, Country, EMAIL, Phone, Tele-Fax, BemerkAdr
        QVariantList werte{id, vorname, nachname};
        for (int i = 0; i < 9; ++i)
            werte << weitere.value(i);
        sql(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, CompanyName, Address, PostalCode, City, "
                           "Country, EMAIL, Phone, [Tele-Fax], BemerkAdr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            werte);
    }

    // Stores the reservation; returns its ID.
    int belegung(const Reservierung &r)
    {
        static int nummer = 0;
        const QVariant kürzel = r.kürzel.isNull() ? QVariant(QStringLiteral("R%1").arg(++nummer)) : r.kürzel;
        sql(QStringLiteral(
                "INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Belegungsart, Gelöscht, Checked, Frühstück, "
                "Mittag, Abendessen, AnzahlGäste, Anz_Kinder, Info, Kürzel, PreisProNacht, Preis, "
                "AnzahlÜbernachtungen, Zahlart, Abg_Temp, IDAdressRechnung, Abgerechnet) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.zimmer, r.von, r.bis, r.gast, r.art, r.geparkt, r.checked, r.frühstück, r.mittag, r.abend, r.gäste,
             r.kinder, r.info, kürzel, r.preisProNacht, r.preis, r.nächte, r.zahlart, r.abg, r.rechnung,
             r.abgerechnet});
        return wert(QStringLiteral("SELECT max(ID) FROM tblBelegung")).toInt();
    }

    QByteArray dateiBytes()
    {
        QFile f(stavenor::ListenDateiPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The data file's lines (CR LF cut off), decoded.
    QStringList dateiZeilen()
    {
        QString text = plat::fromWindows1252(dateiBytes());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    // The fields of line `zeile` of the data file (0 = the field names).
    QStringList felder(int zeile) { return dateiZeilen().value(zeile).split(QLatin1Char(';')); }

    QStringList meldungen()
    {
        const QStringList texte = antworten.messageTexts();
        return texte;
    }
};

} // namespace listentest
