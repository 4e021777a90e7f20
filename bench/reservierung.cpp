// How long the reservation dialog takes to open a stored reservation on a
// main database with 30,000 addresses, and how long its guest list then
// takes to read all of them when it is first needed (the list opens or a
// guest is chosen). The median of many runs.
//
// Prints "bench reservierung_oeffnen_30000adressen ms=<x>" and
// "bench reservierung_gastliste_30000adressen ms=<x>".
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/reservation/frmreservierung.h"
#include "main/reservation/reservierungsfenster.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/gui/datacombo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace stavenor;

namespace {

constexpr int kAdressen = 30000;

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    benchdaten::installationAnlegen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    Hauptdatenbank.beginTrans();
    for (int id = 1; id <= kAdressen; ++id)
        Hauptdatenbank.execute(
            QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, PostalCode, City) VALUES (?, ?, ?, ?, ?)"),
            {id, QStringLiteral("Vorname%1").arg(id), QStringLiteral("Nachname%1").arg(id % 997),
             QStringLiteral("%1").arg(10000 + id % 89999), QStringLiteral("Ort%1").arg(id % 311)});
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (1, '101'), "
                                          "(2, 'Warteliste')"));
    Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, "
                                          "Kürzel, Wäsche1, Wäsche2) VALUES (1, 1, ?, ?, 12345, 1, 'Bench', 7, 3)"),
                           {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 1, 4), QTime(0, 0))});
    Hauptdatenbank.commitTrans();
    ZimmerTabelleLaden();
    VorgabeZimmerEinlesen();
    BelegungsartenListe[0] = {1, QStringLiteral("Belegt")};
    ResGroesse = QStringLiteral("gross");
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);

    std::vector<double> öffnen, liste;
    for (int lauf = 0; lauf < 15; ++lauf) {
        frmReservierung &f = frmReservierung::Instanz();
        NeueReservierung = false;
        f.lnIdBelegung = 1;
        QElapsedTimer uhr;
        uhr.start();
        ReservierungsFenster *fenster = f.Öffnen();
        QApplication::processEvents();
        öffnen.push_back(double(uhr.nsecsElapsed()) / 1e6);
        auto *gast = fenster->findChild<plat::DataCombo *>(QStringLiteral("cboGastNeu"));
        gast->refresh();
        uhr.restart();
        const int zeilen = gast->rowCount();
        liste.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (zeilen != kAdressen)
            benchlauf::fehlschlag(QStringLiteral("unexpected row count %1").arg(zeilen));
        f.Schließen();
    }
    std::printf("bench reservierung_oeffnen_30000adressen ms=%.2f\n", median(öffnen));
    std::printf("bench reservierung_gastliste_30000adressen ms=%.2f\n", median(liste));
    Hauptdatenbank.close();
    return 0;
}
