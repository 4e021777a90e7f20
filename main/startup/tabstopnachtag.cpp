// Tab stops by page tag.
#include "main/startup/tabstopnachtag.h"

#include "platform/core/error.h"

#include <QVariant>
#include <QWidget>

namespace stavenor {

namespace {
constexpr int kEigenschaftFehlt = 438;
const char *const kTag = "Tag";
} // namespace

QString Tag(const QWidget *control)
{
    return control->property(kTag).toString();
}

void setTag(QWidget *control, const QString &tag)
{
    control->setProperty(kTag, tag);
}

void TabStopNachTag(const QString &tag, QWidget &fenster)
{
    const QList<QWidget *> controls = fenster.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString eigenerTag = Tag(control);
        if (eigenerTag.isEmpty())
            continue;
        const Qt::FocusPolicy policy = control->focusPolicy();
        if (policy == Qt::NoFocus)
            throw plat::VbError(kEigenschaftFehlt,
                                QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht"));
        // Without its tab stop a control is still reached by a click, as before.
        const int neu = eigenerTag == tag ? (policy | Qt::TabFocus) : ((policy & ~Qt::TabFocus) | Qt::ClickFocus);
        control->setFocusPolicy(Qt::FocusPolicy(neu));
    }
}

} // namespace stavenor
