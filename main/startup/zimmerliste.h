// The rooms of the occupancy plan in memory, and the small room look-ups that
// the plan, the reservation dialog and the settings dialog call: a shown room
// text back to its position, a room's default number of guests, the colour
// and caption of an extra-column entry, which extra columns are in use.
// All of them read Hauptdatenbank.
#pragma once

#include "main/startup/plaetze.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace stavenor {

// One room of the plan.
struct ZimmerEintrag {
    qint32 Zimmernummer = 0; // the room's position, its row in the plan
    QString Neuenummer;      // the designation the user sees
    QString Bemerkungen;     // "" when empty
    // Colours, captions and meanings of the room's entries in extra columns
    // 1 and 2; the colour 0x80000004 (system colour of menus) and empty texts
    // when the room has no entry there.
    qint32 Z1Farbe = 0;
    qint32 Z2Farbe = 0;
    QString Z1Beschriftung;
    QString Z2Beschriftung;
    QString Z1Bedeutung;
    QString Z2Bedeutung;
    short AnzahlGästeDefault = 0; // 0 when empty
    bool IstWartezeile = false;   // the last room read: the waiting row
    QString Raucher;              // "Raucher" (1), "Nichtraucher" (other), "" (empty)
};

// The room list: places 1 to 200; place k holds the k-th room in ascending
// Zimmernummer. At program start every place is empty.
inline FesteListe<ZimmerEintrag, 1, 200> ZimmerListe;

// The colour a room row shows for an extra column without an entry.
inline constexpr qint32 kKeinZusatzFarbe = qint32(0x80000004u);

// Fills ZimmerListe from tbZimmernummern and the extra-column entries of
// tbZusätze: places 1 to k for the k rooms read, IstWartezeile true for the
// last one; places after k keep what an earlier run put there. An empty room
// table leaves the list as it was. A failure (a room without position or
// designation, a 201st room) is shown with the standard error message and
// ends the load; the places filled so far stay.
void ZimmerTabelleLaden();

// The position of the room that a room text names: the designation, after
// removing a trailing " (Raucher)" or " (Nichtraucher)" (exact, case and
// blank count), compared with NeueNummer as a value without regard to case.
// 0 when no room has it. Throws the engine's errors.
qint32 ZimmerTextZuNummer(const QString &zimmertext);

// Whether `position` still holds the room that the room text names (another
// workstation may have moved or removed rooms since the text was converted).
// Throws the engine's errors.
bool ZimmerNochAnPosition(const QString &zimmertext, qint32 position);

// Whether the positions and designations of tbZimmernummern differ from
// ZimmerListe (another workstation moved, added or removed rooms since the
// list was read). Throws the engine's errors.
bool ZimmerlageGeändert();

// What the reservation saves say when that test fails.
inline const QString kZimmerGeändertNichtGespeichert = QStringLiteral(
    "Die Zimmer wurden inzwischen an einem anderen Arbeitsplatz geändert. Die Reservierung wurde nicht gespeichert.");

// The designation of a shown room text: without a trailing " (Raucher)" or
// " (Nichtraucher)".
QString ohneRaucherText(const QString &text);

// The default number of guests of the room with designation `bezeichnung`
// (no smoker suffix is removed): 0 when there is no such room, 1 when its
// default is empty. Throws the engine's errors.
short AnzahlGästeVorgabe(const QString &bezeichnung);

// The colour of the extra-column entry `zusatzFeld`, 0xFFFFFF (white) when
// there is none. Throws VbError 94 when the entry's colour is empty, the
// engine's errors otherwise.
qint32 ZusatzFarbe(qint32 zusatzFeld);

// The caption of the extra-column entry `zusatzFeld`, "" when there is none.
// Throws VbError 94 when the caption is empty, the engine's errors otherwise.
QString ZusatzBeschriftung(qint32 zusatzFeld);

// Which extra columns some room uses: 0 none, 1 only column 1, 2 only
// column 2, 3 both. Throws the engine's errors.
short ZusatzspaltenBelegt();

// The larger of two values: the first when it is greater than the second,
// else the second (also when they are equal or either is Null). Numbers,
// Booleans (-1/0) and dates (as day numbers) compare as numbers, two texts
// as texts (case counts); a number is less than a text.
QVariant GrößererWert(const QVariant &wert1, const QVariant &wert2);

} // namespace stavenor
