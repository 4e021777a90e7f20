// How fast the address list's operations on marked addresses are on the full
// data set (50,000 addresses, 100,000 reservations, 300,000 items, 30,000
// documents, 20,000 contact persons; see benchdaten.h), offscreen, medians:
// - address_duplicates: Enter with a last name and a postcode typed, the
//   five rows of that group marked, and four of them merged into the current
//   one (questions answered), up to the refreshed list;
// - address_bulk_assign: a status given to all 50,000 addresses marked (the
//   picker and the questions answered), up to the refreshed list;
//   address_bulk_assign_db the transaction alone (the time the other
//   workstations wait at most);
// - address_bulk_refresh: the list queried again after a bulk change with
//   every address listed; address_bulk_read_marks: the marked rows' IDs read
//   from the grid;
// - address_bulk_delete: 1,000 marked addresses deleted, 500 of them in use,
//   with the in-use tests, the clean-ups and the refreshed list;
//   address_bulk_delete_db the transaction alone.
//
// Prints "bench <name> ms=<x>" per figure.
#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"
#include "address/list/massenaenderung.h"
#include "address/list/zusammenlegen.h"
#include "address/lookups/nachschlagefenster.h"
#include "address/records/programmstart.h"
#include "address/records/programmwerte.h"
#include "bench/benchdaten.h"
#include "bench/benchumgebung.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/formbuilder.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMenuBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using benchumgebung::messen;

void menü(vovizu::frmSuchen *l, const char *name)
{
    plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name))->trigger();
}

