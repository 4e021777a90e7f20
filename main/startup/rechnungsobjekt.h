// The shared invoice object clsRechnung (one instance, objRechnung()): the
// header of the document loaded last, the numbering, offer booking-type and
// payment-term settings the settings loader fills, and the services on
// documents. It is declared here, where the settings loader reaches it; the
// invoicing core (main/invoicing) defines its document services. The
// instance is defined in rechnungsobjekt.cpp.
#pragma once

// AktuellerMwStSatz, read beside the invoice object.
#include "common/clsmwst.h"
#include "platform/core/vbdate.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace stavenor {

// The values of the loaded document header and the settings, in interface
// order. Until something sets them, numbers are 0, texts empty, flags False
// and dates the zero date.
class clsRechnung {
public:
    // --- Loaded document header (RechnungsdatumZahlartFinden) and settings ------
    // The document date (DatumRe).
    QDateTime RechDatum = plat::zeroDate();
    // The payment method (Zahlart), "" when empty.
    QString RechZahlart;
    // The deposit mark (Anzahlung): "Y", or "N" when empty.
    QString RechAnzahlung;
    // The VAT and gross amounts (BetragMWST, BetragBrutto).
    double RechMWST = 0;
    double RechBrutto = 0;
    // The paid date (BezahltDatumRe), the zero date when empty.
    QDateTime RechBezDatum = plat::zeroDate();
    // The document is an invoice (kind "R" or "Y").
    bool Ist_Rechnung = false;
    // The discount: kind ("Prozent" or "Betrag"), label and value.
    QString Rabatt;
    QString Rabatt_Text;
    double Rabatt_betrag = 0;
    // A discount typed as a gross amount ("Betrag (brutto)") for the body
    // being built: the invoice window's run sets it before the body, which
    // then lowers the gross total by exactly this amount; the body's run
    // ends with it 0 again.
    double RabattBrutto = 0;
    // The printed document number (ReNummer_eigen).
    QString Renummer_eigen;
    // Document numbers: text in front and date part after (settings row
    // "ReNummer" F1, F2), and the rule for numbers that fell free, of the
    // running counters (F4) and of the document key (F5): "Alle" gives them
    // again, "Freilassen" continues after the highest.
    QString VorNummer;
    QString NachNummer;
    QString FreieFüllen;
    QString FreieFüllenAngebot;
    // The booking type that marks offers; 100 when there is none.
    qint32 AngebotsID = 0;
    // Payment terms in days before the start of the stay (vR) and after the
    // invoice date (nR).
    int ZahlungszielvR = 0;
    int ZahlungsZielnR = 0;
    // The document's text (RE_TEXT1), "" when empty.
    QString RE_TEXT;
    // The loaded document is fully paid.
    bool ReIstVollstBezahlt = false;
    // Cash-discount term in days; deposit terms in days and deposit
    // percentages before the stay (vR) and after the invoice date (nR).
    int ZahlungszielSkonto = 0;
    int AnzahlungvR = 0;
    int AnzahlungnR = 0;
    double AnzProzentvR = 0;
    double AnzProzentnR = 0;
    // Which date the payment term counts from ("Reiseantritt",
    // "Rechnungsdatum", "Geteilt"; "0" from a row the numbering dialog saved).
    QString BezugZahlungsziel;

    // --- Documents (main/invoicing/clsrechnung.cpp) -------------------------------
    // All of them read Hauptdatenbank and throw its errors.

    // Loads the header of document idRechnung into the header values. A
    // missing document zeroes amounts, paid date and both flags and keeps
    // date, printed number, payment method, deposit mark and BezugZahlungsziel.
    // Without a stored discount the invoice window's discount is taken over
    // when its amount box holds one.
    void RechnungsdatumZahlartFinden(qint32 idRechnung);
    // The sum of the payments of the document; 0 when there are none.
    double ZahlungSumme_ProRechnung(qint32 idRechnung);
    // True when the payments of the document add up to its gross amount, both
    // compared in cents; without payments when the gross amount is 0 (a
    // missing document included).
    bool RechnungIstVollstBezahlt(qint32 idRechnung);
    // Stores the kind letter of the document ("R", "B", "A"); a missing
    // document changes nothing.
    void IST_Rechnung_Sezten(const QString &Rechnung_Angebot_Best, qint32 idRechnung);
    // True when the stored kind of the document is "R" or "Y" (exactly).
    bool IST_RechnungDB(qint32 idRechnung);

    // --- Payment lists and document look-ups (main/invoicing/rechnungsabfragen.cpp)
    // Fill ZahlungsListe (main/invoicing/rechnungslisten.h) with every payment
    // of the document, by room designation and date (a payment without room
    // first), or with the non-zero payment sums per date of the reservation.
    void ZahlungenAuflisten(qint32 idRechnung);
    void ZahlungenAuflisten_Belegung(qint32 IDBelegung);
    // The document (of any kind) with a line of reservation IDBel, or when
    // IDBel is 0 of item IDPosten; 0 when none (IDBel and IDPosten both 0
    // included). Loads that document's header, or when none resets RechZahlart,
    // RechDatum, RechBrutto, RechMWST, Renummer_eigen ("0") and RechAnzahlung
    // ("N").
    qint32 RechnungFinden(qint32 IDBel, qint32 IDPosten);
    // An invoice of kind "R" with a reservation line of IDBel; 0 when none.
    qint32 RechnungFindenBelegung(qint32 IDBel);
    // The reservations of the document's reservation lines and of its items,
    // each once, joined by ","; "" when none.
    QString AlleBelegungenFindenFuerRechnung(qint32 idRechnung);

