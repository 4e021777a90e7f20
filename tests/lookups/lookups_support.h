// The fixture of the look-up tests: a program folder with a front end whose
// links lead to a shared-data file and a source-data file holding the tables
// the look-ups read (in their current form), open as Stavenor's main
// database, and a scripted answerer for the messages.
#pragma once

#include "data/databasefiles.h"
#include "data/katalog.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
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
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

namespace lookuptest {

inline const QString kTitel = QStringLiteral("Pension Seeblick");

// The tables of the data files that the look-ups read.
inline const QStringList kTabellen = {
    QStringLiteral("tbZimmernummern"), QStringLiteral("tbZusätze"),     QStringLiteral("tblBelegung"),
    QStringLiteral("Address"),         QStringLiteral("tbRechnungen"),  QStringLiteral("tbAdress_zu_Adress"),
    QStringLiteral("tbRePosten"),      QStringLiteral("WeitereGäste"),  QStringLiteral("tbBlockbuchung"),
    QStringLiteral("tblParameter"),    QStringLiteral("tbArtKategorie"), QStringLiteral("tbLänder"),
    QStringLiteral("tbSteuerschluessel"),
};

class LookupTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, kTabellen));
        stavenor::Hauptdatenbank = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        stavenor::FensterTitel = kTitel;
        stavenor::InstallationsnamenSetzen(0);
        stavenor::AnzahlZimmer = 0;
    }

    void TearDown() override
    {
        stavenor::Hauptdatenbank.close();
        stavenor::FensterTitel.clear();
        stavenor::InstallationsnamenSetzen(0);
    }

    plat::db::Database &db() { return stavenor::Hauptdatenbank; }

    void sql(const QString &anweisung, const QVariantList &werte = {}) { db().execute(anweisung, werte); }

    // The first value of a query, Null when it has no row.
    QVariant wert(const QString &abfrage, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = db().openRecordset(abfrage, werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }

    int anzahl(const QString &tabelle) { return wert(QStringLiteral("SELECT count(*) FROM ") + tabelle).toInt(); }

    void zimmer(int nummer, const QVariant &bezeichnung, const QVariant &raucher = QVariant(),
                const QVariant &gaeste = QVariant(), const QVariant &zusatz1 = QVariant(),
                const QVariant &zusatz2 = QVariant(), const QVariant &bemerkung = QVariant(),
                const QVariant &preis = QVariant())
    {
        sql(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Raucher, AnzahlGästeDefault, "
                           "Zusatz1, Zusatz2, Bemerkungen, PreisDefault) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {nummer, bezeichnung, raucher, gaeste, zusatz1, zusatz2, bemerkung, preis});
    }

    // A reservation; returns its ID.
    int belegung(const QVariant &zimmernummer, const QDate &von, const QDate &bis, bool geloescht = false,
                 const QVariant &gast = QVariant(), const QVariant &rechnungsadresse = QVariant())
    {
        static int kuerzel = 0;
        sql(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, Von, Bis, Gelöscht, GastID, IDAdressRechnung, "
                           "Kürzel) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {zimmernummer, von, bis, geloescht, gast, rechnungsadresse, QStringLiteral("K%1").arg(++kuerzel)});
        return wert(QStringLiteral("SELECT max(ID) FROM tblBelegung")).toInt();
    }

    // A settings row with F1 (and further fields from F2 on).
    void parameter(const QString &satz, const QVariant &f1, const QVariantList &weitere = {})
    {
        QString felder = QStringLiteral("Satz, F1"), platzhalter = QStringLiteral("?, ?");
        QVariantList werte{satz, f1};
        for (int i = 0; i < weitere.size(); ++i) {
            felder += QStringLiteral(", F%1").arg(i + 2);
            platzhalter += QStringLiteral(", ?");
            werte << weitere[i];
        }
        sql(QStringLiteral("INSERT INTO tblParameter (%1) VALUES (%2)").arg(felder, platzhalter), werte);
    }

    // The messages shown so far, and forget them.
    QStringList meldungen()
    {
        const QStringList texte = antworten.messageTexts();
        antworten.clear();
        return texte;
    }
};

} // namespace lookuptest
