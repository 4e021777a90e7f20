// The shared invoice object clsRechnung (one instance, objRechnung()): the
// header of the document loaded last, the numbering, offer booking-type and
// payment-term settings the settings loader fills, and the services on
// documents. It is declared here, where the settings loader reaches it; the
// invoicing core (main/invoicing) defines its document services. The
// block-booking list is defined in rechnungsobjekt.cpp. The payment state and
// the invoice-number look-up still stand in until the invoicing core provides
// them: their results come from settable functions (tests set them).
#pragma once

// AktuellerMwStSatz, read beside the invoice object.
#include "common/clsmwst.h"
#include "platform/core/vbdate.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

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

    // With IDPosten 0: the reservation's own ID as text when it belongs to no
    // block booking, otherwise the IDs of all reservations of its block
    // booking (tbBlockbuchung; of several, its newest assignment's) joined
    // with commas in ID order. Reads Hauptdatenbank; throws its errors.
    QString AlleBelegungenAufListen(qint32 IDBelegung, qint32 IDPosten);

    // True while the reservation or its addresses still have unbilled items,
    // unbilled reservations or unpaid invoices. Stand-in: asks
    // NochNichtBezahltErgebnis (false when it is empty).
    bool NochNichtBezahlt(qint32 IDBel);

    // The reservation billed on the invoice with running number lnZaehler,
    // 0 when none. Stand-in: asks IDBelegungErgebnis (0 when it is empty).
    qint32 IDBelegungFindenVOnReZaehler(qint32 lnZaehler);

    std::function<bool(qint32)> NochNichtBezahltErgebnis;
    std::function<qint32(qint32)> IDBelegungErgebnis;
    // The IDs NochNichtBezahlt was asked about, in order.
    QList<qint32> NochNichtBezahltGefragt;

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
};

// The program-wide invoice object, created on first use.
clsRechnung &objRechnung();

} // namespace stavenor
