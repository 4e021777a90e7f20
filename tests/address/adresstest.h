// The fixture of the address record tests: a program folder with a front end
// whose links lead to a shared-data file and a source-data file holding the
// address tables and the tables that refer to addresses, the record logic on
// that front end, the detail window's stand-in, a set day and user name, and
// a scripted answerer for the messages.
#pragma once

#include "address/list/adressliste.h"
#include "address/records/clsadressdaten.h"
#include "platform/core/heute.h"
#include "address/records/programmwerte.h"
#include "data/databasefiles.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/address/fakefenster.h"
#include "tests/support/teilinstallation.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>
#include <functional>

// Sets the program clock to a day; an invalid date gives the system's clock again.
inline void HeuteSetzen(const QDate &tag)
{
    plat::UhrSetzen(tag.isValid() ? std::function<QDateTime()>([tag] { return QDateTime(tag, QTime(0, 0)); })
                                  : std::function<QDateTime()>());
}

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

namespace adresstest {

inline const QString kBenutzer = QStringLiteral("hmeier");
inline const QDate kHeute(2026, 3, 15);

class AdressTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    plat::db::Database db;
    std::unique_ptr<vovizu::clsAdressDaten> daten;
    std::unique_ptr<FakeFenster> fenster;
    // Tables of the installation beyond the address program's (set by a
    // fixture's constructor).
    QStringList zusatzTabellen;

    void SetUp() override
    {
        ASSERT_TRUE(testsupport::teilinstallationKopieren(env, vovizu::kAdressTabellen + vovizu::kListenTabellen
                                                                   + zusatzTabellen));
        db = plat::db::Database::open(env.file(data::kLokal), plat::db::passwordConnect());
        vovizu::BenutzerName = kBenutzer;
        HeuteSetzen(kHeute);
        vovizu::KategorieListe = {0};
        vovizu::AdressStand = {};
        vovizu::ÜbersichtAktualisieren = false;
        for (const char *land : {"Deutschland", "Österreich", "Schweiz"})
            sql(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES (?, ?)"),
                {QString::fromUtf8(land), QString::number(int(anzahl(QStringLiteral("tbLänder"))) + 1)});
        for (const char *anrede : {"Herr", "Frau"})
            sql(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES (?)"), {QString::fromUtf8(anrede)});
        daten = std::make_unique<vovizu::clsAdressDaten>(db);
        fenster = std::make_unique<FakeFenster>(db);
    }

    void TearDown() override
    {
        fenster.reset();
        daten.reset();
        vovizu::GemeinsameObjekteFreigeben();
        HeuteSetzen(QDate());
        vovizu::BenutzerName.clear();
        db.close();
    }

    void sql(const QString &anweisung, const QVariantList &werte = {}) { db.execute(anweisung, werte); }

    // The first value of a query, Null when it has no row.
    QVariant wert(const QString &abfrage, const QVariantList &werte = {})
    {
        plat::db::Recordset rs = db.openRecordset(abfrage, werte);
        return rs.eof() ? QVariant() : rs.value(0);
    }
    qlonglong anzahl(const QString &tabelle) { return wert(QStringLiteral("SELECT count(*) FROM ") + tabelle).toLongLong(); }

    // A column of the address row.
    QVariant spalte(int id, const QString &name)
    {
        return wert(QStringLiteral("SELECT \"%1\" FROM Address WHERE ID = ?").arg(name), {id});
    }

    // An address with these columns; returns its ID.
    int adresse(const QVariantMap &spalten = {{QStringLiteral("LastName"), QStringLiteral("Huber")}})
    {
        QStringList namen, platzhalter;
        QVariantList werte;
        for (auto it = spalten.begin(); it != spalten.end(); ++it) {
            namen << QLatin1Char('"') + it.key() + QLatin1Char('"');
            platzhalter << QStringLiteral("?");
            werte << it.value();
        }
        sql(QStringLiteral("INSERT INTO Address (%1) VALUES (%2)").arg(namen.join(','), platzhalter.join(',')), werte);
        return wert(QStringLiteral("SELECT max(ID) FROM Address")).toInt();
    }

    int idVon(const QString &tabelle, const QString &textFeld, const QString &idFeld, const QString &text)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(idFeld, tabelle, textFeld), {text}).toInt();
    }

    // A new address typed into the window: last name and country.
    void neueAdresseTippen(const QString &name = QStringLiteral("Huber"))
    {
        fenster->TextSetzen(QStringLiteral("txtIDAdresse"), QStringLiteral("0"));
        daten->FelderLeeren(*fenster);
        fenster->TextSetzen(QStringLiteral("txtName2"), name);
    }

    // The save button: the ID box's number, and the returned ID back into it.
    qint32 speichern()
    {
        const qint32 id = daten->AdressSpeichern(fenster->Text(QStringLiteral("txtIDAdresse")).toInt(), *fenster);
        fenster->TextSetzen(QStringLiteral("txtIDAdresse"), QString::number(id));
        return id;
    }

    // Makes every insert into `tabelle` of the shared-data file fail (or only
    // those whose `feld` holds `wert`).
    void einfuegenSperren(const QString &tabelle, const QString &feld = QString(), int wert = 0)
    {
        plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
        const QString bedingung = feld.isEmpty() ? QString() : QStringLiteral(" WHEN NEW.%1 = %2").arg(feld).arg(wert);
        zentral.execute(QStringLiteral("CREATE TRIGGER sperre_%1 BEFORE INSERT ON %1%2 BEGIN SELECT RAISE(ABORT, "
                                       "'gesperrt'); END")
                            .arg(tabelle, bedingung));
    }

    static QDateTime tag(int j, int m, int t) { return QDateTime(QDate(j, m, t), QTime(0, 0)); }

    // The messages shown so far, and forget them.
    QStringList meldungen()
    {
        const QStringList texte = antworten.messageTexts();
        antworten.clear();
        return texte;
    }
};

} // namespace adresstest
