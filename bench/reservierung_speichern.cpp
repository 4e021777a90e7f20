// How long saving one new reservation without conflict takes below the
// dialog, on 100,000 reservations over 70 rooms and four and a half years
// (benchdaten.h): the overlap test of its room, the write transaction with
// the repeated test, the short-info test and the insert with the key read
// back, the re-check after writing and the guest's usage mark. The median of
// many runs, each for a fresh period after the stored ones; and the same on
// 10,000 reservations, to show that the save does not grow with the stays
// stored before the period.
//
// Prints "bench reservierung_speichern ms=<x>" and
// "bench reservierung_speichern_10000 ms=<x>".
#include "bench/benchdaten.h"
#include "main/reservation/belegungschreiben.h"
#include "main/reservation/ueberschneidung.h"
#include "main/startup/adressbenutzung.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace stavenor;

namespace {

// One save of a new reservation of room `zimmer` from `von` for three nights.
void speichern(int lauf, qint32 zimmer, const QDate &von, qint32 gast)
{
    Belegungszeile z;
    z.neu = true;
    z.Zimmernummer = zimmer;
    z.Von = QDateTime(von, QTime(0, 0));
    z.Bis = QDateTime(von.addDays(3), QTime(0, 0));
    z.GastID = gast;
    z.Kürzel = QStringLiteral("Bench%1_%2").arg(zimmer).arg(lauf);
    z.Belegnummer = QVariant();
    std::optional<plat::VbError> fixFehler;
    if (!ÜberschneidendeBelegungen(Hauptdatenbank, zimmer, von, von.addDays(3)).isEmpty() ||
        BelegungSchreiben(z, zimmer, {QStringLiteral("Alle"), QString(), QString()}, fixFehler) !=
            Schreibergebnis::Geschrieben ||
        !ÜberschneidendeBelegungen(Hauptdatenbank, zimmer, von, von.addDays(3), z.ID).isEmpty()) {
        benchlauf::fehlschlag(QStringLiteral("run %1 not saved").arg(lauf));
    }
    AdresseBenutztVon(gast, true);
}

} // namespace

// The median save on a data set of `reservierungen` reservations.
double messen(int reservierungen)
{
    QTemporaryDir ordner;
    benchdaten::Umfang umfang;
    umfang.reservierungen = reservierungen;
    umfang.posten = 0;
    umfang.dokumente = 0;
    Hauptdatenbank =
        benchdaten::bauen(ordner.path(), QStringLiteral(VELMORA_SOURCE_DIR "/data/shipped/plz-de.csv"), umfang);
    const QDate nachher(2025, 1, 1);
    const qint32 gast = std::min(4711, umfang.adressen);
    const double ms =
        benchdaten::median(201, [&](int lauf) { speichern(lauf, 7, nachher.addDays(4 * lauf), gast); });
    Hauptdatenbank.close();
    return ms;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FensterTitel = QStringLiteral("bench");
    InstallationsnamenSetzen(0);
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge(antworten);
    const double voll = messen(100000);
    const double klein = messen(10000);
    std::printf("bench reservierung_speichern ms=%.3f\n", voll);
    std::printf("bench reservierung_speichern_10000 ms=%.3f\n", klein);
    return 0;
}
