// The export files for serial letters: the marked addresses (or the active
// selection's), every address the list shows, or the current one, written
// with their contact persons as a text data source: a header line of 54
// field names and one line per address and contact person, Windows-1252, CR
// LF after every line, ";" between the values, or a tabulator when the full
// path ends in "xls" in any letter case. A value holding the separator, a
// double quote or a line break is enclosed in double quotes with its quotes
// doubled, as the five remark columns always are, so that a word processor
// or spreadsheet reads every field where it was written. The file is written
// under a temporary name in its folder and replaces the target only whole,
// so a cancelled or failed export leaves the previous file as it was. The
// two folders of the menu "&Ordner Öffnen" open through the desktop.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace vovizu {

class frmSuchen;

// The 54 names of the header line, in column order.
const QStringList &ExportFeldnamen();
// The separator of a file: a tabulator when the last three characters of
// the path are "xls" in any letter case, else ";".
QChar ExportTrenner(const QString &pfad);
// The text of a value of column `spalte` (0 to 53) in the file: text as
// stored, Null empty, whole numbers in decimal, dates "dd.mm.yyyy" with
// " hh:mm:ss" when not at midnight, Yes/No "Wahr" or "Falsch", quoted as
// the file needs it.
QString ExportWert(int spalte, const QVariant &wert, QChar trenner);

// The writer: the current row's address (EinzelneAdresse), the marked rows
// (NurMarkierte) or every row; with no such row the statement ExportAbfrage
// holds. `Dateiname` empty: "EinzAdr.doc" in the data-sources folder.
// Asks before more than 100, 500 and 5000 rows; tells the count. Nothing
// happens while no address row is current. Failures are shown.
void AdressenExportieren(frmSuchen &f, bool EinzelneAdresse, bool NurMarkierte, const QString &Dateiname = QString());
// The IDs of the marked address rows (column 1 "X" after trimming), and of
// every address row, in row order.
QList<qint32> MarkierteAdressIDs(const frmSuchen &f);
QList<qint32> AlleAdressIDs(const frmSuchen &f);

// "Adressen der Auswahl &exportieren": the marked addresses, into a file
// whose name the user types. Failures are shown.
void AuswahlAdressenExportieren(frmSuchen &f);
// "Ordner für &Datenquellen öffnen" (Datenquellen) and "Ordner für
// &Word-Dokumente öffnen".
void OrdnerÖffnen(bool Datenquellen);

// Connects the export and folder entries of a built list window.
void ExportVerbinden(frmSuchen &f);

// Test seam: runs after each data line the writer wrote (its number from
// 1); what it throws is a write failure.
std::function<void(qsizetype)> &ExportZeileGeschrieben();

} // namespace vovizu
