// The window "Hilfe Adressenbenutzung" (frmAdressHilfe), which explains to
// the user of a second or third installation what sharing the first
// installation's addresses means, and the small window
// "Adressenbenutzung" in which such an installation makes that choice on
// its first start: the two options as the help names them, a button that
// opens the help, and OK.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QDialog>
#include <QString>

#include <functional>

namespace stavenor {

// The help text, lines joined by CR LF.
QString AdressHilfeText();

class frmAdressHilfe : public QDialog {
public:
    explicit frmAdressHilfe(QWidget *parent = nullptr);
    void ZeigenModal();
    QWidget *Steuerelement(const QString &name) const { return form_.control(name); }
    // Test seam: when set, ZeigenModal runs it in place of the modal loop.
    static std::function<void(frmAdressHilfe &)> &BeimZeigen();

private:
    plat::Form form_;
};

// The settings values of the two options.
inline const QString kAdrAusBel = QStringLiteral("AdrAusBel");
inline const QString kAdrEinzeln = QStringLiteral("AdrEinzeln");

class frmAdressBenutzung : public QDialog {
public:
    explicit frmAdressBenutzung(QWidget *parent = nullptr);
    // Shows the window modally: "AdrAusBel" or "AdrEinzeln" after OK, ""
    // when it was closed by its frame.
    QString Wählen();
    QWidget *Steuerelement(const QString &name, int index = -1) const { return form_.control(name, index); }
    // Test seam: when set, Wählen runs it in place of the modal loop.
    static std::function<void(frmAdressBenutzung &)> &BeimZeigen();

private:
    plat::Form form_;
    QString wahl_;
};

// The start's question (the hook the program puts in place at start): the
// choice window, its answer.
QString AdressbenutzungFragen();

} // namespace stavenor
