// The reservation dialog's start of the address program and the take-over of
// its answer: the start with an address ID (closing open address-program
// windows first), timeAdresse every 300 ms until the started program has
// gone, then the ID it left on the clipboard offered to the address combo the
// user started it from; the menu entries "&Adressverwaltung" and "&Weitere
// Personen". The timer ticks through the dialog's gate, so that a tick never
// cuts into a load or a save.
#pragma once

#include "main/reservation/programmwache.h"

#include <QString>
#include <QTimer>

class QWidget;

namespace stavenor {

class ReservierungsFenster;

class Adressuebergabe {
public:
    explicit Adressuebergabe(ReservierungsFenster &fenster);

    // Starts the address program with the address ID text (may be empty).
    // A missing program gives "Die Adressverwaltung ist als Zusatzmodul
    // erhältlich." and nothing else. Errors are shown.
    void AdressverwaltungStarten(const QString &argument);
    // The tick of timeAdresse: once the address program has gone, the answer
    // is taken over when the dialog's last focused control is the guest or
    // the invoice-address combo, and the clipboard is cleared. Errors are
    // shown (the timer then stays off and the clipboard uncleared).
    void AdressUebernahme();
    // The menu entries.
    void mnuAdressen_Click();
    void mnuWeiterePersonen_Click();

    QTimer timeAdresse;

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;

    ReservierungsFenster &f_;
    ProgrammWache wache_{QStringLiteral("Adressverwaltung")};
};

} // namespace stavenor
