// The body of a printed document (invoice, confirmation, offer): the Word run
// asks clsRechnungDetail for it once per document. Reservierungsdetail reads
// the stored lines of the document (tbRechnungen_zu_Posten, in Reihenfolge
// order) and turns each into rows of DetailZeilen:
//
// - a reservation line: a header row "U" with the texts of the stay, one row
//   "B" per season part when the stay is split by seasons, and its priced
//   row ("B", or "K" after season rows);
// - an item line: a header row "U" when the item stands for a stay, the item
//   row "Z", and a remark row "C" when the item's remark is printed;
// - consecutive lines of one room form a group, closed by a sum row "W"
//   "Summe für …" when the room changes, and at the end when the document has
//   a discount or more than one group.
//
// After the last line follow the totals block (subtotal, net amount, VAT per
// rate, discount or cash discount, total), the payments made and the amount
// still open or the deposit plan (rows "A"); the total is written back to the
// invoice window, the document and objRechnung, and an invoice printed with
// today's date opens the settle dialog before its payments are listed. The
// rows are then written into the detail files ReDetail.doc and ReDetail.rtf
// of this workstation's working folder (detaildatei.cpp), which the
// templates merge.
//
// Which texts the rows carry is decided by the print options of the
// document being produced (druckoptionen.h), the night texts, the room
// heading caption of the plan window (BeschriftungLesen("F2") while no plan
// window is loaded) and whether the invoice window produces an offer. Every
// query runs on Hauptdatenbank.
#pragma once

#include "common/clssaisonpreis.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace stavenor {

// One row of a document body. A new row has every text empty and every
// number 0.
struct DetailZeile {
    QString Artikel;          // main text: item text, night text, season name, sum texts
    QString PostenBemerkung;  // remark of an item, without trailing line breaks
    QString Zimmernummer;     // room designation (NeueNummer)
    QString BelegtVon;        // first date "dd.mm.yyyy"
    QString BelegtBis;        // last date "dd.mm.yyyy"
    QString GastAnrede;       // never filled
    QString GastVorname;      // the guest line ("Gast: " and the first name, quoted)
    QString GastNachname;
    QString GastOrt;
    QString GastAdressNr;
    QString Belegungsart;     // name of the booking type
    QString Bemerkung;        // the reservation's note, quoted
    QString Kürzel;           // the reservation's short info
    double Einzelpreis = 0;   // per night or per item
    double Gesamtpreis = 0;   // amount of the row (gross)
    double Menge = 0;         // nights or item quantity
    QString AnzahlGäste;      // guest-count text with the block category
    QString Blockkategorie;   // block category of the room (item lines)
    QString Verpflegung;      // meal phrase
    QString Zahlart;          // payment method of the reservation
    qint32 Reihenfolge = 0;   // position of the document line
    double Steuersatz = 0;    // VAT rate in percent
    QString IstReservierung;  // "UE", "Y", "N" or the item's stay mark
    QString Währung;          // never filled
    QString ZimBemerkung;     // room remark or item remark text
    QString Zeilenart;        // one-letter row kind
    double LaufendeSumme = 0; // not kept: stays 0
};

class clsRechnungDetail {
public:
    // Builds the body of document idRechnung (tbRechnungen.ReNummer) into
    // DetailZeilen, loads the document's header into objRechnung, stores the
    // total and writes the two detail files. BBestätigung is not read:
    // confirmation, offer and invoice bodies are built alike. The result is
    // always empty; Erfolgreich() tells whether both detail files hold this
    // body. A detail file that cannot be written asks "Warten Sie, bis der
    // Druck beendet ist?" (OK/Cancel): OK writes the files again, Cancel ends
    // the run and leaves the previous files. Any other run-time error ends
    // the run: its description is shown (information icon, FensterTitel),
    // the rows written so far stay. objMwSt is released at the end.
    QString Reservierungsdetail(qint32 idRechnung, bool BBestätigung);
    // The totals of document idRechnung as its body forms them, written back
    // into the invoice window and the document's gross amount, for a run's
    // transaction that stores the document: no detail file, no settle
    // dialog, no message and no window events; the engine's errors are
    // thrown to the caller.
    void SummenBerechnen(qint32 idRechnung);
    // Whether the last run put both detail files in place; the document runs
    // merge only then.
    bool Erfolgreich() const { return erfolgreich_; }
    // Whether the last run got as far as storing the document's total (and
    // writing the totals back into the invoice window).
    bool BeträgeGespeichert() const { return beträgeGespeichert_; }

