// The plan window's unload and the program's exit routine.
#include "main/plan/hauptfensterende.h"

#include "common/clsdatenaufbereitung.h"
#include "main/startup/clsdateien.h"
#include "main/startup/datensicherung.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <QApplication>

#include <functional>

namespace stavenor {

namespace {

void mauszeigerNormal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A step of the exit routine; its failure is passed over.
void überspringbar(const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const std::exception &) {
    }
}

} // namespace

QString Endedienste::DatenSichern(const QString &art, bool ohneZugriffsMeldung)
{
    return stavenor::DatenSichern(art, ohneZugriffsMeldung);
}

void Endedienste::HauptdatenbankÖffnen()
{
    HauptdatenbankOeffnen(false);
}

void Endedienste::ProgrammEnde()
{
    stavenor::ProgrammEnde();
}

Endedienste &ProgrammEndedienste()
{
    static Endedienste dienste;
    return dienste;
}

bool HauptfensterSchließen(Endedienste &dienste)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HauptfensterGeladen = false;
    try {
        if (HauptfensterNeuLaden) {
            mauszeigerNormal();
            return true;
        }
        const int antwort = plat::msgBox(QStringLiteral("Möchten Sie die Datenbanken jetzt sichern?"),
                                         plat::vbYesNoCancel, FensterTitel);
        if (antwort == plat::vbCancel) {
            mauszeigerNormal();
            HauptfensterGeladen = true;
            return false;
        }
        if (antwort == plat::vbYes) {
            const QString ergebnis = dienste.DatenSichern(QStringLiteral("Datenbank"), false);
            if (ergebnis != QLatin1String("Zugriff") && !ergebnis.isEmpty()) {
                plat::msgBox(QStringLiteral("Die Daten wurden in folgendes Verzeichnis gesichert: ") + ergebnis,
                             plat::vbInformation, FensterTitel);
                mauszeigerNormal();
                dienste.HauptdatenbankÖffnen();
                ProgrammBeenden(dienste);
                return true;
            }
            const int trotzdem =
                plat::msgBox(QStringLiteral("Die automatische Datensicherung konnte nicht durchgeführt werden. "
                                            "Möchten Sie das Programm trotzdem schließen?"),
                             plat::vbYesNo + plat::vbDefaultButton2, QStringLiteral("Datensicherung"));
            if (trotzdem == plat::vbNo) {
                HauptfensterGeladen = true;
                mauszeigerNormal();
                dienste.HauptdatenbankÖffnen();
                return false;
            }
            mauszeigerNormal();
            // The backup released the main database; without it the address
            // clean-ups of the exit could not run.
            überspringbar([&] { dienste.HauptdatenbankÖffnen(); });
            ProgrammBeenden(dienste);
            return true;
        }
        mauszeigerNormal();
        ProgrammBeenden(dienste);
        return true;
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
    } catch (const std::exception &e) {
        plat::msgBox(QString::fromUtf8(e.what()), plat::vbInformation, FensterTitel);
    }
    mauszeigerNormal();
    HauptfensterGeladen = false;
    // No window is left to end the program from.
    if (!HauptfensterNeuLaden)
        dienste.ProgrammEnde();
    return true;
}

void ProgrammBeenden(Endedienste &dienste)
{
    überspringbar([] { objDateien().LeereSichOrdnerLoeschen(); });
    clsDatenaufbereitung aufbereitung(Hauptdatenbank);
    überspringbar([&] { aufbereitung.UpdateKategorien(); });
    überspringbar([&] { aufbereitung.NichtVorhandeneKategorienZuordnungLöschen(); });
    überspringbar([&] { aufbereitung.NichtVorhandeneAuswahlZuordnungLöschen(); });
    überspringbar([&] { aufbereitung.NichtVorhandeneAnsprechpartnerZuordnungLöschen(); });
    mauszeigerNormal();
    überspringbar([] { Hauptdatenbank.close(); });
    Hauptdatenbank = plat::db::Database();
    // The shared invoice, column-width, backup-file and VAT objects hold no
    // open resources; they go with the process.
    dienste.ProgrammEnde();
}

} // namespace stavenor
