// A plain window that stands in for the plan window until the plan is
// built: its load runs the settings loader, captions itself with
// FensterTitel and shows itself; its unload ends the program unless the
// window is being rebuilt. It also gives the settings loader its window
// roads (the database-paths dialog, the start window, the caption).
#pragma once

#include "main/startup/hauptfenster.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace stavenor {

class HauptfensterPlatzhalter : public QMainWindow, public Hauptfenster {
    Q_OBJECT
public:
    HauptfensterPlatzhalter();
    ~HauptfensterPlatzhalter() override;

    // Sets HauptfensterGeladen, clears HauptfensterNeuLaden, runs the settings
    // loader and, when it lets the window be built, shows the window with
    // the caption FensterTitel and unloads the start window. Errors of the
    // loader reach the caller.
    void Laden() override;
    // Clears HauptfensterGeladen and releases the window; without
    // HauptfensterNeuLaden the program ends.
    void Entladen() override;
    // Records the hidden entry (there is no menu).
    void MenüeintragAusblenden(const QString &name) override;
    // Does nothing: there is no plan to reload.
    void Aktualisieren() override;

    // The menu entries hidden so far.
    const QStringList &ausgeblendet() const { return ausgeblendet_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class Fensterwege;
    std::unique_ptr<Fensterwege> wege_;
    QStringList ausgeblendet_;
    bool entladen_ = false;
};

} // namespace stavenor
