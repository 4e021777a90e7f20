// The pieces the list queries share: the joins of a reservation with its
// guest address, its room, booking type, the room's two extra columns and
// the yes/no words, the column groups in the order of the header kinds, and
// the bound on the arrival that keeps a query on one day from growing with
// the reservations stored.
//
// The inner joins drop a reservation without guest address or room row, and
// one whose Checked or Gelöscht has no row in TblHilfeDarstellung.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace stavenor::listenquelle {

// " FROM tblBelegung INNER JOIN Address … " (with a blank on both sides).
extern const QString Verknüpfungen;

// Check (checked-in as "Ja"/"Nein"), Abgerechnet (Abg_Temp), Gästezahl,
// Frühstück ("Ja"/"Nein").
extern const QString Anfang;
// Vorname, Nachname, Firma, Strasse, PLZ, Ort, Land, EMail, Telefon, Fax.
extern const QString Adresse;
// BelegArt, Von and Bis ("dd.mm.yy").
extern const QString Zeitraum;
// Z1, Z2, AdressBemerkung, ResBemerkung, Kürzel, Einzelpreis and
// Gesamtpreis ("0.00"), TageAnzahl, Vorläufig (parked as "Ja"/"Nein").
extern const QString Zusätze;

// The day as the queries compare it (midnight).
QDateTime Tag(const QDate &tag);

// The earliest arrival of a stay that can touch `tag`: the day less the
// longest stay stored in Hauptdatenbank. Throws the engine's errors.
QDateTime FrühesteAnreise(const QDate &tag);

} // namespace stavenor::listenquelle
