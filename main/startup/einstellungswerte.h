// The settings in memory: the values that the settings loader fills from the
// settings rows at every load of the plan window, and that the plan, the
// reservation dialog, the lists and the documents read. The settings dialogs
// write the rows and these copies. Each value starts with its value at
// program start; EinstellungswerteZuruecksetzen (parametereinlesen.h) puts
// them back there.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace stavenor {

// --- Title and plan display ----------------------------------------------------

// The plan is printed as a copy of the screen ("DruckenHardcopy" "Wahr").
inline bool HardcopyDrucken = false;
// Initial value of the plan's refresh request ("Aktualisieren").
inline int AktualisierenAngefordert = 0;
// Colour difference of a reservation's first day in the plan ("ErsterTag").
inline int ErsterTagDifferenz = 0;
// Days on the plan's time line and its marked weekday (per-workstation row
// "ZeitDarstellung").
inline int AnzahlTage = 0;
inline int MarkierterWochentag = 0;
// Room rows visible at once and the height of one in twips (per-workstation
// row "Räumlichkeiten" F2 and F3).
inline int ZimmerSichtbar = 0;
inline int KästchenHöhe = 0;
// The page the settings dialog opens on: 0 "Anzeige", 1 "Farben". Set before
// the loader opens the dialog for a missing group, never set back.
inline int EinstellungenSeite = 0;

// --- Booking types and colours ----------------------------------------------------

// Places 0 to 8: entry 0 the day that is not occupied (the plan's
// background), 1 to 8 the booking types.
inline constexpr int kBelegungsarten = 9;
// The length of a booking-type name: longer names are cut, shorter ones
// filled with blanks; readers trim them.
inline constexpr int kBelegungsartNameLaenge = 15;

// Colour of each booking type (red + 256 * green + 65536 * blue).
inline std::array<qint32, kBelegungsarten> BelegungsartFarben{};
// Name of each booking type, always kBelegungsartNameLaenge characters.
inline std::array<QString, kBelegungsarten> BelegungsartNamen{
    QString(kBelegungsartNameLaenge, QLatin1Char(' ')), QString(kBelegungsartNameLaenge, QLatin1Char(' ')),
    QString(kBelegungsartNameLaenge, QLatin1Char(' ')), QString(kBelegungsartNameLaenge, QLatin1Char(' ')),
    QString(kBelegungsartNameLaenge, QLatin1Char(' ')), QString(kBelegungsartNameLaenge, QLatin1Char(' ')),
    QString(kBelegungsartNameLaenge, QLatin1Char(' ')), QString(kBelegungsartNameLaenge, QLatin1Char(' ')),
    QString(kBelegungsartNameLaenge, QLatin1Char(' '))};
// The two weekend shades of the plan.
inline qint32 WochenendFarbe = 0;
inline qint32 WochenendFarbe2 = 0;
// Some booking type's name contains "teilbelegt" (any case), and its colour.
inline bool TeilbelegtVorhanden = false;
inline qint32 TeilbelegtFarbe = 0;

// One booking type the reservation dialog offers.
struct BelegungsartEintrag {
    qint32 BelegungsID = 0;
    QString BelegungsArt;
};
// The booking types of tbBelegArten other than 0, in ascending BelegungsID.
inline std::array<BelegungsartEintrag, kBelegungsarten> BelegungsartenListe{};

// Colour and number of the booking type chosen in the plan for new
// reservations.
inline qint32 MarkierFarbe = 0;
inline int MarkierBelegungsart = 0;

// --- Documents, numbering ------------------------------------------------------------

// Copies printed of an offer, confirmation or invoice by default (text block
// "DruckAnzahl").
inline int DruckAnzahlVorgabe = 0;
// Currency text of the documents ("Währung").
inline QString WährungText;
// Reservation numbers ("BeNummer"): text in front, date part after the
// running number, and the rule for numbers that fell free ("Alle" given
// again, "Freilassen" left free).
inline QString BeNummerPräfix;
inline QString BeNummerDatumsformat;
inline QString BeNummerModus;

// --- Reservation, list and address defaults ----------------------------------------

// Default date of the meal lists: index of "Morgen" / "Heute" ("VorgabeDatum").
inline int VorgabeDatumListen = 0;
// Display period the reservation list opens with ("AnzeigeSuchen").
inline int AnzeigeSuchenVorgabe = 0;
// New addresses are regular customers ("Stammkunden").
inline bool StammkundeVorgabe = false;
// The room choice offers all free rooms ("AlleFreien").
inline bool AlleFreienVorgabe = false;
// The block-booking program lies in the program folder.
inline bool BlockbuchungVorhanden = false;

// --- Tariffs, dialog size, laundry -------------------------------------------------

// Nightly prices offered by the reservation dialog, formatted "###,##0.00",
// smallest first, then one empty place for each tariff of 0.
inline QStringList TarifListe;
// Size of the reservation dialog, "gross" or "klein" (per-workstation row
// "Res_Groesse").
inline QString ResGroesse;
// Settings row "Wäsche": the two laundry items and their change intervals in
// days, the meal ticks preset for new reservations (0 or 1), the behaviour of
// the right mouse button in the plan ("true"/"wahr" opens the reservation),
// whether the payment status is shown always, and the automatic meal
// calculation.
inline QString WäscheText1;
inline int WäscheIntervall1 = 0;
inline QString WäscheText2;
inline int WäscheIntervall2 = 0;
inline int FrühstückVorgabe = 0;
inline int MittagVorgabe = 0;
inline int AbendVorgabe = 0;
inline QString RechteMaustaste;
inline bool ZahlstatusAnzeigen = false;
inline bool VerpflegungAutomatisch = false;

} // namespace stavenor