    // The date of the document as a German short date text; today's date when
    // there is no such document. Throws VbError 94 for a document without
    // date, and the engine's errors.
    QString DatumVonIDRechnung(qint32 idRechnung);

    // The rows of the last body, from index 0; kept until the next run, which
    // starts them with one empty row. The highest index is the last row
    // written.
    QList<DetailZeile> DetailZeilen;

    // The values that run through one body; after a run they hold its last
    // state (the totals and payment terms read them).
    struct Laufwerte {
        int ZeilenNr = 0;               // index of the next row
        QString LetztesZimmer;          // room of the previous line
        double Zimmersumme = 0;         // amount of the current room group
        int Zimmerwechsel = 0;          // group sum rows written between lines
        int AnzahlReservierungen = 0;   // reservation lines found
        QString DokumentDatum;          // DatumVonIDRechnung
        double StandardSatz = 0;        // standard VAT rate on DokumentDatum
        bool Saisonzerlegt = false;     // the current stay was split by seasons
        // The date the payment terms count from: the arrival of the first
        // priced stay, replaced by the date of every dated item row; the zero
        // date while none was met.
        QDateTime Anreisedatum;
        // The totals: gross sum of the rows (after a percentage or amount
        // discount the total), VAT total (unrounded), the document total
        // written back, and the payments listed.
        double Bruttosumme = 0;
        double SteuerGesamt = 0;
        double Endbetrag = 0;
        double Zahlungssumme = 0;
    };
    Laufwerte Lauf;

    // The season price of a stay (room position, arrival and departure as
    // German date texts): the price, with NurOhneSaison and SaisonAnteile as
    // clsSaisonpreis leaves them. Empty: a clsSaisonpreis on Hauptdatenbank,
    // created once per run. Tests put their results here.
    using Saisonpreisrechnung =
        std::function<double(qint32 iZimmernummer, const QString &sVon, const QString &sBis, short &NurOhneSaison)>;
    Saisonpreisrechnung Saisonpreis;

private:
    // The rows from the lines and the totals block; throws the engine's errors.
    void Aufbauen(qint32 idRechnung);
    void Reservierungszeile(qint32 IDBelegung);
    // The totals block after the last line, the write-back of the total and
    // the settle dialog (detailsummen.cpp).
    void Summenblock(qint32 idRechnung);
    // The payments and the payment plan (detailzahlungen.cpp).
    void Zahlungszeilen(qint32 idRechnung);
    // Writes both detail files under temporary names and puts them in place
    // (detaildatei.cpp). Throws VbError 70 or 75 when a file cannot be
    // written or replaced.
    void DetaildateienSchreiben();
    void Postenzeile(qint32 IDPostenRe, qint32 Reihenfolge);

    // Grows DetailZeilen to index ZeilenNr (keeping its rows) and returns
    // that row.
    DetailZeile &Zeile();
    // The room groups: a line of room `zimmer` with amount `betrag`; a change
    // of room closes the group before ("Summe für " with the room heading
    // caption when mitÜberschrift).
    void Zimmergruppe(const QString &zimmer, double betrag, bool mitÜberschrift);
    // "Summe für " [caption " "] room into the row at ZeilenNr.
    void Gruppensumme(bool mitÜberschrift);
    // The caption of the plan's room heading, read once per run.
    const QString &Zimmerüberschrift();
    double SaisonpreisAusrechnen(qint32 zimmer, const QString &von, const QString &bis, short &NurOhneSaison);

    bool erfolgreich_ = false;
    bool beträgeGespeichert_ = false;
    bool nurSummen_ = false;
    std::optional<QString> überschrift_;
    std::optional<clsSaisonpreis> saisonpreis_;
};

} // namespace stavenor
