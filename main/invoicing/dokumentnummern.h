// The numbers of a document (its key ReNummer, the running counter of its
// kind and its printed number), chosen inside the creation's transaction.
// The counters are members of clsRechnung (NaechsterReZaehler,
// NaechsterBesZaehler); these are the other steps.
//
// A document number that a payment still names (tbZahlung.IdRechnung) counts
// as taken, also when its document is gone, so that a new document never
// inherits the payments of a deleted one.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// The number of a new document: with alleWiederVergeben the lowest number
// from 1 that neither a document nor a payment holds, else the highest of
// them + 1; 1 when there are none. Reads Hauptdatenbank; throws its errors.
qint32 NeueDokumentnummer(bool alleWiederVergeben);

// The kind letter of the document being saved: "R" as an invoice, else "A"
// while the invoice window produces an offer (Ist_Angebot), else "B".
QString Dokumentbuchstabe(bool IStrechnung);

// The composed printed number: letter, blank, prefix, blank, the counter
// formatted "0000" (more digits when needed), blank, and the date text
// `datumText` formatted with `datumsformat` (nothing when the format is
// empty): "R Üb 0015 2026", "B  0007 ".
QString GedruckteNummer(const QString &buchstabe, const QString &vorNummer, qint32 zaehler,
                        const QString &datumsformat, const QString &datumText);

// Whether a printed number field asks for a composed number: empty or "0"
// once leading and trailing blanks are gone.
bool GedruckteNummerFehlt(const QString &feld);

// Whether a document other than `nummer` bears the printed number `eigen`,
// compared as the database compares texts (an apostrophe is a letter).
bool GedruckteNummerVergeben(const QString &eigen, qint32 nummer);

// The test inside the write transaction that stores document `nummer` with
// the printed number `eigen`: a number another document bears already is
// refused with a German message (VbError); an empty number or "0" is
// never taken.
void GedruckteNummerFreiPrüfen(const QString &eigen, qint32 nummer);

} // namespace stavenor
