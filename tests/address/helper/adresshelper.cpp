// The second workstation of the address record tests: a separate process
// that works on the same front end through the record logic and the detail
// window's stand-in, or as Stavenor's guest panel does.
//
//   adresshelper neu <front end> <connect> <count>
//       saves <count> new addresses with empty numbers.
//   adresshelper laden <front end> <connect> <first ID> <count>
//       loads the addresses <first ID> … one after the other (their old
//       salutation and country texts become list entries).
//   adresshelper gast <front end> <connect> <ID> <column> <value>
//       Stavenor's guest panel: loads the address, changes one column and
//       saves what it changed, with the change stamps.
//   adresshelper loeschen <front end> <connect> <ID>
//       deletes the address row.
//   adresshelper reservieren <front end> <connect> <ID> <ms>
//       begins a transaction, inserts a reservation for the address, prints
//       "ready", commits after <ms> milliseconds.
//   adresshelper kategorien <front end> <connect> <ID> <count> <k1,k2,…>
//       stores these category links for the address <count> times.
//   adresshelper layout <front end> <connect> <count>
//       stores the address list's column layout <count> times; prints the
//       fewest and the most rows it found stored for the list after each
//       step ("min <n> max <n>").
//   adresshelper breiten <front end> <connect> <count>
//       reads the list's column widths <count> times as the list does;
//       prints "min <n> max <n>" likewise.
//   adresshelper marken <front end> <connect> <ID,ID,…>
//       adds these marks to its own marks store and prints the IDs it
//       finds there ("store <ID,ID,…>").
//   adresshelper zuordnen <front end> <connect> <category> <holiday> <before> <after> <cut-off dd.mm.yyyy>
//       the automatic assignment of a holiday category; prints "count <n>".
//   adresshelper abfrage <front end> <connect> <statement>
//       prints the rows of the statement, one line each, its columns joined
//       by ",".
//   adresshelper belegen <front end> <connect> <ID>
//       inserts a reservation for the address, without a transaction of its
//       own.
// Each prints "done" at its end, or "error <number> <description>".
#include "address/list/adressliste.h"
#include "address/lookups/kategorien.h"
#include "address/records/clsadressdaten.h"
#include "address/records/programmwerte.h"
#include "common/spaltenabgleich.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/address/fakefenster.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <QThread>

#include <algorithm>

