// What the start, the database-paths dialog and the procedures of the main
// window's load need of the plan window frmMain, as a small typed interface:
// loading it (its Form_Load builds and shows it), unloading it, hiding a menu
// entry and pressing its refresh button. The program installs the window it
// builds through a factory; tests install a stand-in.
#pragma once

#include <QString>

#include <functional>

namespace stavenor {

class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;

    // The window's load: reads the settings, builds and shows the plan,
    // unloads the start window when MaskeGeladen. May throw VbError (the
    // start window's trap shows it).
    virtual void Laden() = 0;
    // Unloads the window (its Form_Unload: with HauptfensterNeuLaden set it
    // asks nothing and does not end the program). The object is released by
    // the window itself afterwards; callers drop their pointer.
    virtual void Entladen() = 0;
    // Makes a menu entry invisible, by its control name ("mnuDatenimport",
    // "mnuDatenexport", "mnuAuswert", ...). An unknown name does nothing.
    virtual void MenüeintragAusblenden(const QString &name) = 0;
    // Presses the refresh button cmdAktualisieren: the plan reloads its period.
    virtual void Aktualisieren() = 0;

    // What the reservation dialog reads of the plan window when it opens:
    // the caption of the booking-type frame fraBelegungsart, the caption of
    // the room-column heading lbZimmerÜberschrift, the check mark of the
    // sample-data entry mnuBeispiedaten, and the hidden value
    // txtSuchenIstOffen ("1" while the reservation list is open, else "0").
    virtual QString BelegungsartRahmenText() const { return QString(); }
    virtual QString ZimmerÜberschriftText() const { return QString(); }
    virtual bool BeispieldatenAngehakt() const { return false; }
    virtual QString SuchenIstOffen() const { return QStringLiteral("0"); }
    // Writes txtSuchenIstOffen (the reservation list: "1" on load, "0" on unload).
    virtual void SuchenIstOffenSetzen(const QString &wert) { Q_UNUSED(wert); }
};

// Creates a new, not yet loaded main window.
using HauptfensterFabrik = std::function<Hauptfenster *()>;

// Installs the factory HauptfensterLaden uses; returns the previous one.
HauptfensterFabrik HauptfensterFabrikSetzen(HauptfensterFabrik fabrik);

// The loaded main window, or nullptr. Set by HauptfensterLaden, cleared by
// HauptfensterEntladen (and by HauptfensterAbmelden).
Hauptfenster *GeladenesHauptfenster();

// Creates a main window through the factory and loads it. Without a factory
// nothing happens. Errors of the load reach the caller.
void HauptfensterLaden();

// Unloads the loaded main window; nothing when none is loaded.
void HauptfensterEntladen();

// Called by a main window that unloads itself (its close box): it is no
// longer the loaded one.
void HauptfensterAbmelden(Hauptfenster *fenster);

} // namespace stavenor
