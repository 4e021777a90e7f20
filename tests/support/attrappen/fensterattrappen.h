// Test doubles of the windows the program's libraries open through their
// form objects: a plain window titled like the real one, shown modally,
// which records what it was handed, runs FensterWährendOffen (what the window
// would do) and closes again; the invoice window as plain values; and the
// address account's showing. Every program that links the test support has
// both put in place before its first test (fensterattrappen.cpp), so that a
// library's own tests see what it opens.
#pragma once

#include "main/startup/kontofenster.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/zahlungsfenster.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// One showing of a double window: its title and the hand-over as text
// ("Name=Wert" entries in the order the window lists them).
struct FensterAufruf {
    QString Fenster; // the window's control name, "frmZahlungAdr"
    QString Titel;
    QStringList Werte;
};

// Every showing of any double window so far, in order.
QList<FensterAufruf> &FensterAufrufe();
// Runs while a double window is open, with its control name.
std::function<void(const QString &fenster)> &FensterWährendOffen();

// Shows the plain double window `name` titled `titel` modally and records
// the hand-over `werte`.
void AttrappenFensterZeigen(const QString &name, const QString &titel, const QStringList &werte);

// The invoice window's double. Its fields are plain values, which tests set
// as the open window would hold them; its showing ends with the window's
// unload (every value back to empty), so that a closed window reads empty.
// Laden loads the items of IDBelegung; the showing records "IDBelegung=…",
// "Ist_Angebot=True|False", "txtIDBelegung=…" and what the last Laden loaded
// since the last showing ("Laden=<id>,True|False"; "Laden=" when none), titled
// "Angebot" or "Rechnung".
class RechnungsfensterAttrappe : public frmRechnungPo {
public:
    // Runs of Laden and of MWSTFüllen, and the changes of txtRenummer the
    // window reacted to (made while NichtFüllen was False), since the start.
    int Geladen = 0;
    int MWSTFüllenAufrufe = 0;
    int RenummerNeuLaden = 0;

    // Unloads the window: every field, IDBelegung, Ist_Angebot and NichtFüllen
    // back to empty (the counters stay).
    bool Entladen() override;

    bool Laden() override;
    void ZeigenModal() override;
    void MWSTFüllen() override;

    QString txtRenummer() const override { return f_.txtRenummer; }
    void txtRenummerSetzen(const QString &text) override;
    QString txtReNummer_Eigen() const override { return f_.txtReNummer_Eigen; }
    void txtReNummer_EigenSetzen(const QString &text) override { f_.txtReNummer_Eigen = text; }
    QString txtDatumRechnung() const override { return f_.txtDatumRechnung; }
    void txtDatumRechnungSetzen(const QString &text) override { f_.txtDatumRechnung = text; }
    QString cboZahlart() const override { return f_.cboZahlart; }
    void cboZahlartSetzen(const QString &text) override { f_.cboZahlart = text; }
    QString cboGastNeu() const override { return f_.cboGastNeu; }
    void cboGastNeuSetzen(const QString &wert) override { f_.cboGastNeu = wert; }
    bool chAnzahlung() const override { return f_.chAnzahlung; }
    void chAnzahlungSetzen(bool an) override { f_.chAnzahlung = an; }
    int opBerechnung() const override { return f_.opBerechnung; }
    void opBerechnungSetzen(int index) override { f_.opBerechnung = index; }
    QString txtReText() const override { return f_.txtReText; }
    void txtReTextSetzen(const QString &text) override { f_.txtReText = text; }
    QString txtMWST() const override { return f_.txtMWST; }
    void txtMWSTSetzen(const QString &text) override { f_.txtMWST = text; }
    QString txtBrutto() const override { return f_.txtBrutto; }
    void txtBruttoSetzen(const QString &text) override { f_.txtBrutto = text; }
    QString txtNetto() const override { return f_.txtNetto; }
    void txtNettoSetzen(const QString &text) override { f_.txtNetto = text; }
    QString cboRabatt() const override { return f_.cboRabatt; }
    void cboRabattSetzen(const QString &text) override { f_.cboRabatt = text; }
    QString cboRabattText() const override { return f_.cboRabattText; }
    void cboRabattTextSetzen(const QString &text) override { f_.cboRabattText = text; }
    QString cboRabatt_betrag() const override { return f_.cboRabatt_betrag; }
    void cboRabatt_betragSetzen(const QString &text) override { f_.cboRabatt_betrag = text; }
    QString txtDatum() const override { return f_.txtDatum; }
    void txtDatumSetzen(const QString &text) override { f_.txtDatum = text; }
    QString txtIDBelegung() const override { return f_.txtIDBelegung; }
    void txtIDBelegungSetzen(const QString &text) override { f_.txtIDBelegung = text; }
    bool chFruestueckUnterdruecken() const override { return f_.chFruestueckUnterdruecken; }
    void chFruestueckUnterdrueckenSetzen(bool an) override { f_.chFruestueckUnterdruecken = an; }

private:
    struct Felder {
        QString txtRenummer, txtReNummer_Eigen, txtDatumRechnung, cboZahlart, cboGastNeu;
        bool chAnzahlung = false;
        int opBerechnung = 0;
        QString txtReText, txtMWST, txtBrutto, txtNetto, cboRabatt, cboRabattText, cboRabatt_betrag, txtDatum,
            txtIDBelegung;
        bool chFruestueckUnterdruecken = false;
    } f_;
    QString geladen_; // what the last Laden loaded since the last showing
};

// The invoice window's double (the window frmRechnungPo::Instanz() gives
// from the start of a test program and after TestRechnungsfensterEinsetzen).
RechnungsfensterAttrappe &TestRechnungsfenster();
// Puts the invoice window's double in place; returns the previous window.
frmRechnungPo *TestRechnungsfensterEinsetzen();
// Puts the address account's double showing in place: it records
// "frmZahlungAdr" titled "Kontoübersicht" with "IDBelegung=…" and
// "IDAdresse=…".
void TestKontofensterEinsetzen();

} // namespace stavenor
