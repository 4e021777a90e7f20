// The fixture of the reservation-document tests: a program folder with a
// front end holding the reservation, its guest, room, booking type, the
// house's text blocks and the payments; the per-workstation database and the
// three templates as shipped; the document folders; the program-wide values
// of a confirmation run; a dialog that records its buttons and pointer; and
// a recorder as the engine's show function.
#pragma once

#include "data/databasefiles.h"
#include "main/documents/dokumentdialog.h"
#include "main/documents/dokumentwerte.h"
#include "platform/core/heute.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/textfile.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/word/datasource.h"
#include "platform/word/engine.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace dokumenttest {

inline const QString kTitel = QStringLiteral("Pension Seeblick");
inline const QString kKürzel = QStringLiteral("Wagner02_03-05_03");
inline const QString kBestätigung = QStringLiteral("\\ResBestätigung.doc");

// The reservation dialog as the Word runs see it.
class TestDialog : public stavenor::DokumentDialog {
public:
    QString id;
    bool vorschauAktiv = true;
    bool rechnungAktiv = true;
    bool sanduhr = false;
    // Every change, in order: "Vorschau aus", "Rechnung an", "Sanduhr an" ...
    QStringList verlauf;
    // Runs when the run disables the preview button: after the data file was
    // written and the main document opened, before the merge.
    std::function<void()> vorDerMischung;

    QString fldID() const override { return id; }
    void cmdBestVorschauAktivieren(bool aktiv) override
    {
        vorschauAktiv = aktiv;
        verlauf << (aktiv ? QStringLiteral("Vorschau an") : QStringLiteral("Vorschau aus"));
        if (!aktiv && vorDerMischung)
            vorDerMischung();
    }
    void cmdRechnungAktivieren(bool aktiv) override
    {
        rechnungAktiv = aktiv;
        verlauf << (aktiv ? QStringLiteral("Rechnung an") : QStringLiteral("Rechnung aus"));
    }
    void Sanduhr(bool an) override
    {
        sanduhr = an;
        verlauf << (an ? QStringLiteral("Sanduhr an") : QStringLiteral("Sanduhr aus"));
    }
};

class DokumentTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    TestDialog dialog;
    QStringList gezeigt;
    qint32 idBelegung = 0;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(
            env, {QStringLiteral("tblBelegung"), QStringLiteral("Address"), QStringLiteral("tbZimmernummern"),
                  QStringLiteral("tbBelegArten"), QStringLiteral("tblTexte"), QStringLiteral("tbZahlung"),
                  QStringLiteral("tblParameter")}));
        for (const QString &name : {data::kBeispiel, QStringLiteral("Angebot.docx"), QStringLiteral("ResBestätigung.docx"),
                                    QStringLiteral("Anmeldung.docx")}) {
            ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + QLatin1Char('/') + name, env.file(name))) << name.toStdString();
            QFile::setPermissions(env.file(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        for (const QString &ordner : {QStringLiteral("Angebote"), QStringLiteral("Bestätigungen"), QStringLiteral("Anmeldungen")})
            ASSERT_TRUE(QDir(env.programFolder()).mkdir(ordner));
        stavenor::InstallationsnamenSetzen(0);
        stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = kTitel;
        plat::word::setShowFunction([this](const QString &pfad) { gezeigt << pfad; });
        fixtureAnlegen();
        werteSetzen();
    }

    void TearDown() override
    {
        plat::word::setShowFunction(nullptr);
        stavenor::Hauptdatenbank.close();
        stavenor::DBBeispielDokumente.close();
        stavenor::FensterTitel.clear();
        plat::UhrSetzen({});
        stavenor::LetzterDokumentname.clear();
        stavenor::DokumentDaten = {};
        werteLeeren();
    }

    void sql(const QString &anweisung, const QVariantList &werte = {})
    {
        stavenor::Hauptdatenbank.execute(anweisung, werte);
    }

    void fixtureAnlegen()
    {
        sql(QStringLiteral("INSERT INTO Address (ID, Anrede, FirstName, LastName, Address, PostalCode, City, Country) "
                           "VALUES (1, 'Frau', 'Anna', 'Wagner', 'Seestraße 4', '78462', 'Konstanz', 'Deutschland')"));
        sql(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen) VALUES (1, '12', 'Seeblick')"));
        sql(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Gebucht')"));
        sql(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, "
                           "AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Frühstück, Mittag, Abendessen, "
                           "BelegNummer_eigen) VALUES (1, ?, ?, 1, 1, ?, 2, 3, 238.5, 79.5, ?, 1, 0, 1, '1012')"),
            {QDate(2026, 3, 2), QDate(2026, 3, 5), kKürzel, QStringLiteral("Allergie: Nüsse; \"bitte\" beachten")});
        plat::db::Recordset rs = stavenor::Hauptdatenbank.openRecordset(QStringLiteral("SELECT max(ID) FROM tblBelegung"));
        idBelegung = rs.value(0).toInt();
        dialog.id = QString::number(idBelegung);
        zahlung(QDate(2026, 3, 1), 100);
        zahlung(QDate(2026, 3, 3), 50);
        zahlung(QDate(2026, 3, 3), 20);
        const QList<QPair<QString, QString>> texte = {
            {QStringLiteral("Absender1"), QStringLiteral("Pension Seeblick")},
            {QStringLiteral("Absender2"), QStringLiteral("Uferweg 1")},
            {QStringLiteral("Absender3"), QStringLiteral("Inhaberin Maria Huber")},
            {QStringLiteral("Absender5"), QStringLiteral("Ihr Haus am Bodensee")},
            {QStringLiteral("PLZ"), QStringLiteral("78462 Konstanz")},
            {QStringLiteral("EMAIL"), QStringLiteral("info@seeblick.example")},
            {QStringLiteral("FAX"), QStringLiteral("07531 12346")},
            {QStringLiteral("Internet"), QStringLiteral("www.seeblick.example")},
            {QStringLiteral("Telefon"), QStringLiteral("07531 12345")},
            {QStringLiteral("Bank"), QStringLiteral("Sparkasse Bodensee, IBAN DE00 6905 0001 0000 0000 00")},
        };
        for (const auto &[name, inhalt] : texte)
            text(name, inhalt);
        sql(QStringLiteral("INSERT INTO tblParameter (Satz, F2) VALUES ('Beschriftungen', 'Einheiten')"));
    }

    void zahlung(const QDate &tag, double betrag, QVariant belegung = QVariant())
    {
        sql(QStringLiteral("INSERT INTO tbZahlung (ZahlDatum, Betrag, IdBelegung) VALUES (?, ?, ?)"),
            {tag, betrag, belegung.isNull() ? QVariant(idBelegung) : belegung});
    }

    void text(const QString &name, const QVariant &inhalt)
    {
        sql(QStringLiteral("DELETE FROM tblTexte WHERE Textbaustein = ?"), {name});
        sql(QStringLiteral("INSERT INTO tblTexte (Textbaustein, Inhalt) VALUES (?, ?)"), {name, inhalt});
    }

    // The program-wide values of the fixture's confirmation run.
    static void werteSetzen()
    {
        using namespace stavenor;
        werteLeeren();
        DokumentWährung = QStringLiteral("€");
        ZusatzTelefonBetrag = QStringLiteral("3,00");
        ZusatzTelefonText = QStringLiteral("Telefon");
        ZusatzSumme = QStringLiteral("241,50");
        ZusatzSumme3 = QStringLiteral("38,56");
        AnzahlAusdrucke = 2;
        DokumentVorschau = true;
        plat::UhrSetzen([] { return QDateTime(QDate(2026, 2, 10), QTime(0, 0)); });
    }

    static void werteLeeren()
    {
        using namespace stavenor;
        for (QString *wert : {&ZusatzGetränkeText, &ZusatzGetränkeBetrag, &ZusatzMiniBarText, &ZusatzMiniBarBetrag,
                              &ZusatzRestaurantText, &ZusatzRestaurantBetrag, &ZusatzSonstigesText, &ZusatzSonstigesBetrag,
                              &ZusatzTelefonText, &ZusatzTelefonBetrag, &ZusatzSumme, &ZusatzSumme2, &ZusatzSumme3,
                              &ZusatzSumme4, &DokumentWährung})
            wert->clear();
        AnzahlAusdrucke = 0;
        DokumentVorschau = false;
        AbsenderDrucken = false;
    }

    // The per-workstation setting 'mitAdresse' (nothing: no row).
    void mitAdresse(const QVariant &f1)
    {
        plat::db::Database beispiel = plat::db::Database::open(env.file(data::kBeispiel), plat::db::passwordConnect());
        beispiel.execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz = 'mitAdresse'"));
        if (f1.isValid())
            beispiel.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('mitAdresse', ?)"), {f1});
    }

    QVariant mitAdresseF1()
    {
        plat::db::Database beispiel = plat::db::Database::open(env.file(data::kBeispiel), plat::db::passwordConnect());
        plat::db::Recordset rs =
            beispiel.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'mitAdresse'"));
        return rs.eof() ? QVariant(QStringLiteral("keine Zeile")) : rs.value(0);
    }

    // A working file of the current workstation (the merge data).
    QByteArray datei(const QString &name) const
    {
        QFile f(env.workingFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The values of the data file's one record, from field 1.
    QStringList felder(const QString &name = QStringLiteral("Best.doc")) const
    {
        const plat::word::DataSource quelle = plat::word::DataSource::parse(datei(name));
        QStringList werte;
        if (quelle.recordCount() < 1)
            return werte;
        for (int i = 0; i < quelle.fieldNames().size(); ++i)
            werte << quelle.value(0, i);
        return werte;
    }

    // The data file as text.
    QString inhalt(const QString &name = QStringLiteral("Best.doc")) const
    {
        return plat::fromWindows1252(datei(name));
    }
};

} // namespace dokumenttest
