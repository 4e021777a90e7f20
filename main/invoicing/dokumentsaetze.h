// The stored form of documents (invoices, confirmations, offers) as the whole
// invoicing core reads and writes it: one header row in tbRechnungen (key
// ReNummer) and one line row in tbRechnungen_zu_Posten per reservation or
// item the document covers, the billed marks of reservations and items, and
// the hand-over list of the lines a document shall hold.
//
// A reservation or an item is a line of at most one document at a time (the
// live files' unique index "IDPOSTEN_Belegung" on IDPostenRe, IDBelegung
// holds it there; the sample file has no such index). A line refers either to
// a reservation or to an item. Lines are read in ascending Reihenfolge.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// The document kinds, one letter in tbRechnungen.IST_Rechnung.
namespace Dokumentart {
inline const QString Rechnung = QStringLiteral("R");
inline const QString Bestaetigung = QStringLiteral("B");
inline const QString Angebot = QStringLiteral("A");
// An invoice of older versions; counts as an invoice where invoices are
// looked up.
inline const QString AlteRechnung = QStringLiteral("Y");
} // namespace Dokumentart

// Whether a stored kind is an invoice where invoices are looked up ("R" or
// "Y"), and whether it is one where only "R" counts. Compared exactly: "r" is
// no invoice; Null and "" are none.
bool IstRechnung(const QVariant &art);
bool IstRechnungR(const QVariant &art);

// The same tests as SQL conditions on the field `feld` ("IST_Rechnung",
// "tbRechnungen.IST_Rechnung"); the engine compares them without regard to
// case, as every text condition.
QString RechnungBedingung(const QString &feld);
QString RechnungRBedingung(const QString &feld);

// The kinds of line: a reservation line has IDPostenRe 0; an item line has
// IDBelegung 0, or empty in older rows.
bool IstReservierungszeile(const QVariant &IDPostenRe);
bool IstPostenzeile(const QVariant &IDBelegung);

// The billed states as the invoicing core writes them: tblBelegung.Abgerechnet
// and tbRePosten.AbgerechnetPo (empty counts as not billed).
namespace Abrechnungsstatus {
constexpr short Offen = 0;
constexpr short Abgerechnet = 1;
constexpr short Warten = 2;
inline const QString PostenOffen = QStringLiteral("Nein");
inline const QString PostenAbgerechnet = QStringLiteral("Ja");
inline const QString PostenWarten = QStringLiteral("Warten");
} // namespace Abrechnungsstatus

// What a payment of the whole document is marked as (tbZahlung.WasBezahlt).
inline const QString Gesamtzahlung = QStringLiteral("Gesamtzahlung");

// One line a new or re-saved document shall hold: a reservation line
// (IDBelegung, IDPosten 0) or an item line (IDBelegung 0, IDPosten).
struct ZuordnungEintrag {
    qint32 IDBelegung = 0;
    qint32 IDPosten = 0;
};

// The lines the invoice window hands over for the document it stores, in the
// order of its grid (index from 0).
inline QList<ZuordnungEintrag> RechnungsZuordnungen;

// A named point of a document run, for tests that stop a run there in a
// child process: "zugeordnet" inside the allocation's transaction once the
// document with its lines and totals is written, "abgeschlossen" after its
// commit, before the document is produced. Empty in the program.
inline std::function<void(const QString &)> Belegpunkt;

} // namespace stavenor
