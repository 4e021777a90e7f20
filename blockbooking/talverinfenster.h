// The block-booking program's main window: the VAT rate, the base reservation
// and the members of its block, with the few commands the program offers
// (create the block, a common price per night, check a member in or out,
// delete the base reservation). Every command writes at once.
#pragma once

#include "blockbooking/blockdaten.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace talverin {

class TalverinFenster : public QMainWindow {
public:
    TalverinFenster(plat::db::Database db, qint32 basisId);

    // Shows what Block holds (after every command).
    void Anzeigen();

    // The commands (the buttons run them; tests call them directly).
    void BlockAnlegen();
    // The price text of txtPreis as the common price per night.
    void PreisFürAlle();
    // Checks the block's members in together; when all are checked in
    // already, checks them all out.
    void CheckedUmschalten();
    // Deletes the base reservation after asking; the window then closes.
    void BasisLöschen();

    Block &Daten() { return block_; }

private:
    void trap(const std::function<void()> &f);

    Block block_;
    QLabel *mwst_;
    QLabel *basis_;
    QLabel *blockNummer_;
    QTableWidget *mitglieder_;
    QLineEdit *preis_;
    QPushButton *anlegen_;
    QPushButton *preisKnopf_;
    QPushButton *checked_;
    QPushButton *löschen_;
};

// The program's start on the command line's argument text: the window on the
// data file DatendateiAusUmgebung names (the starting installation's front
// end, or the sample file Stavenor shows), shown, or nullptr when the program
// is to end (no ID, 0, no whole number, no such reservation, or the file
// cannot be opened, which is shown).
std::unique_ptr<TalverinFenster> ProgrammStarten(const QString &argument);

} // namespace talverin
