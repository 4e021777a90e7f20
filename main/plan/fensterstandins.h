// What stands in for the windows of later modules that the plan opens: the
// quick address search, the invoice window, the payment window, the address
// account, the reservation list and the article, season and holiday windows.
// Each holds the public properties and program-wide
// values the plan hands over; its modal showing opens a plain window titled
// like the real one, records what it was handed, runs WährendOffen (tests:
// what the window would do) and closes again. They are replaced when their
// modules are built.
#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// --- Program-wide hand-over values of the payment window ---------------------------
inline QString ZahlungIDListe;
inline QString ZahlungModus;
inline bool ZahlungMerker2 = false;
inline int ZahlungMerker1 = 0;

// One showing of a stand-in window: its title and the hand-over as text
// ("Name=Wert" entries in the order the window lists them).
struct FensterAufruf {
    QString Fenster; // the window's control name, "frmZahlung"
    QString Titel;
    QStringList Werte;
};

// Every showing of any stand-in window so far, in order.
QList<FensterAufruf> &FensterAufrufe();
// Runs while a stand-in window is open, with its control name.
std::function<void(const QString &fenster)> &FensterWährendOffen();

// Shows the plain stand-in window `name` titled `titel` modally and records
// the hand-over `werte`.
void StandinFensterZeigen(const QString &name, const QString &titel, const QStringList &werte);

// frmAdrSuchen: the quick address search. strSuchwort is emptied when it
// closes.
struct frmAdrSuchen {
    static frmAdrSuchen &Instanz();
    QString strSuchwort;
    void ZeigenModal();
};

// frmRechnungPo: the invoice window. Laden loads the items of IDBelegung as
// an invoice or, with Ist_Angebot, as an offer; the showing records what the
// last Laden loaded ("Laden=<id>,True|False"; "Laden=" when none since the
// last showing).
struct frmRechnungPo {
    static frmRechnungPo &Instanz();
    qint32 IDBelegung = 0;
    bool Ist_Angebot = false;
    QString txtIDBelegung;
    int Geladen = 0; // runs of Laden
    void Laden();
    void ZeigenModal();

private:
    QString geladen_; // what the last Laden loaded since the last showing
};

// frmZahlung: the payment window (ZahlungIDListe, ZahlungModus,
// ZahlungMerker1/2 program-wide).
struct frmZahlung {
    static frmZahlung &Instanz();
    qint32 IDBelegungbeiTeilzahlung = 0;
    void ZeigenModal();
};

// frmZahlungAdr: the account of one address.
struct frmZahlungAdr {
    static frmZahlungAdr &Instanz();
    qint32 IDBelegung = 0;
    qint32 IDAdresse = 0;
    void ZeigenModal();
};

// frmSuchen: the reservation list; AbreisedatumMerken opens it on the
// departures of that day. Its unload redraws the loaded plan window's period
// (subZeigeDatum(AnzeigeStart, AnzahlTage), through its refresh button).
struct frmSuchen {
    static frmSuchen &Instanz();
    QString AbreisedatumMerken;
    void ZeigenModal();
};

// frmArtikel, frmSaison, frmFeiertag: nothing is handed over.
void frmArtikelZeigen();
void frmSaisonZeigen();
void frmFeiertagZeigen();

} // namespace stavenor
