// What the start, the database-paths dialog, the procedures of the main
// window's load and the settings dialog need of the plan window frmMain, as a
// small typed interface: loading it (its Form_Load builds and shows it),
// unloading it, hiding a menu entry, pressing its refresh button, and the few
// controls the settings dialog reads and sets (the room scroll bar and its
// jump buttons, the first and last shown room, two captions and two vertical
// measures). The program installs the window it builds through a factory;
// tests install their own.
#pragma once

#include <QString>
#include <QtGlobal>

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

    // --- What the settings dialog reads and sets ------------------------------
    // A window without a plan (the start's own tests) ignores the setters and
    // gives empty captions and measures of 0.

    // The room scroll bar VScroll1: enabled or not; its maximum (the plan's
    // scroll range, kept program-wide as the plan's ScrollMaximum), small and
    // large step; its position (moving it scrolls the rows as the user's
    // scrolling does).
    virtual void ScrollbalkenAktivieren(bool aktiv) { Q_UNUSED(aktiv); }
    virtual void ScrollbereichSetzen(qint32 maximum, qint32 kleinerSchritt, qint32 großerSchritt)
    {
        Q_UNUSED(maximum);
        Q_UNUSED(kleinerSchritt);
        Q_UNUSED(großerSchritt);
    }
    virtual void ScrollpositionSetzen(qint32 wert) { Q_UNUSED(wert); }
    // Shows or hides the jump buttons cmdErster and cmdLetzter.
    virtual void SprungknöpfeZeigen(bool sichtbar) { Q_UNUSED(sichtbar); }
    // The texts of the first shown room txtZimmer1 and of the last room row
    // to show txtLetztesZimmer.
    virtual void ErstesZimmerSetzen(const QString &text) { Q_UNUSED(text); }
    virtual void LetztesZimmerSetzen(const QString &text) { Q_UNUSED(text); }
    // The captions of the booking-type frame and of the room heading: the
    // readers above (BelegungsartRahmenText, ZimmerÜberschriftText).
    // The vertical measures (twips) of the plan's header above its first day
    // box Tag1(0) and of its help field lblHilfe, which leave no room for
    // room rows.
    virtual qint32 KopfHöhe() const { return 0; }
    virtual qint32 HilfeHöhe() const { return 0; }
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
