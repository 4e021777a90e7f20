// The settings window of reservation numbers.
#include "main/invoicing/frmbenummer.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"

namespace stavenor {

frmBeNummer::frmBeNummer(QWidget *parent)
    : NummernFenster({QStringLiteral("frmBeNummer"), QStringLiteral("BeNummer"), QStringLiteral("Reservierungsnummern"),
                      QStringLiteral("txtBeNummer"), QStringLiteral("123"), QStringLiteral("txtBeNummerBeispiel"),
                      QStringLiteral("Beipiel für die Nummer"), QStringLiteral("Fehlende Reservierungsnummern"), false,
                      false},
                     parent)
{
    Hilfe(cmdSchliessen_, QStringLiteral("Schließt das Formular ohne zu speichern."));
    const QString frame1 =
        QStringLiteral("Fehlende Reservierungsnummern können wahlweise wieder vergeben werden oder frei bleiben.");
    Hilfe(control(QStringLiteral("Frame1")), frame1);
    Hilfe(control(QStringLiteral("opFreie"), 0), frame1);
    Hilfe(control(QStringLiteral("opFreie"), 1), frame1);
    Hilfe(control(QStringLiteral("txtBeNummer")),
          QStringLiteral("Die Reservierungsnummer wird automatisch vergeben. Diese Feld zeigt nur ein Beispiel."));
    Hilfe(control(QStringLiteral("txtBeNummerBeispiel")),
          QStringLiteral("Zeigt ein Beispiel der Reservierungsnummern mit den gewählten Einstellungen."));
    Hilfe(control(QStringLiteral("txtVor")),
          QStringLiteral("Der Eintrag in diesem Feld erscheint vor jeder Reservierungsnummer, z.B. 'Üb' als Abkürzung "
                         "für Übernachtung."));
    plat::onClick(cmdSchliessen_, [this] { cmdSchliessen_Click(); });
    NummernLaden();
}

frmBeNummer::~frmBeNummer() = default;

void frmBeNummer::Übernehmen(const QString &F1, const QString &F2, const QString &F4, const QString &F5)
{
    Q_UNUSED(F5);
    BeNummerPräfix = F1;
    BeNummerDatumsformat = F2;
    BeNummerModus = F4;
}

void frmBeNummer::cmdSchliessen_Click()
{
    bool schliessen = true;
    Falle([&] {
        if (!Geändert())
            return;
        const int antwort = plat::msgBox(QStringLiteral("Änderungen speichern?"), plat::vbYesNoCancel, FensterTitel);
        if (antwort == plat::vbCancel) {
            schliessen = false;
            return;
        }
        if (antwort == plat::vbYes)
            cmdSpeichern_Click();
        setGeändert(false);
    });
    if (schliessen)
        QDialog::done(QDialog::Rejected);
}

void frmBeNummerZeigen()
{
    frmBeNummer fenster;
    fenster.exec();
}

} // namespace stavenor
