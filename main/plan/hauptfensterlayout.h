// The geometry of the plan window frmMain: where its fixed controls and the
// templates of the plan stand in the design, and how the window's load
// places them for the number of rooms, the visible rows, the height of a day
// box, the extra room columns and the booking types shown. Everything is in
// twips and free of widgets, so that the arithmetic can be checked on its
// own; the window turns the result into pixels.
//
// The arithmetic runs in 64 bits and every result is clamped to what a
// widget can take (kTwipsGrenze), so settings whose products go beyond the
// old 16-bit limits (70 rooms with a day box of 500 twips) still give a
// window.
#pragma once

#include <QList>
#include <QtGlobal>

#include <array>

namespace stavenor {

// The largest coordinate or size, in twips, that a result may have (Qt's
// largest widget size; in pixels it is smaller still).
inline constexpr qint32 kTwipsGrenze = 16777215;

struct Rechteck {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Width = 0;
    qint32 Height = 0;

    qint32 Rechts() const { return Left + Width; }
    qint32 Unten() const { return Top + Height; }
    friend bool operator==(const Rechteck &, const Rechteck &) = default;
};

struct Linie {
    qint32 X1 = 0;
    qint32 Y1 = 0;
    qint32 X2 = 0;
    qint32 Y2 = 0;
    friend bool operator==(const Linie &, const Linie &) = default;
};

// The nine navigation buttons, in the order of the button row.
enum Navigationsknopf {
    cmdPrev3Months,
    cmdPrevMonth,
    cmdPrevWeek,
    cmdPrevDay,
    cmdHeute,
    cmdNextDay,
    cmdNextWeek,
    cmdNextMonth,
    cmdNext3Months,
    kNavigationsknoepfe
};

// The controls the load places or measures. Controls inside a frame
// (fldDatum, fldWochentag, txtZimmerKontrolle, txtFeiertag in sspAktDatum; optBelArt in
// fraBelegungsart) are relative to the frame; everything else is relative to
// the window's client area below the menu bar. The plan's templates are the
// first elements of their control arrays: Tag1, linTag, linMonday,
// shMonate, lbMonat, lblTagOben and lblTagUnten element 0; lblZimmerNr,
// txtSpalte1 and txtSpalte2 element 1.
struct HauptfensterGeometrie {
    Rechteck Fenster;

    Rechteck sspAktDatum{100, 20, 2235, 855};
    Rechteck fldDatum{380, 220, 780, 285};
    Rechteck fldWochentag{40, 220, 340, 285};
    Rechteck txtFeiertag{40, 500, 2130, 285};
    // The room designation under the pointer, right of the date.
    Rechteck txtZimmerKontrolle{1200, 220, 995, 285};

    Rechteck fraBelegungsart{1065, 20, 9795, 855};
    // Places 1 to 8 (place 0 unused).
    std::array<Rechteck, 9> optBelArt{{{},
                                       {90, 215, 1155, 540},
                                       {1305, 215, 1155, 540},
                                       {2520, 215, 1155, 540},
                                       {3720, 215, 1155, 540},
                                       {4920, 215, 1155, 540},
                                       {6120, 215, 1155, 540},
                                       {7320, 215, 1155, 540},
                                       {8520, 215, 1155, 540}}};
    std::array<bool, 9> optBelArtSichtbar{false, true, true, false, false, false, false, false, false};

    std::array<Rechteck, kNavigationsknoepfe> Navigation{{{1200, 900, 900, 372},
                                                           {2100, 900, 900, 372},
                                                           {3000, 900, 900, 372},
                                                           {3900, 900, 900, 372},
                                                           {4920, 900, 912, 372},
                                                           {5940, 900, 912, 372},
                                                           {6840, 900, 912, 372},
                                                           {7740, 900, 912, 372},
                                                           {8640, 900, 912, 372}}};

    Rechteck lbZimmerÜberschrift{90, 1320, 1110, 360};
    Linie Line2{1200, 1260, 9570, 1260};
    Linie Line1{1215, 1560, 9585, 1560};
    Linie Line3{1200, 3360, 9570, 3360};
    Linie linTag{1320, 1560, 1320, 1790};
    Linie linMonday{1320, 1260, 1350, 1845};
    Rechteck Tag1{1200, 1800, 276, 372};
    Rechteck shMonate{1380, 1620, 240, 195};
    Rechteck lbMonat{1350, 1620, 720, 240};
    Rechteck lblTagOben{1380, 1620, 192, 132};
    Rechteck lblTagUnten{1380, 3780, 192, 192};
    Rechteck lblZimmerNr{15, 1800, 1080, 315};
    Rechteck txtSpalte1{1130, 1800, 430, 312};
    Rechteck txtSpalte2{1610, 1800, 430, 312};

    // The room scroll bar and its two jump buttons, shown only when there
    // are more rooms than visible rows; its range 0 to ScrollMaximum and its
    // small and large steps.
    Rechteck VScroll1{10080, 0, 315, 4932};
    Rechteck cmdErster{9720, 0, 315, 288};
    Rechteck cmdLetzter{9720, 4560, 315, 288};
    bool ScrollSichtbar = true;
    qint32 ScrollMaximum = 0;
    qint32 ScrollKlein = 0;
    qint32 ScrollGross = 0;

    // The separator lines below every fifth visible row: the first
    // AnzahlTeilungslinien elements of linTeilung (1, 2, ...), all shown.
    // The design's first line (240, 4080)-(11040, 4080) is hidden.
    int AnzahlTeilungslinien = 0;
    QList<Linie> Teilungslinien;

