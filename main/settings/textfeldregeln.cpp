// The text-box rules of the settings dialog's text fields.
#include "main/settings/textfeldregeln.h"
#include "common/textzeichen.h"

#include "common/clsdoppanf.h"
#include "platform/gui/controlevents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace stavenor {

namespace {

QLineEdit *zeile(QWidget *feld)
{
    if (auto *l = qobject_cast<QLineEdit *>(feld))
        return l;
    if (auto *c = qobject_cast<QComboBox *>(feld))
        return c->lineEdit();
    return nullptr;
}

} // namespace


void TextAuswählenBeimEintritt(QWidget *feld)
{
    plat::onGotFocus(feld, [feld] {
        // Qt places the cursor after the focus event; the selection is made
        // once that is done.
        auto auswählen = [feld] {
            if (QLineEdit *l = zeile(feld))
                l->selectAll();
            else if (auto *bereich = qobject_cast<QPlainTextEdit *>(feld))
                bereich->selectAll();
        };
        QTimer::singleShot(0, feld, auswählen);
        auswählen();
    });
}

void TextfeldRegelnAnwenden(QWidget *feld, std::shared_ptr<const clsDoppAnf> quotes)
{
    TextAuswählenBeimEintritt(feld);
    plat::onKeyPress(feld, [](int &keyAscii) {
        if (TextzeichenVerweigert(keyAscii))
            keyAscii = 0;
    });
    plat::onLostFocus(feld, [feld, quotes] {
        const QString text = plat::text(feld);
        if (quotes->DoppZeichen(text))
            plat::setText(feld, text + QLatin1Char('"'));
    });
}

} // namespace stavenor
