// The occupancy plan as data: the grid of day boxes with one record per box
// (PlanZellen), the look of every element the plan draws (day boxes, day
// lines, day numbers, month bands and names, week markers, room labels, the
// boxes of the two extra columns, the divider lines), the hidden state fields
// the plan's handlers share, and the procedures that build the grid, clear
// it and paint one reservation into it. Everything is in twips, in the
// coordinates of the window's client area; the plan widget only draws what
// this model holds, and hit tests, the mouse handlers and the tests read the
// same model.
//
// A box is the night that ends on its date: box day d of a row stands for
// the date AnzeigeStart + (d - 1), and a stay from arrival A to departure B
// fills the boxes of the dates A + 1 ... B. A box counts as occupied when its
// record's ResID is not 0, whatever its colour.
#pragma once

#include "main/plan/hauptfensterlayout.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace stavenor {

// The width of one day column, in twips.
inline constexpr qint32 kTagesbreite = 270;

// The colours of the day lines (&HBBGGRR).
inline constexpr qint32 kLinieNormal = 0x000000;
inline constexpr qint32 kLinieSonntag = 0x80FFFF;
inline constexpr qint32 kLinieFeiertag = 0xC0C0FF;
inline constexpr qint32 kLinieHeute = 0xFFFFFF;

// The record of one day box.
struct PlanZelle {
    qint32 ResID = 0;         // reservation painted last into the box; 0 = free
    QString GastVorname;
    QString GastNachname;
    qint32 GastAdresse = 0;   // GastID
    qint32 ZimmerPos = 0;     // room position of the row when the grid was built
    QString ZimmerText;       // designation of the row's room when the grid was built
    QString TagText;          // the box's date, "dd.mm.yyyy" (read back as a date)
    qint32 RechnungAdresse = 0;
    QString AnreiseText;      // "dd.mm.yyyy"
    QString AbreiseText;      // "dd.mm.yyyy"
    // Kept by the clearing pass: they describe the box only while ResID is
    // not 0.
    QString KürzelText;
    short GästeZahl = 0;
    bool IstEingecheckt = false;
    bool IstAngebot = false;  // an offer; true for every parked reservation
    bool IstGeparkt = false;
    short ZeilenNr = 0;       // the box's row on the screen, from 1
    QString ResIDListe;       // all IDs painted into the box when more than one;
                              // in the waiting row every parked one
};

// The look of one day box.
struct PlanZellbild {
    Rechteck Lage;
    qint32 Füllfarbe = 0;
    qint32 Randfarbe = 0;
    bool Gepunktet = false; // dotted border: the reservation in it has checked in
    bool Sichtbar = false;
};

// A label of the plan: day numbers, month names, week-marker dates, room
// labels. A label's width is its design width, or the width of its text
// where the label sizes itself (month names, week markers).
struct PlanBeschriftung {
    Rechteck Lage;
    QString Text;
    QString Tooltip;
    bool Sichtbar = false;
};

// A box of an extra room column: its colour, short text and meaning.
struct PlanKasten {
    Rechteck Lage;
    qint32 Farbe = 0;
    QString Text;
    QString Tooltip;
    bool Sichtbar = false;
};

struct PlanLinie {
    Linie Lage;
    qint32 Farbe = kLinieNormal;
    bool Sichtbar = false;
};

// A month band over one day column.
struct PlanBand {
    Rechteck Lage;
    qint32 Farbe = 0;
    bool Sichtbar = false;
};

// A public holiday of the shown period.
struct FeiertagEintrag {
    QString FDatum; // "dd.mm.yyyy"
    QString FName;
    int FSpalte = 0; // days from the first shown date
};

// The plan window's hidden state fields, kept as text as the handlers read
// and write them.
struct PlanFelder {
    QString txtIDBelegung;        // reservation to open
    QString txtAktIndex;          // day box under the mouse
    QString txtIDZimmer;          // room of that box's row
    QString txtIDAdrReservierung; // its guest address
    QString txtIdAdrRechnung;     // its invoice address
    QString txtZimmer1 = QStringLiteral("1"); // first shown row
    QString txtLetztesZimmer;     // last shown row
    QString txtValueMerken = QStringLiteral("1"); // scroll value last handled
    QString txtZählerScrollBar = QStringLiteral("0"); // rows scrolled past the top
};

// The whole plan. Indexes of the lists are those of the plan's elements:
// day columns 0 ... Tage, room rows 1 ... Zimmer + 1 (place 0 unused), the
// waiting row last; week markers and dividers from 1 (place 0 the template).
struct PlanAnsicht {
    // The templates where the window's load and the builds placed them.
    HauptfensterGeometrie Vorlagen;

    // The grid as built: rooms n (row n + 1 is the waiting row), days T and
    // the row pitch.
    int Zimmer = 0;
    int Tage = 0;
    qint32 Zeilenhöhe = 320;

    std::vector<PlanZelle> PlanZellen;
    int LetzteZelle = -1;
    std::vector<PlanZellbild> Zellen;

    std::vector<PlanLinie> linTag;            // 0 ... T
    std::vector<PlanBeschriftung> lblTagOben; // 0 ... T
    std::vector<PlanBeschriftung> lblTagUnten;
    std::vector<PlanBand> shMonate;
    std::vector<PlanBeschriftung> lbMonat;    // 0 ... k
    std::vector<PlanLinie> linMonday;         // 0 ... w; 0 is the hidden template
    std::vector<PlanBeschriftung> lblMonday;

