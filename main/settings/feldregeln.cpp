// The settings dialog's field helper.
#include "main/settings/feldregeln.h"

#include "main/settings/textfeldregeln.h"
#include "main/startup/beschriftunglesen.h"

namespace stavenor {

namespace {

bool istZiffer(int keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

constexpr int kRücktaste = 8;

} // namespace

QString NurZiffern(const QString &text)
{
    QString ziffern;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern += c;
    return ziffern;
}

void TextfeldEinrichten(QWidget *feld, std::shared_ptr<const clsDoppAnf> quotes, plat::Handler beiÄnderung)
{
    TextfeldRegelnAnwenden(feld, std::move(quotes));
    plat::onChange(feld, std::move(beiÄnderung));
}

void ZiffernfeldEinrichten(QWidget *feld, plat::Handler beiÄnderung)
{
    TextAuswählenBeimEintritt(feld);
    plat::onKeyPress(feld, [](int &keyAscii) {
        if (!istZiffer(keyAscii) && keyAscii != kRücktaste)
            keyAscii = 0;
    });
    plat::onChange(feld, [feld, beiÄnderung = std::move(beiÄnderung)] {
        const QString text = plat::text(feld);
        const QString ziffern = NurZiffern(text);
        if (ziffern != text) {
            // Writing the cleaned text runs this handler again, with digits.
            plat::setText(feld, ziffern);
            return;
        }
        if (beiÄnderung)
            beiÄnderung();
    });
}

void BetragsfeldEinrichten(QWidget *feld, plat::Handler beiÄnderung)
{
    TextAuswählenBeimEintritt(feld);
    plat::onKeyPress(feld, [feld](int &keyAscii) {
        if (istZiffer(keyAscii) || keyAscii == kRücktaste)
            return;
        if (keyAscii == ',' && !KommaVorhanden(plat::text(feld)))
            return;
        keyAscii = 0;
    });
    plat::onChange(feld, std::move(beiÄnderung));
}

} // namespace stavenor
