// Three frames of the reservation dialog, each bound to the window's
// controls by their names: the price frame (tariff, nights, total, fixed
// price and season button), the meal frames (the three meal boxes and the
// meal-article list) and the own reservation number. Each installs its
// handlers when it is created; the window creates them once, after its own
// handlers, and calls their procedures at its loading steps. Their rules
// without a window are in preisregeln.h.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QWidget;

namespace stavenor {

class ReservierungsFenster;

// The window's control of that name (no index); throws VbError 730 when the
// dialog has none.
QWidget *RahmenSteuerelement(const ReservierungsFenster &fenster, const char *name);

// The price frame: cboTarif, fldResTage, fldPreis, chFix, cmdSaisonpreis.
// Every procedure traps run-time errors and shows them (FehlerMelden); the
// fields then keep what they held at that moment.
class Preisrahmen {
public:
    explicit Preisrahmen(ReservierungsFenster &fenster);

    // Nights, tariff text and total from arrival, departure and tariff: with
    // all three texts given, the nights are written, the tariff is
    // reformatted "#,##0.00" and the total is tariff × nights unless the
    // tariff's leading number is 0 (a flat price stays); an empty tariff
    // sets the total to "0,00".
    void subSetPreis();
    // The nights only, when arrival and departure are given.
    void NächteSetzen();
    // Whether the shown total is the season price of room and period (the
    // same to the cent); false when room, arrival or departure is missing.
    bool SaisonpreisPrüfen();
    // The season button green when SaisonpreisPrüfen holds, button face
    // otherwise.
    void SaisonfarbeSetzen();

private:
    QWidget *c(const char *name) const;
    QComboBox *tarif() const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);
    void änderung();
    void tarifHinzufügen();
    void tarifLöschen();
    void saisonpreisKlick();
    void fixieren();

    ReservierungsFenster &f_;
};

// The meal frames: chFrühstück, chMittag, chAbend, cboArtikel,
// chNichtAnlegen, cmdDelete and cmdRefresh. While the dialog loads, a box
// set by the loading leaves the list alone: the loading applies the board
// type once (Voreinstellen).
class Verpflegungsrahmen {
public:
    explicit Verpflegungsrahmen(ReservierungsFenster &fenster);

    // Fills cboArtikel with the articles of the board type (1 to 3, 4 for
    // every meal article), the standard article first, then by name, and
    // selects the first; false when there is none (the list stays empty).
    // Throws the engine's errors.
    bool VerpflegungArtikelLaden(int art);
    // Fills the list for the board type and tells the user when it has no
    // article; selects the given article when it is a meal article (when it
    // belongs to another board type, the list then shows every meal
    // article). Traps and shows run-time errors.
    void VerpflegungArtikelWählen(int art, qint32 artikel);
    // The board-type rule from the three boxes: a board type rebuilds the
    // list with VerpflegungArtikelWählen and `artikel`; no box empties the
    // list; lunch or dinner without breakfast leave it.
    void ArtAnwenden(bool frühstückGeklickt, qint32 artikel);
    // The opening's preset: the board-type rule with the article of the
    // reservation's meal items (none for a reservation not yet saved).
    void Voreinstellen();

    // The article ID of each entry of cboArtikel, in entry order.
    const QList<qint32> &VerpflegungArtikelIDs() const { return ids_; }
    // The chosen article: the ID of the selected entry, 0 without one.
    qint32 GewählterArtikel() const;

private:
    QWidget *c(const char *name) const;
    QComboBox *artikel() const;
    bool lädt() const;
    void boxKlick(bool frühstück);
    void artikelfenster();
    void neuLesen();

    ReservierungsFenster &f_;
    QList<qint32> ids_;
};

// The own reservation number: txtBeNummer_eigen (the formatted number),
// txtBeNummer (the running number, hidden) and the menu entry
// mnuNummerEinstellen.
class Belegnummernfeld {
public:
    explicit Belegnummernfeld(ReservierungsFenster &fenster);