    // --- Billing state and open items (main/invoicing/abrechnungsstand.cpp) --------
    // True while anything of the reservation is unbilled or unpaid (ID 0:
    // True). Deletes documents without lines first; an error is shown and
    // answers False.
    bool NochNichtBezEinzReservierung(qint32 IDBel);
    // The same for the guest and the billing address of the reservation: their
    // items, documents of any kind and other reservations count too.
    bool NochNichtBezahlt(qint32 IDBel);
    // With IDBelegung 0 the item IDPosten gets the word; otherwise the
    // reservation gets 0 for "Nein" and 2 for any other word.
    void WartenNeinSetzen(qint32 IDBelegung, qint32 IDPosten, const QString &WartenOderNein);
    // The split mark of the reservation: "N" when empty, "" without reservation.
    QString IstGeteilt(const QVariant &IDBelegung);
    // True when an item of the reservation is empty, "Nein" or "Warten"; with
    // ZweiteBedingung or a reservation AbzuRechnendeBelegung also when the
    // reservation, if it is not AbzuRechnendeBelegung, is not billed.
    bool offenePosten(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung);
    // True when every unsplit reservation of the comma list has a reservation
    // line and all of them are on invoices ("R"); "0" gives False.
    bool BelegungAbgerechnet(const QString &IDBelegung);
    // Whether a document other than idRechnung, or any document, has a line
    // of an item of the reservation.
    bool WeitereRechnungen(qint32 IDBelegung, qint32 idRechnung);
    bool WeitereRechnungenFuerReservierung(qint32 IDBelegung);
    // True when some item of the reservations of the comma list is on no
    // invoice ("R").
    bool ZusatzpostenOffen(const QString &IDBelegung);
    // True when the reservations of the comma list have payments without
    // document.
    bool NochNichtZugeordneteZahlungen(const QString &strIDBelegungen);

    // --- Document lists and reservation look-ups (main/invoicing/rechnungsabfragen.cpp)
    // With IDPosten not 0, IDBelegung := the item's reservation first. The
    // reservation's own ID as text when it belongs to no block booking,
    // otherwise the IDs of all reservations of its block booking (of several,
    // its newest assignment's) joined with commas in ascending ID order.
    QString AlleBelegungenAufListen(qint32 &IDBelegung, qint32 IDPosten);
    // Fill RechnungsListe (main/invoicing/rechnungslisten.h) with the
    // invoices ("R") of the reservations of the comma list (those with a
    // reservation line by date, then further ones with an item line by date),
    // or with the invoices ("R", "Y") among the documents of the comma list,
    // newest first (an empty list becomes "0"). Both answer "".
    QString AlleRechnungen(const QString &IDBelegung);
    QString AlleRechnungenADR(QString &IDRechnungen);
    // The reservation of the item; 0 when none.
    qint32 IDBelegungFinden(qint32 IDPosten);
    // The reservation of the first line (Reihenfolge) of the document with
    // the key idRechnung, or with the running number lnZaehler, that names
    // one (a reservation line or an item of a reservation); 0 when none.
    qint32 IDBelegungFindenVOnIDRechnung(qint32 idRechnung);
    qint32 IDBelegungFindenVOnReZaehler(qint32 lnZaehler);

    // --- Creating, re-saving and cancelling documents, and their numbers -------
    // (main/invoicing/dokumenterstellen.cpp, dokumentnummern.cpp)

    // Stores header, totals and discount of document RechnungsNummer from the
    // invoice window's fields, in one transaction. 0 changes nothing and gives
    // False. A failure rolls back, is shown (information icon, FensterTitel)
    // and gives False; inside a caller's transaction it is thrown to the
    // caller instead, after the rollback of this call.
    bool ReDatenSpeichern(qint32 &RechnungsNummer);
    // Löschen False: creates (RechnungsNummer 0; out: the new number) or
    // re-saves document RechnungsNummer from the invoice window's fields and
    // RechnungsZuordnungen; IStrechnung saves it as an invoice, else as an
    // offer (the window's Ist_Angebot) or a confirmation; KeinAusdruck False
    // marks its reservations and items billed and its kind "R". Löschen True:
    // cancels the document. One transaction, which takes the write lock of
    // the files before the numbers are read. A failure rolls back, is shown,
    // empties txtMWST and txtBrutto, writes "0" into txtRenummer and gives
    // False (inside a caller's transaction it is then thrown to the caller).
    // IDAdresse, REDat and Zahlart are not used: the header comes from the
    // window.
    bool ReZuordnungen(bool Löschen, qint32 IDAdresse, const QDateTime &REDat, qint32 &RechnungsNummer,
                       const QString &Zahlart, bool KeinAusdruck, bool IStrechnung);
    // The invoice counter for a document saved as an invoice, and the
    // confirmation and offer counter; FreieFüllen "Alle" gives freed counters
    // again. ReZaehlerVorhanden: a document holds that invoice counter.
    qint32 NaechsterReZaehler();
    bool ReZaehlerVorhanden(qint32 Zaehler);
    qint32 NaechsterBesZaehler();

private:
    // Adds the invoice ("R", "Y") with the key to RechnungsListe once.
    void RechnungInListe(qint32 idRechnung);
    bool RechnungSchonGelistet(qint32 idRechnung) const;
};

// The program-wide invoice object, created on first use.
clsRechnung &objRechnung();

} // namespace stavenor
