// What the address list does to the addresses marked in its "Auswahl"
// column, and the passes of its menu "&Extras": one salutation, country,
// classification, status, rating or category given to all marked addresses
// at once, the deletion of the marked addresses that nothing refers to, and
// the data-preparation passes over the whole database.
//
// Each operation asks its questions first and then writes in one write
// transaction of the front end, which locks every linked file at once: the
// other workstations read the old state until the commit and the new one
// after it, and their writes wait meanwhile. A failure rolls everything
// back, is shown as the menu entry's error trap shows it, and leaves the list
// as it was. The messages with the counts come after the commit.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

namespace vovizu {

class frmSuchen;

// One member of the bulk assignment: its menu entry, the window that picks
// the value, the program-wide picked value, the picked entry's table with
// key and text field, the written field of Address (nullptr for the category
// member, which inserts links), the title of the notice for missing marks
// (nullptr: none of its own), whether the list is queried again also without
// a typed filter, and the three texts.
struct Zuordnungsart {
    const char *menü;
    const char *fenster;
    qint32 *gewählt;
    const char *tabelle;
    const char *schlüssel;
    const char *textfeld;
    const char *feld;
    const char *markenTitel;
    bool immerAusführen;
    const char *markenHinweis;
    const char *eintragHinweis;
    const char *frage;
};

// The texts of the ID cells (column 26) of the marked address rows, from
// row 2 down.
QStringList MarkierteIDZellen(const frmSuchen &f);

// The six members: salutation, rating, classification, status, country and
// category, in this order.
const std::array<Zuordnungsart, 6> &Zuordnungsarten();
// The member of a menu entry ("mnuStatusÄndern" …), nullptr for another name.
const Zuordnungsart *ZuordnungsartVon(const QString &menü);

// The bulk assignment of `art`: the notice when nothing is marked, the
// picker shown modally, the picked entry's text, the question, then in one
// transaction the picked value written to every marked address (500 to a
// statement) or a link inserted for every marked address not linked yet;
// the count message and the new query follow the commit. The count is one
// per marked address for a field (also for an address deleted meanwhile),
// one per inserted link for the category.
void MarkierteZuordnen(frmSuchen &f, const Zuordnungsart &art);
// Its transaction: the picked value `gewählt` of `art` written for the
// addresses `ids`; the count, or -1 when the entry is gone (nothing is
// written then). Throws the engine's errors (nothing is written then).
int ZuordnungSchreiben(plat::db::Database db, const Zuordnungsart &art, qint32 gewählt, const QList<qint32> &ids);

// "Gewählte Adressen &löschen": the notice or the question, then
// AdressenLöschen, the list queried again.
void MarkierteLöschen(frmSuchen &f);
// In one transaction: the marked addresses that nothing refers to deleted,
// then the category links, selection entries and contact persons without
// address; afterwards the messages with the kept and deleted counts. Throws
// the engine's errors (nothing is deleted then).
void AdressenLöschen(frmSuchen &f);

// The passes of "&Extras": the salutation texts into the salutation list
// ("&Anreden aktualisieren"), the country texts to country keys ("Länder
// aktualisieren"), the usage marks to category links ("&Kategorien
// übernehmen", after its question); each ends with "Vorgang abgeschlossen.".
void AnredenAktualisieren(frmSuchen &f);
void LänderAktualisierenBefehl(frmSuchen &f);
void KategorienÜbernehmen(frmSuchen &f);
// "Kategorien &einrichten": the categories window, modally.
void KategorienEinrichten(frmSuchen &f);

// Connects the list window's menu entries of these operations and of the
// duplicate merge.
void MassenbefehleVerbinden(frmSuchen &f);

// Runs inside the transaction of an operation (tests: what another
// workstation does meanwhile, or a failure thrown there): "zuordnen" after the
// statement that wrote each marked address, "löschen" between the in-use test and
// the deletion of each address that is deleted, "zusammenlegen" after the ten
// moves of each merged address, before its deletion; with the address's ID.
std::function<void(const QString &schritt, qint32 id)> &ListenTransaktionHaken();

// The hook for `schritt`, when one is set.
void HakenAufrufen(const QString &schritt, qint32 id);

} // namespace vovizu