    std::vector<PlanBeschriftung> lblZimmerNr; // 1 ... n + 1
    std::vector<PlanKasten> txtSpalte1;        // 1 ... n + 1, when the column is in use
    std::vector<PlanKasten> txtSpalte2;
    int Zusatzspalten = 0;                     // ZusatzspaltenBelegt of the build
    std::vector<PlanLinie> linTeilung;         // 1 ...
    int AnzahlTrennlinien = 0;

    std::vector<FeiertagEintrag> FeiertagListe;
    PlanFelder Felder;

    // The width in twips that a self-sizing label takes for a text: month
    // names and week-marker dates. Empty: 100 twips a character.
    std::function<qint32(const QString &)> Monatsnamenbreite;
    std::function<qint32(const QString &)> Markenbreite;
};

// The index of the box of grid row `zeile` (from 1) and day `tag` (from 1):
// (zeile - 1) * T + (tag - 1).
int ZellenIndex(const PlanAnsicht &a, int zeile, int tag);

// subGenTage: builds the grid once per loading of the window, for
// `intZimmer` rooms and `inttage` days, from the templates where `g` holds
// them: day lines 0 ... T (ending at `linienlänge` when not all rooms are
// visible), the hidden day numbers, the month bands and the boxes of every
// row (rows beyond ZimmerSichtbar hidden, the waiting row shown right under
// the last room when the rooms fill the visible rows exactly), each with its
// record; then runs the clearing pass. Moves the templates in `g` as the
// build of the day columns does (TagesspaltenPlatzieren) and keeps a copy.
// Returns the x of the last day line. Never throws.
qint32 subGenTage(PlanAnsicht &a, int intZimmer, int inttage, qint32 linienlänge, HauptfensterGeometrie &g);

// fktTop: the top of grid row `ZiNr`: (ZiNr - 1) * KästchenHöhe + the top of
// the first box.
qint32 fktTop(const PlanAnsicht &a, int ZiNr);

// The clearing pass (subMarkierenWochenenden): every box gets the background
// colour, or WochenendFarbe on Saturdays and WochenendFarbe2 on Sundays, a
// solid border, and a free record with its row number and its date
// "dd.mm.yyyy" of the period from AnzeigeStart. KürzelText, GästeZahl,
// IstEingecheckt, IstAngebot and IstGeparkt keep their values.
void subMarkierenWochenenden(PlanAnsicht &a);

// One reservation as the painting takes it.
struct PlanReservierung {
    QDateTime dtmVon;
    QDateTime dtmBis;
    int ZiNr = 0;            // room position; 0 when it has none
    int intArt = 0;          // booking type
    bool ArtBekannt = true;  // tbBelegArten holds the type
    bool bGelöscht = false;  // parked: painted in the waiting row
    bool Check = false;      // checked in
    int BElegDiff = 0;       // the room's default number of guests less the booked one
    QString sVorname;
    QString sNachname;
    QString SZimmerBez;
    qint32 lnIDAdresse = 0;
    qint32 lnIdBelegung = 0;
    qint32 lnIdAdrRechnung = 0;
    int iAnzGaeste = 0;
    QString sKuerzel;
    bool BAngebot = false;   // an offer
};

// The colour of a reservation whose booking type cannot be shown in a colour
// of its own (not in tbBelegArten, outside 1 to 8, or 0): a fixed grey that
// is neither the plan's background nor one of the weekend shades.
qint32 UnbekannteBelegungsartFarbe();

// subMarkieren: paints one reservation into the boxes of its nights in the
// row of its room (a parked one into the waiting row, whatever its room),
// counted from the first shown row txtZimmer1; nothing when a room that is
// not parked lies beyond AnzahlZimmer, or its row is not among the rows
// 1 ... ZimmerSichtbar + 1. The nights before AnzeigeStart and after the
// last shown day are cut off; the first night, when it lies in the period,
// takes the colour shifted by ErsterTagDifferenz. The colour is the booking
// type's (UnbekannteBelegungsartFarbe for a type without one), or
// TeilbelegtFarbe for fewer guests than the room's default when a type
// "teilbelegt" exists. A checked-in reservation gets dotted borders. Each
// box's record takes the reservation; its ID list collects every ID painted
// into it (every parked one in the waiting row), earlier ones first.
void subMarkieren(PlanAnsicht &a, const PlanReservierung &r);

// Whether the pending marking of a reservation being created is shown
// again after a repaint (set by the mouse handlers that make the marking).
inline bool MarkierungAktiv = false;

// Shows the pending marking again: the boxes of room VorgabeZimmernummer's
// row from the night after VorgabeVon to the last shown day take the colour
// of MarkierBelegungsart; no record changes. Nothing while
// KollisionAbgebrochen is true or MarkierungAktiv is false.
void MarkierungZeigen(PlanAnsicht &a);

// The index of the shown box at the point (x, y) of the window's client
// area in twips, -1 when no shown box lies there; of two overlapping boxes
// the later one.
int ZelleBei(const PlanAnsicht &a, qint32 x, qint32 y);

} // namespace stavenor
