// Small shared look-ups of the main program, each answering one question
// from Hauptdatenbank: the free rooms of a period, the guest and the block
// booking of a reservation, a booking type's name, a guest's last invoice
// address, a room's smoker text, the key of a look-up box's entry, a
// country's ID, whether a reservation number is taken; and the standard
// country, which the plan's load adds when it is missing. Every value
// reaches the database as a bound parameter, so a quote in a name is an
// ordinary character; texts compare without regard to case.
#pragma once

#include "main/startup/plaetze.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace stavenor {

// The designations of the free rooms of the period FreieZimmer was last
// asked for, in plan order from place 1; the first empty place ends the list.
inline FesteListe<QString, 1, 100> FreieZimmerListe;

// Fills FreieZimmerListe with the rooms of tbZimmernummern that no
// reservation in the plan (Gelöscht False) occupies between the arrival and
// the departure day (date texts "dd.mm.yyyy"): a stay that departs on the
// arrival day or arrives on the departure day does not block a room; a
// reservation without a room blocks none. Rooms without a designation and
// the waiting row (ZimmerListe place AnzahlZimmer + 1) are left out. A
// failure (a text that is no date, a 101st free room) is shown with the
// standard error message; the places filled so far stay.
void FreieZimmer(const QString &anreise, const QString &abreise);

// The rule behind FreieZimmer: the designations of the free rooms from the
// arrival to the departure day, in plan order, the waiting row and rooms
// without a designation left out. Both days are bound. Throws the engine's
// errors.
QStringList FreieZimmerBezeichnungen(const QDate &anreise, const QDate &abreise);

// The GastID of the reservation, 0 when there is no such reservation or its
// guest is empty. Throws the engine's errors.
qint32 GastIDVonBelegung(qint32 belegungId);

// IDBlockbuchung of the first block-booking row of the reservation, 0 when it
// belongs to no block booking. Throws VbError 94 when that row's
// IDBlockbuchung is empty, the engine's errors otherwise.
qint32 BlockbuchungVonBelegung(qint32 belegungId);

// The name of booking type n: field F(n + 1) of the settings row
// "Belegungsarten" (F1 for type 0, the plan's background); "" when the row is
// missing or the field empty. Throws VbError 3265 for n outside 0..12, the
// engine's errors otherwise.
QString BelegungsartText(qint32 n);

// The invoice address of the guest's most recent stay that ended before
// today and was billed to another address (reservations in the waiting row
// included); 0 when there is none. Throws the engine's errors.
qint32 LetzteRechnungsadresse(qint32 gastId);

// " (Raucher)" for a room whose Raucher is 1, " (Nichtraucher)" for any other
// value, "" for an empty value or a room that does not exist. Throws the
// engine's errors.
QString RaucherText(qint32 zimmernummer);

// The key of a look-up box's entry in table `tabelle` (display field
// `anzeigeFeld`, key field `schluesselFeld`, names the caller writes): first,
// unless `numerisch`, by the key value when it is not empty (as a number);
// then by the display text: as a text (case does not count), or with
// `numerisch` as a number, its commas turned into points when the first one
// stands at the second position or later; a display text that is then no
// number gives "" without a query (it is read with a decimal point, else as
// German number text). The key as text (of several rows that match, the
// lowest key), "" when nothing matches. Throws the engine's errors.
QString FeldNachschlagen(const QString &tabelle, const QString &anzeigeFeld, const QString &schluesselFeld,
                         const QVariant &anzeigeText, const QVariant &schluesselWert, bool numerisch);

// A display text in FeldNachschlagen's numeric mode as the number it means,
// nothing when it is none: its commas turned into points when the first one
// stands at the second position or later, then read with a decimal point
// ("7.5" and "7,5" are 7,5), else as German number text (",5" is 0,5). A box
// that looks a typed number up this way stores this same value.
std::optional<double> AnzeigeZahl(QString text);

// The ID of the country named `land` (compared without regard to case; of
// several, the lowest), 0 when none is. Throws the engine's errors.
qint32 IDLandVonName(const QString &land);
// The name of country `id` as the list holds it; empty when there is none.
// Throws the engine's errors.
QString LandnameVonID(qint32 id);

// Adds the country "Deutschland" with LänderSchlüssel "13" when tbLänder has
// no row of that name. Throws the engine's errors.
void StandardLandAnlegen();

// True when a reservation other than `belegungId` carries the own
// reservation number `nummer` (compared without regard to case) / the
// reservation number `nummer`; reservations in the waiting row count. ID 0
// (a reservation not yet saved) leaves none out. Throw the engine's errors.
bool BelegNummerEigenVorhanden(const QString &nummer, qint32 belegungId);
bool BelegNummerVorhanden(qint32 nummer, qint32 belegungId);

} // namespace stavenor
