// What the settings loader does to windows: the database-paths dialog, the
// start window, the plan window and the settings dialog. The windows
// implement LoaderWindows; until they exist, and in tests, RecordingLoaderWindows
// stands in for them and records every call.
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

// The stand-in: records each call as one line ("Unload frmMain",
// "frmParameter Seite 1", ...), keeps what was set, and does what the real
// windows leave behind that later steps rely on: unloading the start window
// clears MaskeGeladen; the settings dialog on page 0 sets AnzahlTage 35 and
// MarkierterWochentag 2, as its standard settings save them (the colours of
// page 1 come from the real dialog's save).
class RecordingLoaderWindows : public LoaderWindows {
public:
    struct Option {
        qint32 farbe = 0;
        QString beschriftung;
        bool sichtbar = false;
    };

    // Every call, in order.
    QStringList aufrufe;
    // The dialog's path field, the plan window's caption, the option buttons
    // 1 to 8 (place 0 unused) and the one selected (0: none).
    QString datenbankAktuell;
    QString hauptfensterTitel;
    std::array<Option, 9> optionen{};
    int gewaehlteOption = 0;
    // What loading the start window does besides being recorded (nothing by
    // default; a test may run the loader again here or throw).
    std::function<void()> beimLadenDerStartmaske;

    void setTxtDatenbankAktuell(const QString &pfad) override;
    QString txtDatenbankAktuell() override;
    void showFrmDatenbank() override;
    void setMainCaption(const QString &titel) override;
    void unloadMain() override;
    void dressOptBelArt(int k, qint32 farbe, const QString &beschriftung, bool sichtbar) override;
    void selectOptBelArt(int k) override;
    qint32 optBelArtColour(int k) override;
    void unloadStartWindow() override;
    void loadStartWindow() override;
    void showFrmParameter() override;
    void endProgram() override;
};

} // namespace stavenor