using namespace plat::db;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        out << "usage\n";
        return 2;
    }
    const QString mode = args[1];
    try {
        Database db = Database::open(args[2], args[3]);
        vovizu::BenutzerName = QStringLiteral("helfer");
        vovizu::clsAdressDaten daten(db);
        adresstest::FakeFenster fenster(db);
        if (mode == QLatin1String("neu")) {
            const int anzahl = args[4].toInt();
            for (int i = 0; i < anzahl; ++i) {
                fenster.TextSetzen(QStringLiteral("txtIDAdresse"), QStringLiteral("0"));
                daten.FelderLeeren(fenster);
                fenster.TextSetzen(QStringLiteral("txtName2"), QStringLiteral("Helfer %1").arg(i));
                daten.AdressSpeichern(0, fenster);
            }
        } else if (mode == QLatin1String("laden")) {
            const int erste = args[4].toInt(), anzahl = args.value(5).toInt();
            for (int i = 0; i < anzahl; ++i)
                daten.FelderFüllen(fenster, erste + i);
        } else if (mode == QLatin1String("gast")) {
            const int id = args[4].toInt();
            const QString spalte = args.value(5);
            Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Address WHERE ID = ?"), {id});
            const Spaltenstand geladen{{{spalte}, {rs.value(spalte)}}};
            Spaltenstand jetzt{{{spalte}, {args.value(6)}}};
            jetzt = GeänderteSpalten(geladen, jetzt);
            jetzt << Spaltenwert{{QStringLiteral("WerGeändert")}, {QStringLiteral("Rezeption")}}
                  << Spaltenwert{{QStringLiteral("WannGeändert")}, {QDate::currentDate()}};
            SpaltenSchreiben(db, QStringLiteral("Address"), QStringLiteral("ID"), id, jetzt);
        } else if (mode == QLatin1String("loeschen")) {
            db.execute(QStringLiteral("DELETE FROM Address WHERE ID = ?"), {args[4].toInt()});
        } else if (mode == QLatin1String("reservieren")) {
            db.beginTrans();
            db.execute(QStringLiteral("INSERT INTO tblBelegung (GastID, Kürzel) VALUES (?, 'Helfer')"), {args[4].toInt()});
            out << "ready\n";
            out.flush();
            QThread::msleep(args.value(5).toULong());
            db.commitTrans();
        } else if (mode == QLatin1String("kategorien")) {
            const int id = args[4].toInt(), anzahl = args.value(5).toInt();
            QList<qint32> liste;
            for (const QString &k : args.value(6).split(QLatin1Char(',')))
                liste << k.toInt();
            for (int i = 0; i < anzahl; ++i) {
                vovizu::KategorieListe = liste;
                daten.KatSpeichern(id);
            }
        } else if (mode == QLatin1String("layout") || mode == QLatin1String("breiten")) {
            const int anzahl = args[4].toInt();
            qlonglong hoechstens = 0, wenigstens = 1000;
            vovizu::Breitenfeld breiten{};
            QList<int> gespeichert;
            for (int i = 1; i <= 25; ++i)
                gespeichert << (i == 8 ? 0 : 1000 + i);
            for (int i = 0; i < anzahl; ++i) {
                if (mode == QLatin1String("layout"))
                    vovizu::BreitenSpeichern(db, gespeichert);
                else
                    vovizu::GespeicherteBreitenLesen(db, breiten);
                Recordset rs = db.openRecordset(
                    QStringLiteral("SELECT count(*) FROM tbSpalten WHERE FlexGrid = 'Adressen'"));
                hoechstens = std::max(hoechstens, rs.value(0).toLongLong());
                wenigstens = std::min(wenigstens, rs.value(0).toLongLong());
            }
            out << "min " << wenigstens << " max " << hoechstens << "\n";
        } else if (mode == QLatin1String("marken")) {
            vovizu::MarkenTabelleAnlegen(db);
            for (const QString &id : args[4].split(QLatin1Char(',')))
                vovizu::MarkeEintragen(db, id, QStringLiteral("     X"));
            QStringList gefunden;
            for (Recordset rs = db.openRecordset(QStringLiteral("SELECT IDAdresse FROM %1 ORDER BY IDAdresse")
                                                      .arg(vovizu::kMarkenTabelle));
                 !rs.eof(); rs.moveNext())
                gefunden << rs.value(0).toString();
            out << "store " << gefunden.join(QLatin1Char(',')) << "\n";
        } else if (mode == QLatin1String("zuordnen")) {
            const QList<vovizu::Zeitfenster> fenster =
                vovizu::Feiertagsfenster(daten.FeiertageFinden(args.value(5)), plat::CDate(args.value(8)).date(),
                                         args.value(6).toInt(), args.value(7).toInt());
            out << "count " << vovizu::KategorieZuordnen(db, args[4].toInt(), fenster) << "\n";
        } else if (mode == QLatin1String("abfrage")) {
            for (Recordset rs = db.openRecordset(args[4]); !rs.eof(); rs.moveNext()) {
                QStringList spalten;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    spalten << rs.value(i).toString();
                out << spalten.join(QLatin1Char(',')) << "\n";
            }
        } else if (mode == QLatin1String("belegen")) {
            db.execute(QStringLiteral("INSERT INTO tblBelegung (GastID, Kürzel, Abgerechnet) VALUES (?, ?, 0)"),
                       {args[4].toInt(), QStringLiteral("H") + args[4]});
        } else {
            out << "usage\n";
            return 2;
        }
        out << "done\n";
    } catch (const plat::VbError &e) {
        out << "error " << e.number() << ' ' << e.description() << "\n";
        return 1;
    }
    return 0;
}
