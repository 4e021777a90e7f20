// Units and colours of the windows' layouts: positions and sizes in twips
// (1440 to the inch) and Windows colour numbers (a Long &HBBGGRR, or a system
// colour &H800000nn). Controls keep the colour number itself as their colour,
// because the code compares colours by value (a background of &HADFF95 or
// &H8000000F means a state); a QColor is made from it only for painting.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace plat {

// The logical resolution of the primary screen in dots per inch, or 96 when
// there is no screen (no GUI application).
double logicalDpi();

// Twips per pixel at logicalDpi() (15 at 96 dpi).
double twipsPerPixel();

// Twips to pixels and back at logicalDpi(), rounded to the nearest whole
// number (halves away from zero).
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

// The same at a given resolution, unrounded.
double twipsToPixels(double twips, double dpi);
double pixelsToTwips(double pixels, double dpi);

// The system colours of VB: &H80000000 plus the Windows colour index.
namespace vbcolor {
constexpr qint32 ScrollBars = qint32(0x80000000u);
constexpr qint32 Desktop = qint32(0x80000001u);
constexpr qint32 ActiveTitleBar = qint32(0x80000002u);
constexpr qint32 InactiveTitleBar = qint32(0x80000003u);
constexpr qint32 MenuBar = qint32(0x80000004u);
constexpr qint32 WindowBackground = qint32(0x80000005u);
constexpr qint32 WindowFrame = qint32(0x80000006u);
constexpr qint32 MenuText = qint32(0x80000007u);
constexpr qint32 WindowText = qint32(0x80000008u);
constexpr qint32 TitleBarText = qint32(0x80000009u);
constexpr qint32 ActiveBorder = qint32(0x8000000Au);
constexpr qint32 InactiveBorder = qint32(0x8000000Bu);
constexpr qint32 ApplicationWorkspace = qint32(0x8000000Cu);
constexpr qint32 Highlight = qint32(0x8000000Du);
constexpr qint32 HighlightText = qint32(0x8000000Eu);
constexpr qint32 ButtonFace = qint32(0x8000000Fu);
constexpr qint32 ButtonShadow = qint32(0x80000010u);
constexpr qint32 GrayText = qint32(0x80000011u);
constexpr qint32 ButtonText = qint32(0x80000012u);
constexpr qint32 InactiveCaptionText = qint32(0x80000013u);
constexpr qint32 Highlight3D = qint32(0x80000014u);
constexpr qint32 DarkShadow3D = qint32(0x80000015u);
constexpr qint32 Light3D = qint32(0x80000016u);
constexpr qint32 InfoText = qint32(0x80000017u);
constexpr qint32 InfoBackground = qint32(0x80000018u);
constexpr qint32 HotLight = qint32(0x8000001Au);
constexpr qint32 GradientActiveTitleBar = qint32(0x8000001Bu);
constexpr qint32 GradientInactiveTitleBar = qint32(0x8000001Cu);
constexpr qint32 MenuHighlight = qint32(0x8000001Du);
constexpr qint32 MenuBarFlat = qint32(0x8000001Eu);
} // namespace vbcolor

// Whether the colour number names a system colour (its top bit is set).
bool isSystemColor(qint64 vbColor);

// The QColor to paint a VB colour number with. Only the low 32 bits count, so
// both the Long (-2147483633) and the unsigned form (0x8000000F) of a system
// colour are accepted. An RGB number &HBBGGRR gives that colour (bits above
// the 24 colour bits are ignored); a system colour gives the standard Windows
// colour of its index (&H8000000F the light grey of buttons, &H80000005 white).
// A system colour index without a colour gives an invalid QColor.
QColor colorFromVb(qint64 vbColor);

// VB's RGB: r + 256 * g + 65536 * b; a part above 255 counts as 255.
// Throws VbError 5 for a negative part.
qint32 RGB(int r, int g, int b);

// The colour number of a QColor (its red, green and blue parts; alpha is
// dropped). An invalid QColor gives 0 (black).
qint32 vbColorFromQColor(const QColor &color);

} // namespace plat
