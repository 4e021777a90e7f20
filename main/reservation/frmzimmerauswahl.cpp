// The window "Zimmerauswahl".
#include "main/reservation/frmzimmerauswahl.h"

#include "main/reservation/reservierungsfenster.h"
#include "main/startup/fehlerfalle.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/gui/controlevents.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

frmZimmerauswahl::frmZimmerauswahl(ReservierungsFenster &reservierung, QWidget *parent)
    : QDialog(parent ? parent : &reservierung), reservierung_(reservierung)
{
    using K = plat::ControlKind;
    setObjectName(QStringLiteral("frmZimmerauswahl"));
    setWindowTitle(QStringLiteral("Zimmerauswahl"));
    form_ = plat::buildForm(
        this, {
                  {"Frame1", K::Frame, "Zimmerauswahl aus", {120, 60, 1935, 1005}},
                  {"OptZiAuswahl1", K::OptionButton, "allen", {150, 300, 1600, 255}, 0, "", "Frame1", 0},
                  {"OptZiAuswahl1", K::OptionButton, "freien", {150, 630, 1600, 255}, 1, "", "Frame1", 1},
                  {"cmdAbbrechen", K::PictureButton, "", {2175, 120, 435, 375}, 2},
              });
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 2790, 1230});
    auto *schliessen = qobject_cast<QToolButton *>(form_.control(QStringLiteral("cmdAbbrechen")));
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    plat::onClick(schliessen, [this] { close(); });
    for (int i : {0, 1})
        plat::onClick(form_.control(QStringLiteral("OptZiAuswahl1"), i), [this, i] {
            try {
                QWidget *ziel = reservierung_.Steuerelement(QStringLiteral("OptZiAuswahl1"), i);
                if (!ziel)
                    throw plat::VbError(730);
                plat::setCheckValue(ziel, 1);
            } catch (const plat::VbError &e) {
                FehlerMelden(e);
            }
        });
}

QWidget *frmZimmerauswahl::Steuerelement(const QString &name, int index) const
{
    return form_.control(name, index);
}

std::function<void(frmZimmerauswahl &)> &frmZimmerauswahl::BeimZeigen()
{
    static std::function<void(frmZimmerauswahl &)> seam;
    return seam;
}

void frmZimmerauswahl::ZeigenModal()
{
    QWidget *freie = reservierung_.Steuerelement(QStringLiteral("OptZiAuswahl1"), 1);
    const int index = freie && plat::checkValue(freie) != 0 ? 1 : 0;
    {
        // Showing the dialog's state is no choice.
        QWidget *option = form_.control(QStringLiteral("OptZiAuswahl1"), index);
        const QSignalBlocker stumm(option);
        plat::setCheckValue(option, 1);
    }
    if (BeimZeigen())
        BeimZeigen()(*this);
    else
        exec();
}

} // namespace stavenor
