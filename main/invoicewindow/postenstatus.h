// The invoice window's reads and writes that need no window: its settings
// rows, the stay text of a reservation, whether a row is on a document, and
// the status check's billed marks that no document backs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

namespace stavenor {

// F1 of the settings row `satz` of tblParameter; Null when there is no row.
QVariant RechnungsParameter(const QString &satz);
// Writes F1 of the settings row `satz`, adding the row when it is missing.
void RechnungsParameterSetzen(const QString &satz, const QString &f1);

// F1 to F16 of "Rechnungsspalten" (empty texts for Null); an empty list when
// the row is missing.
QStringList RechnungsspaltenLesen();
// Writes the widths of the columns into F1, F2, … of "Rechnungsspalten",
// adding the row when it is missing.
void RechnungsspaltenSpeichern(const QList<int> &breiten);

// Stores the text that stands for the stay of reservation `id` (Re_text), as
// typed.
void BezeichnungSpeichern(qint32 id, const QString &text);

// Whether a document line names the stay (belegung) or the item with the ID.
bool AufDokument(bool belegung, qint32 id);

// One data row of the grid for the status check: a stay or an item.
struct StatusZeile {
    bool Belegung = false;
    qint32 ID = 0;
};
// How many of the rows are marked billed with no document line behind them:
// reservations with Abgerechnet 1 that are not split, items with
// AbgerechnetPo "Ja". Reads only.
int StatusAbweichungenZählen(const QList<StatusZeile> &zeilen);
// Resets those marks (Abgerechnet 0, AbgerechnetPo "Nein") in one write
// transaction, testing the conditions again, so that a row billed meanwhile
// keeps its mark; returns how many were reset.
int StatusAbweichungenZurücksetzen(const QList<StatusZeile> &zeilen);

} // namespace stavenor