    // Gives the reservation its number: it keeps its running number while
    // no other reservation carries it, otherwise it gets the next number by
    // the mode BeNummerModus; the text is built from BeNummerPräfix and
    // BeNummerDatumsformat with the arrival (today without one). Traps and
    // shows run-time errors.
    void BelegNummerVergeben();

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;
    qint32 id() const;
    void geändert();
    void verlassen(bool &cancel);

    ReservierungsFenster &f_;
};

// The period and the room: fldVon and fldBis, the room combo fldZimmer, the
// room-list option OptZiAuswahl1 with its default (F2 or the right mouse
// button) and the menu entry mnuEinstellungenZimmer with frmZimmerauswahl.
// A date change keeps the waiting-position button, the free rooms and the
// live overlap warning up to date; leaving a date recomputes nights and
// price. Every procedure traps run-time errors and shows them.
class Zeitraumrahmen {
public:
    explicit Zeitraumrahmen(ReservierungsFenster &fenster);

    // The room list with the rooms free in the shown period (no waiting
    // row); for an existing reservation with its stored period its own room
    // is added at the end while no other reservation takes it. The box keeps
    // its text unless the stored room is taken and the text is no listed
    // room. Nothing happens while a date is invalid.
    void FreieZimmerEinlesen();
    // The room list with all rooms but the waiting row; the text stays.
    void AlleZimmerEinlesen();
    // The room combo's click (also every change of its text).
    void ZimmerKlick();
    // The captions of the document buttons for offer or confirmation, and
    // the registration-form button.
    void DokumentKnöpfeBeschriften();
    // The option pair's click: the list of the selected option.
    void OptionKlick();
    // The F2 question "Vorgabe beim Öffnen" and the stored default.
    void VorgabeFragen();
    // Opens frmZimmerauswahl modally for this dialog.
    void ZimmerauswahlÖffnen();

private:
    QWidget *c(const char *name, int index = -1) const;
    QComboBox *zimmer() const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);
    qint32 id() const;
    bool ausFreien() const;
    void wartepositionFreigeben(bool abgerechnetAktiv);
    void datumGeändert(bool von);
    void datumTaste(const char *name, int &taste);
    void datumPrüfen(const char *name, bool &cancel);
    void datumVerlassen(bool von);
    void zimmerPrüfen(bool &cancel);
    void listeFüllen(const QStringList &einträge, const QString &text);

    ReservierungsFenster &f_;
    QString vonBeimFokus_;
    QString bisBeimFokus_;
};

// The booking type, the check-in state (lbChecked with fldCheckDatum and
// cmdHeute), the waiting position (cmdWarten) and the deletion
// (cmdLöschen). Every handler traps run-time errors and shows them.
class Statusrahmen {
public:
    explicit Statusrahmen(ReservierungsFenster &fenster);

    // The number-word rule: a booking type named by a number word sets the
    // guest count.
    void GastzahlAusBelegungsart();
    // Writes the check-in state of the stored reservation ("true" or
    // "false"); nothing for one without an ID.
    void CheckedSpeichern(const QString &wert);
    // The check-in button: checks in or out on the day of fldCheckDatum.
    void CheckedKlick();
    // Checks in or out today.
    void HeuteKlick();
    // Moves the reservation to the waiting position.
    void WartenKlick();
    // Deletes the reservation for good and closes the dialog.
    void LöschenKlick();

private:
    QWidget *c(const char *name) const;
    QString text(const char *name) const;
    void setzeText(const char *name, const QString &wert);
    qint32 id() const;
    void artKlick(bool mitGastzahl);

    ReservierungsFenster &f_;
};

// The number of guests a booking type's name stands for: the number words
// "eins"/"eine" to "zwölf" and the numbers "13" to "20", matched against the
// whole name without regard to case; 0 for any other name.
int GastzahlAusName(const QString &name);

} // namespace stavenor
