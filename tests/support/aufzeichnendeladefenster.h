// The windows the settings loader drives, as the tests give them: every call
// recorded, and what the real windows leave behind that later steps rely on.
#pragma once

#include "main/startup/loaderfenster.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace stavenor {

// The loader's windows in tests: records each call as one line ("Unload frmMain",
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
