// The help window on shared or own addresses and the window of the choice.
#include "main/guests/frmadresshilfe.h"

#include "platform/core/dialogs.h"
#include "platform/gui/controlevents.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

QString AdressHilfeText()
{
    const QString zeile = QStringLiteral("\r\n");
    return QStringLiteral("An dieser Stelle müssen Sie zwischen folgenden beiden Varianten") +
           QStringLiteral(" entscheiden:") + zeile + zeile +
           QStringLiteral("Option 1 (vorhandene Adressen des Radiridev benutzen) bedeutet:") + zeile +
           QStringLiteral("Beide Programme, sowohl der Stavenor als auch die zweite oder dritte Instanz des "
                          "Radiridev arbeiten mit ") +
           QStringLiteral("ein und denselben Adressdaten. Die Daten können von beiden Anwendungen benutzt und "
                          "geändert werden.") +
           zeile + zeile + QStringLiteral("Option 2 (Eigene Adressen benutzen) bedeutet: ") + zeile +
           QStringLiteral("Das Programm Stavenor und die zweite oder dritte Instanz laufen völlig unabhängig "
                          "voneinander. ") +
           zeile + zeile + QStringLiteral("Beide Optionen lassen sich später nicht mehr ändern!");
}

frmAdressHilfe::frmAdressHilfe(QWidget *parent) : QDialog(parent)
{
    using K = plat::ControlKind;
    setObjectName(QStringLiteral("frmAdressHilfe"));
    setWindowTitle(QStringLiteral("Hilfe Adressenbenutzung"));
    form_ = plat::buildForm(this, {
                                      {"txtHiilfe", K::MultiLineBox, "", {120, 120, 6600, 3300}, 0},
                                      {"cmdAbbrechen", K::PictureButton, "", {6285, 3540, 435, 375}, 1},
                                  });
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 6840, 4050});
    auto *text = qobject_cast<QPlainTextEdit *>(form_.control(QStringLiteral("txtHiilfe")));
    text->setReadOnly(true);
    plat::setText(text, AdressHilfeText());
    auto *schliessen = qobject_cast<QToolButton *>(form_.control(QStringLiteral("cmdAbbrechen")));
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    plat::onClick(schliessen, [this] { close(); });
}

std::function<void(frmAdressHilfe &)> &frmAdressHilfe::BeimZeigen()
{
    static std::function<void(frmAdressHilfe &)> seam;
    return seam;
}

void frmAdressHilfe::ZeigenModal()
{
    if (BeimZeigen()) {
        show();
        BeimZeigen()(*this);
        close();
        return;
    }
    exec();
}

frmAdressBenutzung::frmAdressBenutzung(QWidget *parent) : QDialog(parent)
{
    using K = plat::ControlKind;
    setObjectName(QStringLiteral("frmAdressBenutzung"));
    setWindowTitle(QStringLiteral("Adressenbenutzung"));
    form_ = plat::buildForm(
        this, {
                  {"Frame1", K::Frame, "Adressen dieser Installation", {120, 60, 6200, 1005}},
                  {"optAdressen", K::OptionButton, "Option 1 (vorhandene Adressen des Radiridev benutzen)",
                   {150, 300, 5900, 255}, 0, "", "Frame1", 0},
                  {"optAdressen", K::OptionButton, "Option 2 (Eigene Adressen benutzen)", {150, 630, 5900, 255},
                   1, "", "Frame1", 1},
                  {"cmdHilfe", K::CommandButton, "&Hilfe", {120, 1200, 1300, 420}, 2},
                  {"cmdOK", K::CommandButton, "OK", {5020, 1200, 1300, 420}, 3},
              });
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 6440, 1740});
    plat::onClick(form_.control(QStringLiteral("cmdHilfe")), [this] {
        frmAdressHilfe hilfe(this);
        hilfe.ZeigenModal();
    });
    plat::onClick(form_.control(QStringLiteral("cmdOK")), [this] {
        // The choice cannot be changed later: it is never made for the user.
        if (plat::checkValue(form_.control(QStringLiteral("optAdressen"), 0)) != 0)
            wahl_ = kAdrAusBel;
        else if (plat::checkValue(form_.control(QStringLiteral("optAdressen"), 1)) != 0)
            wahl_ = kAdrEinzeln;
        else {
            plat::msgBox(QStringLiteral("Bitte wählen Sie eine der beiden Optionen aus."), plat::vbOKOnly,
                         windowTitle());
            return;
        }
        accept();
    });
}

std::function<void(frmAdressBenutzung &)> &frmAdressBenutzung::BeimZeigen()
{
    static std::function<void(frmAdressBenutzung &)> seam;
    return seam;
}

QString frmAdressBenutzung::Wählen()
{
    wahl_.clear();
    if (BeimZeigen()) {
        show();
        BeimZeigen()(*this);
        if (isVisible())
            close();
    } else {
        exec();
    }
    return wahl_;
}

QString AdressbenutzungFragen()
{
    frmAdressBenutzung fenster;
    return fenster.Wählen();
}

} // namespace stavenor
