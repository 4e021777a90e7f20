// The six lookup lists of the addresses (classifications, ratings, status
// values, salutations, countries, credit-card types) as their maintenance
// windows see them: what each window shows and says, and the reading,
// writing and deleting of one list's entries, without a window. Every value
// of a statement is bound; table and column names are the descriptions'
// literals.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace vovizu {

// A column that names an entry of a list by its key and so keeps it in use.
struct Eintragsverweis {
    QString Tabelle;
    QString Feld;
};

// One lookup list and its window.
struct Nachschlagliste {
    QString Fenster;    // "frmKlasse": the window's object name
    QString Tabelle;    // "tbKlasse"
    QString Schlüssel;  // "IDKlasse", assigned by the database
    QString TextFeld;   // "Klasse", the entry's name (txtName)
    QString ZweitFeld;  // "KlasseBemerkung" (txtBemerkung); "" for none
    QString Caption;
    QString Überschrift;   // the heading label above the grid
    QString NameLabel;     // the labels of txtName and txtBemerkung
    QString ZweitLabel;
    QString NeuCaption;    // CmdNeueDaten
    QString Kopf1, Kopf2;  // the heading buttons over columns 1 and 2
    int Breite1 = 0, Breite2 = 0; // widths of columns 1 and 2 in twips
    QString Gitter;        // "ctrflexKlasse"
    QString LeerText;      // the message for an empty txtName when writing back
    QString LeerTextNeu;   // … when inserting
    QString LeerZweit;     // the message for an empty required second field; "" when it may be empty
    QString InGebrauch;    // the message for an entry in use
    qint32 *Zuordnen = nullptr; // the picked value; nullptr for none
    QString Daten;         // the data control of the address window that the list feeds
    QList<Eintragsverweis> Verweise;
    // A test of its own that the entry (key, text) is in use, in place of
    // the references; nullptr for none.
    bool (*Verwendet)(plat::db::Database db, const QVariant &id, const QString &text) = nullptr;
    QString SchliessenCaption; // "" for the close icon
    // The grid keeps its heading row alone when the list is empty.
    bool NurKopfzeile = false;
    // The address window's boxes are refreshed also when closing is cancelled.
    bool AuffrischenNachAbbruch = false;
    // A failure while loading an entry is shown by the load, and the
    // operation that asked for the entry goes on.
    bool LadefehlerMelden = false;
    // A failure while writing an entry back is shown by the write-back, and
    // the save goes on.
    bool SchreibfehlerMelden = false;
    // Leaving txtName of a new entry proposes the next country key.
    bool SchlüsselVorschlagen = false;
    // The window has the salutation clean-up button.
    bool Bereinigung = false;
    // The question on closing shows no title.
    bool SchliessfrageOhneTitel = false;
    // The load ends with the normal pointer (the list opens it under its
    // hourglass).
    bool LadenZeigerNormal = false;
};

// The six lists in the order of the address window's menu's windows, and one
// by its window's name (nullptr for another name).
const QList<Nachschlagliste> &Nachschlaglisten();
const Nachschlagliste *NachschlaglisteVon(const QString &fenster);

// One entry; an empty field as "".
struct Listeneintrag {
    qint32 ID = 0;
    QString Text;
    QString Zweit;
};

// Every entry, ordered by the text ("1") or by the second field as text
// ("2"); equal ones by their key.
QList<Listeneintrag> EinträgeLesen(plat::db::Database db, const Nachschlagliste &l, const QString &sortcode);
// The entry with that key, nothing when there is none.
std::optional<Listeneintrag> EintragLesen(plat::db::Database db, const Nachschlagliste &l, qint32 id);
// Writes text and second field into the entry `id`; false when it no longer
// exists. Throws the engine's errors (3163 for a text longer than its field;
// nothing is stored then).
bool EintragSchreiben(plat::db::Database db, const Nachschlagliste &l, qint32 id, const QString &text,
                      const QString &zweit);
// Adds an entry and returns the key the database gave it. Throws as above.
qint32 EintragEinfügen(plat::db::Database db, const Nachschlagliste &l, const QString &text, const QString &zweit);
// Whether a reference of the list still names the entry `id`.
bool EintragVerwendet(plat::db::Database db, const Nachschlagliste &l, qint32 id);
// Tests and deletes in one write transaction, so that no workstation can
// store a reference in between: deletes the entry and returns true when it
// is not in use, else deletes nothing and returns false. Throws the
// engine's errors; nothing is deleted then.
bool EintragLöschenWennFrei(plat::db::Database db, const Nachschlagliste &l, qint32 id);

// The salutation clean-up, in one write transaction: the old salutation
// texts of the addresses become entries and links (the address data
// preparation), then every run of entries with exactly the same text, case
// included, is merged into its entry with the lowest key: the addresses and
// contact persons of the others move to it and the others are deleted.
// Texts that differ only in case stay apart. Throws the engine's errors;
// nothing is changed then.
void AnredenBereinigen(plat::db::Database db);

} // namespace vovizu
