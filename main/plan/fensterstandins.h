// What stands in for the windows of later modules that the plan opens: the
// quick address search, the payment window, the address
// account, the reservation list, the article window and the settings
// dialog. Each holds the public properties and program-wide
// values the plan hands over; its modal showing opens a plain window titled
// like the real one, records what it was handed, runs WährendOffen (tests:
// what the window would do) and closes again. They are replaced when their
// modules are built. Their helpers and the invoice window's stand-in live
// below the plan (main/startup/fensterstandins.h).
#pragma once

#include "main/startup/fensterstandins.h"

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

// The settings dialog's result: 1 cancelled, 2 number of days changed, else 0.
inline int EinstellungenStatus = 0;

// frmAdrSuchen: the quick address search. strSuchwort is emptied when it
// closes.
struct frmAdrSuchen {
    static frmAdrSuchen &Instanz();
    QString strSuchwort;
    void ZeigenModal();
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

// frmArtikel: nothing is handed over.
void frmArtikelZeigen();

// frmParameter: the settings dialog on the page EinstellungenSeite; it sets
// EinstellungenStatus (tests set it in FensterWährendOffen).
void frmParameterZeigen();

} // namespace stavenor