// The grid row of every listed address.
QHash<qint32, int> Zeilen(const plat::FlexGrid &g)
{
    QHash<qint32, int> z;
    for (int r = 2; r < g.Rows(); ++r)
        z.insert(g.TextMatrix(r, vovizu::kIDSpalte).toInt(), r);
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    // The benchmark's own folders, never the user's.
    const benchumgebung::EigeneOrdner eigene;
    const QTemporaryDir &ordner = eigene.ordner;
    QApplication app(argc, argv);
    benchdaten::Umfang umfang;
    umfang.zeilen = 60000;
    umfang.zahlungen = 20000;
    {
        plat::db::Database db =
            benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), umfang);
    }
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                      ordner.path() + QStringLiteral("/Lokal.mdb"));
    vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
    vovizu::ProgrammBeenden() = [] {};
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    plat::db::Database db = vovizu::DBLokal();

    vovizu::frmSuchen::Öffnen();
    QApplication::processEvents();
    vovizu::frmSuchen *liste = vovizu::frmSuchen::Instanz();
    if (!liste) {
        benchlauf::fehlschlag(QStringLiteral("the list did not load"));
    }
    plat::FlexGrid &g = liste->MSFlexSuchen();
    const auto filterLeeren = [&g, liste] {
        for (int c = 1; c <= 25; ++c)
            g.setTextMatrix(1, c, QString());
        liste->Filterzeile = {};
    };

    // A group of five duplicates, made anew before each run, with a
    // reservation, an item, a document and a contact person each.
    int nächste = 60000;
    QList<int> gruppe;
    const auto gruppeAnlegen = [&] {
        db.beginTrans();
        // The address kept by the run before goes with its rows.
        for (const int id : gruppe)
            for (const char *s : {"DELETE FROM Address WHERE ID = ?", "DELETE FROM tblBelegung WHERE GastID = ?",
                                  "DELETE FROM tbRePosten WHERE IDAdressePo = ?",
                                  "DELETE FROM tbRechnungen WHERE IDAdresseRe = ?",
                                  "DELETE FROM tbAnsprechpartner WHERE IDAdresse = ?"})
                db.execute(QString::fromUtf8(s), {id});
        gruppe.clear();
        for (int i = 0; i < 5; ++i) {
            const int id = ++nächste;
            gruppe << id;
            db.execute(QStringLiteral("INSERT INTO Address (ID, LastName, FirstName, PostalCode, IDLand) VALUES (?, "
                                      "'Dublette', 'Max', '99999', 1)"),
                       {id});
            db.execute(QStringLiteral("INSERT INTO tblBelegung (Zimmernummer, GastID, IDAdressRechnung, Gelöscht, "
                                      "Kürzel) VALUES (1, ?, 0, 0, ?)"),
                       {id, QStringLiteral("D%1").arg(id)});
            db.execute(QStringLiteral("INSERT INTO tbRePosten (IDBelegung, IDAdressePo) VALUES (0, ?)"), {id});
            db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe) VALUES (?, ?)"), {id, id});
            db.execute(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kontakt')"), {id});
        }
        db.commitTrans();
        filterLeeren();
        liste->control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
        for (const auto &[spalte, text] : {std::pair{6, "Dublette"}, std::pair{11, "99999"}}) {
            g.setCol(spalte);
            for (const char *c = text; *c; ++c)
                vovizu::FilterTaste(*liste, *c);
        }
        g.setCol(6);
        antworten.clear();
        antworten.answer(plat::vbYes).answer(plat::vbYes).answer(plat::vbOK);
    };
    int gruppenZeilen = 0;
    const double dubletten = messen(7, gruppeAnlegen, [&] {
        vovizu::FilterTaste(*liste, 13);
        gruppenZeilen = g.Rows() - 2;
        for (int r = 2; r < g.Rows(); ++r)
            g.setTextMatrix(r, 1, vovizu::kMarke);
        g.setRow(2);
        menü(liste, "mnuDoppAdresse");
    });
    std::printf("bench address_duplicates ms=%.3f group=%d left=%d\n", dubletten, gruppenZeilen, g.Rows() - 2);

    // A status to all addresses.
    filterLeeren();
    vovizu::AlleFilterEntfernen(*liste);
    int status = 1;
    vovizu::LookupFensterWährendOffen() = [&status](const QString &) {
        vovizu::frmNachschlagliste::Offen()->ZeileAuswählen(status);
    };
    // The runs over all 50,000 addresses take seconds each, with little
    // spread: three of them.
    const double zuordnen = messen(
        3,
        [&] {
            status = status % 5 + 1;
            liste->AlleMarkieren(true);
            liste->control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
            antworten.clear();
            antworten.answer(plat::vbOK).answer(plat::vbOK);
        },
        [&] { menü(liste, "mnuStatusÄndern"); });
    const qlonglong mitStatus =
        db.openRecordset(QStringLiteral("SELECT count(*) FROM Address WHERE IDStatus = ?"), {status}).value(0).toLongLong();
    std::printf("bench address_bulk_assign ms=%.3f changed=%lld\n", zuordnen, mitStatus);
    QList<qint32> alle;
    for (plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ID FROM Address")); !rs.eof(); rs.moveNext())
        alle << rs.value(0).toInt();
    const double zuordnenDb = messen(5, [] {}, [&] {
        status = status % 5 + 1;
        vovizu::ZuordnungSchreiben(db, *vovizu::ZuordnungsartVon(QStringLiteral("mnuStatusÄndern")), status, alle);
    });
    std::printf("bench address_bulk_assign_db ms=%.3f rows=%lld\n", zuordnenDb, qlonglong(alle.size()));
    const double wählen = messen(5, [] {}, [liste] { vovizu::LookupFensterZeigen(QStringLiteral("frmStatus"), liste); });
    std::printf("bench address_bulk_picker ms=%.3f\n", wählen);
    vovizu::LookupFensterWährendOffen() = nullptr;
    const double neu = messen(
        3,
        [liste] {
            liste->AlleMarkieren(true);
            liste->control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
        },
        [liste] { vovizu::FilterVorbereiten(*liste, 6, true, true, false); });
    std::printf("bench address_bulk_refresh ms=%.3f rows=%d\n", neu, g.Rows() - 2);
    QElapsedTimer lesen;
    liste->AlleMarkieren(true);
    lesen.start();
    QList<qint32> gelesen;
    for (const QString &z : vovizu::MarkierteIDZellen(*liste))
        gelesen << plat::CLng(QVariant(z));
    std::printf("bench address_bulk_read_marks ms=%.3f rows=%lld\n", double(lesen.nsecsElapsed()) / 1e6,
                qlonglong(gelesen.size()));
    liste->AlleMarkieren(false);

    // 1,000 addresses deleted, 500 of them in use (the first half of the
    // data is referred to), 500 new ones with a contact person, a category
    // link and a selection membership each.
    QList<int> frei, benutzt;
    for (int i = 0; i < 500; ++i)
        benutzt << db.openRecordset(QStringLiteral("SELECT GastID FROM tblBelegung WHERE ID = ?"), {i * (umfang.reservierungen / 500) + 1})
                       .value(0)
                       .toInt();
    const auto löschenVorbereiten = [&] {
        db.beginTrans();
        frei.clear();
        for (int i = 0; i < 500; ++i) {
            const int id = ++nächste;
            frei << id;
            db.execute(QStringLiteral("INSERT INTO Address (ID, LastName, IDLand) VALUES (?, 'Weg', 1)"), {id});
            db.execute(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAdresse, Nachname) VALUES (?, 'Kontakt')"), {id});
            db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES "
                                      "(?, 1)"),
                       {id});
            db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)"), {id});
        }
        db.commitTrans();
        filterLeeren();
        vovizu::AlleFilterEntfernen(*liste);
        const QHash<qint32, int> zeilen = Zeilen(g);
        for (const QList<int> *ids : {&frei, &benutzt})
            for (int id : *ids)
                g.setTextMatrix(zeilen.value(id), 1, vovizu::kMarke);
        liste->control(QStringLiteral("cmdErgebnisÄnderung"))->setEnabled(false);
        antworten.clear();
        antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    };
    const double löschen = messen(3, löschenVorbereiten, [&] { menü(liste, "mnuLöschen"); });
    const QStringList texte = antworten.messageTexts();
    std::printf("bench address_bulk_delete ms=%.3f last=\"%s\"\n", löschen, texte.value(2).toUtf8().constData());
    const double löschenDb = messen(
        5,
        [&] {
            löschenVorbereiten();
            antworten.clear();
            antworten.answer(plat::vbOK).answer(plat::vbOK);
        },
        [&] { vovizu::AdressenLöschen(*liste); });
    std::printf("bench address_bulk_delete_db ms=%.3f\n", löschenDb);
    return 0;
}
