// Stavenor's start: installation, data-file tests, relinking, repair path.
#include "main/startup/programmstart.h"

#include "main/startup/clsdateien.h"
#include "main/startup/dateiexistiert.h"
#include "main/startup/datensicherung.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/frmdatensicherung.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "main/startup/verknuepfungen.h"
#include "main/startup/wiederherstellung.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/settingsstore.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QWidget>

namespace stavenor {

bool DatenbankFensterGeladen = false;
bool EndeAngefordert = false;

namespace {

QString lesen(const QString &name)
{
    return plat::getSetting(kAnwendung, kAbschnitt, name);
}

void schreiben(const QString &name, const QString &wert)
{
    plat::saveSetting(kAnwendung, kAbschnitt, name, wert);
}

// Opens the file with the database password and a result set on `tabelle`
// (none when empty): 0, or the number of the error on the way.
int tabellenfehler(const QString &pfad, const QString &tabelle)
{
    try {
        plat::db::Database db = plat::db::Database::open(pfad, plat::db::passwordConnect());
        if (!tabelle.isEmpty()) {
            plat::db::Recordset rs = db.openRecordset(tabelle);
            rs.close();
        }
        db.close();
        return 0;
    } catch (const plat::VbError &e) {
        return e.number() == 0 ? plat::err::ReservedError : e.number();
    } catch (const std::exception &) {
        return plat::err::ReservedError;
    }
}

bool tabelleÖffnet(const QString &pfad, const QString &tabelle)
{
    return tabellenfehler(pfad, tabelle) == 0;
}

bool einFensterSichtbar()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

void mauszeigerNormal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// What the start does after a data file's test.
enum class Startweg { Weiter, Ende, Wiederherstellen };

// A test's failure whose cause is known is named with its file, instead of
// leading into the question about wrong paths: a lock held by another
// workstation, a wrong database password, a damaged data file (which offers
// the restore of a backup; `gesichert` false for a file no backup holds).
Startweg fehlerMelden(const QString &pfad, int fehler, bool gesichert = true)
{
    namespace err = plat::err;
    switch (fehler) {
    case err::ExclusiveByOtherUser:
    case err::RecordLocked:
        plat::msgBox(QStringLiteral("Die Datei ") + pfad
                         + QStringLiteral(" ist zur Zeit von einem anderen Arbeitsplatz gesperrt (zum Beispiel während "
                                          "einer Wiederherstellung oder einer großen Änderung). Bitte versuchen Sie es "
                                          "später noch einmal."),
                     plat::vbOKOnly + plat::vbExclamation, FensterTitel);
        return Startweg::Ende;
    case err::InvalidPassword:
        plat::msgBox(QStringLiteral("Die Datei ") + pfad
                         + QStringLiteral(" lässt sich mit dem Datenbankkennwort aus Velmora.ini nicht öffnen: das "
                                          "Kennwort passt nicht zur Datei. Bitte wenden Sie sich an den Hersteller der "
                                          "Software."),
                     plat::vbOKOnly + plat::vbCritical, FensterTitel);
        return Startweg::Ende;
    case err::CannotOpen:
    case err::DatabaseDamaged:
        // The front end is in no backup: its repair path stays.
        if (!gesichert)
            return Startweg::Weiter;
        return plat::msgBox(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist beschädigt: ")
                                + plat::VbError::standardDescription(fehler)
                                + QStringLiteral(" Möchten Sie die Daten aus einer Datensicherung wiederherstellen?"),
                            plat::vbYesNo + plat::vbCritical, FensterTitel)
                == plat::vbYes
            ? Startweg::Wiederherstellen
            : Startweg::Ende;
    default:
        return Startweg::Weiter;
    }
}

// The data files' and the front end's tests with their known causes named:
// Weiter when the start goes on as before (both data files pass, or a
// failure of no known cause leads into the repair path).
Startweg datendateienPrüfen(const QString &zentral, const QString &quelldaten, bool &bestanden)
{
    bestanden = false;
    const struct {
        QString pfad;
        QString tabelle;
    } dateien[] = {{zentral, QStringLiteral("tblBelegung")}, {quelldaten, QStringLiteral("tblTarife")}};
    bool alleGut = true;
    for (const auto &d : dateien) {
        const int fehler = tabellenfehler(d.pfad, d.tabelle);
        if (fehler == 0)
            continue;
        const Startweg weg = fehlerMelden(d.pfad, fehler);
        if (weg != Startweg::Weiter)
            return weg;
        alleGut = false;
    }
    if (!alleGut)
        return Startweg::Weiter;
    if (DateiExistiert(PfadLokal())) {
        const Startweg weg = fehlerMelden(PfadLokal(), tabellenfehler(PfadLokal(), QString()), false);
        if (weg != Startweg::Weiter)
            return weg;
    }
    bestanden = true;
    return Startweg::Weiter;
}

// The backup window opened by the start for the restore it offered.
void WiederherstellungAnbieten()
{
    try {
        HauptdatenbankOeffnen(true);
    } catch (const plat::VbError &) {
    }
    SicherungsfensterBeimStart()();
    Hauptdatenbank.close();
    mauszeigerNormal();
}

} // namespace

std::function<void()> &SicherungsfensterBeimStart()
{
    static std::function<void()> zeigen = [] {
        frmDatensicherung fenster;
        fenster.exec();
    };
    return zeigen;
}

std::function<QString()> &AdressbenutzungWahl()
{
    static std::function<QString()> wahl;
    return wahl;
}

void AdressbenutzungKlären(short n)
{
    const QString name = QStringLiteral("Instanz") + QString::number(n);
    if (n <= 0 || !AdressbenutzungWahl() || !lesen(name).isEmpty())
        return;
    const QString wahl = AdressbenutzungWahl()();
    if (wahl.isEmpty())
        return;
    schreiben(name, wahl);
    AdressenAusHauptinstanz = wahl == QLatin1String("AdrAusBel");
    // When the links already work (an earlier start was left without a
    // choice), the address link follows the choice at once; otherwise the
    // relinking of this start routes it.
    const QString eigen = lesen(SchlüsselZentral);
    const QString ziel = AdressenAusHauptinstanz ? lesen(QStringLiteral("Zentral")) : eigen;
    if (eigen.isEmpty() || ziel.isEmpty() || !DateiExistiert(ziel) || !DateiExistiert(PfadLokal()) ||
        !VerknüpfungTesten())
        return;
    TabelleVerknüpfen(QStringLiteral("Address"), false, eigen);
}

namespace {
bool schleifeLäuft = false;
} // namespace

void EreignisschleifeLäuft()
{
    schleifeLäuft = true;
}

void ProgrammEnde()
{
    EndeAngefordert = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    // Leaving the loop marks the thread as quitting, after which no event loop
    // of the process runs any more: only the program's own loop is left.
    if (schleifeLäuft)
        QCoreApplication::exit(0);
}

bool BelegungDBTesten(const QString &pfad)
{
    return tabelleÖffnet(pfad, QStringLiteral("tblBelegung"));
}

bool TarifDBTesten(const QString &pfad)
{
    return tabelleÖffnet(pfad, QStringLiteral("tblTarife"));
}

bool PfadeTesten(const QString &pfadQuelldaten, const QString &pfadZentral)
{
    if (VerknüpfungTesten())
        return false;
    if (!TarifDBTesten(pfadQuelldaten) || !BelegungDBTesten(pfadZentral))
        return false;
    AlleVerknüpfungenErneuern(pfadQuelldaten, pfadZentral);
    schreiben(SchlüsselPfad, pfadQuelldaten);
    schreiben(SchlüsselSicherung,
              plat::files::joinPath(ImProgrammordner(QStringLiteral("Sicherungen")), DateiQuelldaten));
    schreiben(SchlüsselZentral, pfadZentral);
    return true;
}

void DatenbankenReparieren()
{
    QString beispiel, quelldaten, zentral, lokal;
    try {
        beispiel = lesen(SchlüsselBeispielPfad);
        quelldaten = lesen(SchlüsselPfad);
        zentral = lesen(SchlüsselZentral);
    } catch (const std::exception &) {
    }
    // The front end lies beside the sample file.
    if (beispiel.length() >= DateiBeispiel.length())
        lokal = beispiel.left(beispiel.length() - DateiBeispiel.length()) + DateiLokal;
    for (const QString &pfad : {quelldaten, zentral, beispiel, lokal}) {
        try {
            plat::db::Database::repair(pfad, plat::db::passwordConnect());
        } catch (const std::exception &) {
        }
    }
}

void PfadeZurücksetzen()
{
    for (const QString &name : {SchlüsselZentral, SchlüsselPfad, SchlüsselSicherung})
        plat::deleteSetting(kAnwendung, kAbschnitt, name);
    schreiben(SchlüsselBeispielPfad, ImProgrammordner(DateiBeispiel));
}

void PfadeEinrichten()
{
    plat::msgBox(QStringLiteral("Bitte geben Sie zunächst die Pfade für die Datenbanken ein."), plat::vbOKOnly,
                 FensterTitel);
    frmDatenbank::ZeigenModal();
}

void MaskeLaden()
{
    try {
        frmMaskeAufbauen::Laden();
    } catch (const std::exception &) {
    }
}

bool Main()
{
    try {
        const short n = InstallationsnummerAusName(plat::programName());
        if (n >= 3) {
            plat::msgBox(QStringLiteral("Unzulässiger Dateiname"), plat::vbOKOnly, FensterTitel);
            return false;
        }
        InstallationsnamenSetzen(n);
        AdressbenutzungKlären(n);
        AdressenAusHauptinstanz =
            n > 0 && lesen(QStringLiteral("Instanz") + QString::number(n)) == QLatin1String("AdrAusBel");

        // A restore cut off between its files is taken back before any data
        // file is opened; then what killed copies left goes.
        UnterbrocheneWiederherstellungBeenden();
        UeberresteEntfernen();
        SicherungsordnerBeimStartBereinigen();

        schreiben(SchlüsselBeispielPfad, ImProgrammordner(DateiBeispiel));
        const QString zentral = lesen(SchlüsselZentral);
        const QString quelldaten = lesen(SchlüsselPfad);
        schreiben(SchlüsselLokalDB, PfadLokal());

        bool bestanden = false;
        Startweg weg = datendateienPrüfen(zentral, quelldaten, bestanden);
        if (weg == Startweg::Wiederherstellen) {
            WiederherstellungAnbieten();
            if (EndeAngefordert)
                return false;
            weg = datendateienPrüfen(lesen(SchlüsselZentral), lesen(SchlüsselPfad), bestanden);
        }
        if (weg != Startweg::Weiter)
            return false;
        if (bestanden) {
            if (VerknüpfungTesten()) {
                MaskeLaden();
                QApplication::processEvents();
                return !EndeAngefordert;
            }
            if (PfadeTesten(quelldaten, zentral)) {
                MaskeLaden();
                return !EndeAngefordert;
            }
        }
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return einFensterSichtbar() && !EndeAngefordert;
    }

    // The repair path.
    DatenbankenReparieren();
    const int antwort = plat::msgBox(
        QStringLiteral("Die Datenbankpfade sind nicht korrekt oder die Verbindung des Netzwerkes steht nicht mehr "
                       "zur Verfügung. Möchten Sie die Datenbankpfade zu den Quelldatenbanken neu einrichten?"),
        plat::vbQuestion + plat::vbOKCancel + plat::vbDefaultButton1, FensterTitel);
    if (antwort != plat::vbOK)
        return false;
    try {
        PfadeZurücksetzen();
    } catch (const std::exception &) {
    }
    try {
        if (DatenbankFensterGeladen) {
            frmDatenbank::Entladen();
            mauszeigerNormal();
        }
        frmDatenbank::ZeigenModal();
        if (EndeAngefordert)
            return false;
        if (MaskeGeladen)
            frmMaskeAufbauen::Entladen();
        MaskeLaden();
    } catch (const std::exception &) {
    }
    return !EndeAngefordert;
}

} // namespace stavenor
