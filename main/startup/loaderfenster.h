// What the settings loader does to windows: the database-paths dialog, the
// start window, the plan window and the settings dialog. The windows
// implement LoaderWindows (frmMain gives the program's); tests put their own
// in place.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace stavenor {

class LoaderWindows {
public:
    virtual ~LoaderWindows() = default;

    // --- Database-paths dialog frmDatenbank --------------------------------------
    // Writes / reads its source-data path field txtDatenbankAktuell (loading
    // the dialog without showing it when needed).
    virtual void setTxtDatenbankAktuell(const QString &pfad) = 0;
    virtual QString txtDatenbankAktuell() = 0;
    // Shows the dialog, not modally.
    virtual void showFrmDatenbank() = 0;

    // --- Plan window frmMain -----------------------------------------------------------
    // Sets the window's caption.
    virtual void setMainCaption(const QString &titel) = 0;
    // Unloads the window (whose start-up called the loader).
    virtual void unloadMain() = 0;
    // Dresses the booking-type option button optBelArt(k), k = 1 to 8.
    virtual void dressOptBelArt(int k, qint32 farbe, const QString &beschriftung, bool sichtbar) = 0;
    // Selects optBelArt(k), which raises its click event.
    virtual void selectOptBelArt(int k) = 0;
    // The background colour of optBelArt(k).
    virtual qint32 optBelArtColour(int k) = 0;

    // --- Start window frmMaskeAufbauen ----------------------------------------------
    // Unloads it (its unload clears MaskeGeladen).
    virtual void unloadStartWindow() = 0;
    // Loads it, which loads a new plan window and so runs the loader again.
    // May throw VbError (364 when a window was unloaded meanwhile).
    virtual void loadStartWindow() = 0;

    // --- Settings dialog frmParameter ---------------------------------------------------
    // Shows the dialog modally on the page EinstellungenSeite; returns when it
    // is closed, the values of its page set.
    virtual void showFrmParameter() = 0;

    // --- Program -----------------------------------------------------------------------
    // Ends the program (VB's End).
    virtual void endProgram() = 0;
};

} // namespace stavenor
