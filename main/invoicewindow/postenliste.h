// What the invoice window's item grid lists, without the window: the stay of
// the reservation (or of every reservation of its block booking) and the
// items of each, as rows of the grid's 16 column texts, and the room list of
// the window caption. Reading also writes the billing address into
// reservations that have none: the guest in the single view, the block's
// billing address in the block view (only where it is still empty).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// The number of columns of the item grid and its format text for the room
// heading H (the plan's room-column heading).
inline constexpr int kPostenSpalten = 16;
QString PostenFormat(const QString &H);
// The width in twips of each column when no widths are stored.
int PostenStandardbreite(int spalte);
// The widths to use: the stored texts F1 to F16 of "Rechnungsspalten" (an
// empty list when the row is missing); a text that is no whole number gives
// its column the default; columns 0 to 2 are always 0.
QList<int> PostenBreiten(const QStringList &gespeichert);

// What one listing is asked for.
struct PostenAuswahl {
    qint32 IDBelegung = 0; // the window's reservation
    qint32 IDAdrRE = 0;    // 0 = every row, else only rows billed to this address
    bool NurEinzel = false;// only the reservation even when it is in a block booking
    bool Ist_Angebot = false;
};

// Lists the rows for `auswahl` in grid order, handing each row (16 texts) to
// `zeile` as soon as it is read; returns the room list of the caption
// (TitelZimmer: "12 (4711)" in the single view, "12,14,11" in the block
// view). Errors of the database reach the caller; rows handed on so far stay
// handed on.
QString PostenLesen(const PostenAuswahl &auswahl, const std::function<void(const QStringList &)> &zeile);

} // namespace stavenor
