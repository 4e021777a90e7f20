// Twips, pixels and Windows colour numbers.
#include "platform/core/twips.h"

#include "platform/core/error.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cmath>

namespace plat {

namespace {

// The standard colours of the Windows system colour indexes 0 to 30, as
// &HRRGGBB; -1 where the index has no colour.
constexpr std::array<qint32, 31> SystemColors = {
    0xC8C8C8, // 0 scroll bars
    0x000000, // 1 desktop
    0x99B4D1, // 2 active title bar
    0xBFCDDB, // 3 inactive title bar
    0xF0F0F0, // 4 menu bar
    0xFFFFFF, // 5 window background
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 title bar text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x3399FF, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x434E54, // 19 inactive caption text
    0xFFFFFF, // 20 3D highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 info text
    0xFFFFE1, // 24 info background
    -1,       // 25 (none)
    0x0066CC, // 26 hot light
    0xB9D1EA, // 27 gradient active title bar
    0xD7E4F2, // 28 gradient inactive title bar
    0x3399FF, // 29 menu highlight
    0xF0F0F0, // 30 flat menu bar
};

} // namespace

double logicalDpi()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->logicalDotsPerInch();
            if (dpi > 0)
                return dpi;
        }
    }
    return 96.0;
}

double twipsPerPixel()
{
    return 1440.0 / logicalDpi();
}

double twipsToPixels(double twips, double dpi)
{
    return twips * dpi / 1440.0;
}

double pixelsToTwips(double pixels, double dpi)
{
    return pixels * 1440.0 / dpi;
}

int twipsToPixels(int twips)
{
    return int(std::lround(twipsToPixels(double(twips), logicalDpi())));
}

int pixelsToTwips(int pixels)
{
    return int(std::lround(pixelsToTwips(double(pixels), logicalDpi())));
}

bool isSystemColor(qint64 vbColor)
{
    return (quint32(vbColor) & 0x80000000u) != 0;
}

QColor colorFromVb(qint64 vbColor)
{
    const quint32 v = quint32(vbColor);
    if (isSystemColor(vbColor)) {
        const quint32 index = v & 0x7FFFFFFFu;
        if (index >= SystemColors.size() || SystemColors[index] < 0)
            return QColor();
        return QColor::fromRgb(QRgb(0xFF000000u | quint32(SystemColors[index])));
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 RGB(int r, int g, int b)
{
    if (r < 0 || g < 0 || b < 0)
        throw VbError(err::InvalidProcedureCall);
    return qMin(r, 255) + 256 * qMin(g, 255) + 65536 * qMin(b, 255);
}

qint32 vbColorFromQColor(const QColor &color)
{
    if (!color.isValid())
        return 0;
    const QColor c = color.toRgb();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

} // namespace plat