    Rechteck lblHilfe{100, 5625, 10275, 1005};
    Rechteck lbWarnung{3825, 6255, 4425, 330};
    Rechteck cmdAktualisieren{6360, 4920, 1500, 300};
    Rechteck cmdReservierung{7740, 4980, 1500, 300};
    Rechteck cmdBezahlt{3645, 4410, 1500, 300};
    Rechteck cmdSchliessen{9855, 5175, 760, 630};

    friend bool operator==(const HauptfensterGeometrie &, const HauptfensterGeometrie &) = default;
};

// --- The steps of the load, in the order it runs them -------------------------

// A: the window at the top left corner of the screen, as tall as the screen.
void LayoutFensterrahmen(HauptfensterGeometrie &g, qint32 bildschirmHöhe);

// B1: the template heights from the height of a day box K: the day box and
// the two extra-column cells get K - 60.
void LayoutVorlagenhöhen(HauptfensterGeometrie &g, qint32 kästchenHöhe);

// B2: the templates' fixed vertical places: the first day box at 2200, the
// line above the rows 340 above it, the day numbers 280 above it, the room
// label 30 below its top.
void LayoutVorlagenzeilen(HauptfensterGeometrie &g);

// C: room for the extra columns in use (0 none, 1 only the first, 2 only
// the second, 3 both): the day templates, the plan's lines, the booking-type
// frame and the navigation buttons move right by K + 30 for one column and by
// 900 for two; with only the second column its first cell takes the first
// column's place. The month band always takes the day box's left edge.
void LayoutZusatzspalten(HauptfensterGeometrie &g, int zusatzspalten, qint32 kästchenHöhe);

// D: the room scroll bar after the plan was built (linTag extended over the
// rows, planRechterRand the x of the line after the last day). With more
// rooms than visible rows the bar stands right of the plan between its two
// jump buttons, with the range (rooms + 1) * (K + 30), the small step that
// range / (rooms - visible + 1) rounded half to even and the large step five
// small ones; otherwise the bar and its buttons are hidden.
void LayoutScrollbalken(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar, qint32 kästchenHöhe,
                        qint32 planRechterRand);

// E: the separator lines, as many as the whole part of visible rows / 5,
// each across the plan 60 twips above the bottom of every fifth row's
// label pitch (below rows 5, 10, ...).
void LayoutTeilungslinien(HauptfensterGeometrie &g, int zimmerSichtbar, qint32 kästchenHöhe);

// F: the booking-type frame ends 100 twips after the first hidden option of
// 5 to 8; with all four shown it keeps its width.
void LayoutBelegungsartRahmen(HauptfensterGeometrie &g);

// G: the help area below the plan's bottom day numbers, as wide as the plan
// less the command buttons beside it; the warning in its lower right corner;
// the command buttons beside it; the booking-type frame right of the date
// frame.
void LayoutHilfebereich(HauptfensterGeometrie &g);

// H: the window's size. Its height reaches 2400 below the bottom day
// numbers; a window taller than the screen becomes the screen height less
// 300, with the help area, its warning and the command buttons beside it
// moved up to 680 above the window's bottom. Its width reaches 300 beyond the
// rightmost of the booking-type frame, the scroll bar (or the plan's line
// when the bar is hidden), the close button and the last navigation button.
void LayoutFenstergröße(HauptfensterGeometrie &g, qint32 bildschirmHöhe);

// --- What the plan's build does to the templates -------------------------------

// The room rows' part (the room labels stacked at the pitch K from the first
// row's label): the first label gets the height K - 20; the first day line
// reaches K + 240 below the waiting row's label (row anzahlZimmer + 1); the
// bottom day numbers and the plan's lower line follow the waiting row when
// every room is visible, else the last visible row. Returns the length of the
// day lines: K + 240 below the last visible row's label when not every room
// is visible, else the first day line's lower end.
qint32 ZimmerzeilenPlatzieren(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar,
                              qint32 kästchenHöhe);

// The day columns' part (one column of 270 twips a day right of the first
// day line): with more rooms than visible rows the first day line ends at
// `linienlänge`; the plan's three lines end at the last day line. Returns
// that line's x, the plan's right edge.
qint32 TagesspaltenPlatzieren(HauptfensterGeometrie &g, int anzahlZimmer, int zimmerSichtbar, int anzahlTage,
                              qint32 linienlänge);

// The top of the room label of row `zeile` (1 = the first room).
qint32 ZimmerzeileTop(const HauptfensterGeometrie &g, int zeile, qint32 kästchenHöhe);

// --- The whole layout ------------------------------------------------------------

struct LayoutEingaben {
    qint32 Bildschirmhöhe = 0;
    qint32 KästchenHöhe = 320;
    int ZimmerSichtbar = 10;
    int AnzahlZimmer = 10;
    int Zusatzspalten = 0;
    int AnzahlTage = 35;
    // The booking types 1 to 8 that have a name (place 0 unused).
    std::array<bool, 9> BelegungsartSichtbar{false, true, true, false, false, false, false, false, false};
    // The settings loader asked to stop building the plan: the templates
    // keep their design places.
    bool Abbrechen = false;
};

// The geometry the load gives the window for these settings: the design
// geometry through every step above in the load's order, with the visible
// rows lowered to the room count as the load lowers them.
HauptfensterGeometrie HauptfensterLayout(const LayoutEingaben &e);

// The area the plan draws into: from the window's left edge and the plan's
// upper line to just beyond the last day line and below the bottom day
// numbers.
Rechteck Planrechteck(const HauptfensterGeometrie &g);

} // namespace stavenor
