// Test helper: one workstation billing through its own invoice window, on
// the front end in its program folder (STAVENOR_PROGRAMMORDNER), offscreen,
// with scripted answers and without the document engine.
//
//   rechnungsfenster_arbeitsplatz einzeln <Alle|Freilassen> <first reservation> <count>
//   rechnungsfenster_arbeitsplatz beleg <R|B> <reservation> [gefiltert]
//   rechnungsfenster_arbeitsplatz eigen <reservation> <printed number>
//
// "einzeln" opens the window for each reservation in turn and presses
// "Rechnung ohne Druck". "beleg" opens the window for the reservation first
// and then presses "Rechnung ohne Druck" (R) or the confirmation button (B);
// with "gefiltert" the window shows only the rows of the billing address
// before the press, so that the press refills nothing before it bills.
// "eigen" opens the window for the reservation, types the printed number
// into the own-number field and presses "Rechnung ohne Druck".
// It prints "bereit" once the window is open and waits for one line on its
// standard input, so that several start together; at the end it prints the
// texts of the messages shown, joined by "|", and ends with 0. A failure to
// open prints the error and ends with 1.
//
// With RECHNUNGSLAUF_HALT naming a point of the document run ("zugeordnet",
// "abgeschlossen"), the helper prints "halt <point>" there and kills itself,
// as a program killed at that moment ends.
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/invoicing/dokumentsaetze.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/db/database.h"
#include "platform/gui/controlevents.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

void warten()
{
    std::printf("bereit\n");
    std::fflush(stdout);
    std::string zeile;
    std::getline(std::cin, zeile);
}

void laden(stavenor::Rechnungsfenster &f, qint32 id)
{
    f.IDBelegung = id;
    f.Ist_Angebot = false;
    f.Laden();
    f.txtIDBelegungSetzen(QString::number(id));
    f.Dialog()->show();
}

void drücken(stavenor::Rechnungsfenster &f, int index)
{
    emit qobject_cast<QPushButton *>(f.Steuerelement(QStringLiteral("cmdEinzelRechnung"), index))->clicked();
}

} // namespace

int main(int argc, char **argv)
{
    plat::initProgramIdentity(argc, argv);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const QString modus = args.at(1);

    plat::ScriptedAnswerer antworten;
    antworten.setFailureHandler([](const QString &) {});
    plat::ScopedDialogs dialoge(antworten);
    try {
        stavenor::Hauptdatenbank = plat::db::Database::open(
            plat::files::joinPath(plat::programFolder(), QStringLiteral("Lokal.mdb")), plat::db::passwordConnect());
        stavenor::FensterTitel = QStringLiteral("Arbeitsplatz");
        stavenor::clsRechnung &r = stavenor::objRechnung();
        const QString regel = modus == QLatin1String("einzeln") && args.at(2) == QLatin1String("Freilassen")
                                  ? QStringLiteral("Freilassen")
                                  : QStringLiteral("Alle");
        r.FreieFüllen = regel;
        r.FreieFüllenAngebot = regel;
        r.AngebotsID = 3;
        stavenor::Rechnungsfenster &f = stavenor::Rechnungsfenster::Objekt();
        stavenor::frmRechnungPo::Einsetzen(&f);
        if (const QString halt = qEnvironmentVariable("RECHNUNGSLAUF_HALT"); !halt.isEmpty())
            stavenor::Belegpunkt = [halt](const QString &punkt) {
                if (punkt != halt)
                    return;
                std::printf("halt %s\n", qPrintable(punkt));
                std::fflush(stdout);
                ::kill(::getpid(), SIGKILL);
            };
        stavenor::Rechnungsfenster::BelegdruckAufrufe() = {[](bool, bool, qint32) { return stavenor::Belegdaten::Geschrieben; },
                                                           [](const QString &) {}};

        if (modus == QLatin1String("einzeln")) {
            const qint32 erste = args.at(3).toInt();
            const int anzahl = args.size() > 4 ? args.at(4).toInt() : 1;
            warten();
            for (int i = 0; i < anzahl; ++i) {
                laden(f, erste + i);
                drücken(f, 0);
                f.Entladen();
            }
        } else if (modus == QLatin1String("eigen")) {
            laden(f, args.at(2).toInt());
            f.txtReNummer_EigenSetzen(args.at(3));
            warten();
            drücken(f, 0);
            f.Entladen();
        } else {
            laden(f, args.at(3).toInt());
            if (args.size() > 4 && args.at(4) == QLatin1String("gefiltert"))
                plat::setCheckValue(f.Steuerelement(QStringLiteral("opRePosten"), 1), 1);
            warten();
            drücken(f, args.at(2) == QLatin1String("B") ? 2 : 0);
            f.Entladen();
        }
        std::printf("%s\n", qPrintable(QStringLiteral("meldungen:") + antworten.messageTexts().join(QLatin1Char('|'))));
        std::fflush(stdout);
        stavenor::frmRechnungPo::Einsetzen(nullptr);
        stavenor::Hauptdatenbank.close();
        return 0;
    } catch (const plat::VbError &e) {
        std::printf("Fehler %d: %s\n", e.number(), qPrintable(e.description()));
        std::fflush(stdout);
        return 1;
    }
}
