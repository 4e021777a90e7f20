// The rules of the reservation dialog's price, meal and number frames that
// need no window: the leading number of an amount text, the key filter of the
// amount fields, the offered tariffs of tblTarife, the season price of a
// stay, the board type the three meal boxes give, and the reservation's own
// number (the running number and its formatted text).
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace stavenor {

// --- Amounts --------------------------------------------------------------------

// The leading number of an amount text, which the zero tests read: leading
// blanks skipped, then the digits with at most one point as the decimal
// separator, up to the first other character (the decimal comma included).
// "45,00" reads 45, "1.234,00" 1.234, "0,50" and "" read 0.
double FührendeZahl(const QString &text);

// The key filter of the tariff and the total (KeyPress): a comma only while
// the text holds none, digits and Backspace; 0 for every other key.
int BetragstasteFiltern(int keyAscii, const QString &text);

// Whether two amounts are the same to the cent: both rounded as the
// documents round them (InCent, half away from zero on the decimal value),
// so that a product such as 3 × 19,90 (59.699999999999996 in binary) equals
// 59,70.
bool GleicherBetrag(double a, double b);

// --- The offered tariffs (tblTarife on Hauptdatenbank) ------------------------------

// Whether a row of tblTarife holds this tariff. The stored texts are read by
// the German number rule and compared by their value to the cent; a text
// that is no number matches nothing. Throws the engine's errors.
bool TarifGespeichert(double tarif);
// Adds the row with Tarif = the value formatted "###,##0.00". Throws the
// engine's errors.
void TarifSpeichern(double tarif);
// Deletes the first row (in table order) holding this tariff; false when no
// row holds it. Throws the engine's errors.
bool TarifEntfernen(double tarif);

// --- Season price -----------------------------------------------------------------

// The season price of the stay in the room at plan position `zimmer` from
// the arrival text to the departure text: a fresh clsSaisonpreis on
// Hauptdatenbank for this one calculation. With `mitMeldung` the calculation
// shows its own result message. Throws its errors.
double SaisonpreisBerechnen(qint32 zimmer, const QString &von, const QString &bis, bool mitMeldung);

// --- Board type -------------------------------------------------------------------

// What the three meal boxes ask of the article list: a board type 1
// (breakfast), 2 (half board) or 3 (full board); kArtikellisteLeeren when no
// box is ticked; kArtikellisteLassen for lunch or dinner without breakfast.
// Breakfast and lunch give half board after a click on the breakfast box
// (`frühstückGeklickt`) and breakfast after any other trigger.
inline constexpr int kArtikellisteLeeren = 0;
inline constexpr int kArtikellisteLassen = -1;
int Verpflegungsart(bool frühstück, bool mittag, bool abend, bool frühstückGeklickt);

// The text asked of the user when a board type (1 to 3, or 4 for every meal
// article) has no article.
QString KeinVerpflegungsartikelText(int art);

// --- The own reservation number ------------------------------------------------------

// The next running number when the reservation needs a new one: the lowest
// free number for the mode "Alle", otherwise the highest number in use + 1;
// 1 when no reservation carries a number. Reads tblBelegung on
// Hauptdatenbank. Throws the engine's errors.
qint32 NächsteBelegNummer(const QString &modus);

// The formatted number: prefix, blank, the number as "0000", blank, the date
// with the date format (nothing for an empty format; the blank before it
// stays).
QString BelegNummerText(qint32 nummer, const QString &präfix, const QString &datumsformat, const QDateTime &datum);

} // namespace stavenor
