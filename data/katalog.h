// The data model as data: every table of the database files with its fields
// (name, type, size, zero-length rule, default), its indexes and the file it
// lives in. This is the one table-to-file assignment of the system; the schema
// steps take the form of every field they add from here, the shipped files are
// built from it, and the "table -> file" look-up of the links is answered from
// it (dateirollen.h).
//
// The data files exist in two forms: the live files (the shared-data file
// Zentral.mdb and the source-data file Stavenor.mdb) and the sample file
// Beispiel.mdb, which holds the tables of both in a form of its own (a few
// fields and indexes exist in only one of the two). For each item the
// catalogue says in which form it exists and in which form the files as
// shipped (before any schema step ran) already carry it.
#pragma once

#include "platform/db/types.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace data {

// The database files whose tables the catalogue describes.
enum class Datei {
    Zentral,    // shared-data file (live form)
    Quelldaten, // source-data file (live form)
    Beispiel,   // sample file: the tables of both data files in the sample form
    Feiertag,   // holiday and postcode source, shipped data, opened without password
};

// Where a table lives.
enum class Ablage {
    Zentral,     // shared-data file, linked into the front end; also in the sample file
    Quelldaten,  // source-data file, linked into the front end; also in the sample file
    NurBeispiel, // the sample file only (per-workstation data)
    Feiertag,    // the holiday and postcode source only
};

// The forms of the data files, as bits: an item may exist in either or both.
enum Form : unsigned {
    KeineForm = 0,
    LiveForm = 1,     // Zentral.mdb / Stavenor.mdb
    BeispielForm = 2, // Beispiel.mdb
    BeideFormen = 3,
};

// The form a file has (Feiertag has neither: its tables carry all their items).
unsigned formVon(Datei datei);

struct KatalogFeld {
    plat::db::FieldDef ziel;  // the field as the current schema has it
    plat::db::FieldDef basis; // the field as the shipped files carry it before
                              // the steps ran (an older type or size, no default
                              // that a step sets); same as ziel otherwise
    unsigned formen = BeideFormen; // forms in which the field exists
    unsigned basisIn = KeineForm;  // forms whose shipped files already carry it
};

struct KatalogIndex {
    plat::db::IndexDef def;
    unsigned formen = BeideFormen;
    unsigned basisIn = KeineForm;
};

struct KatalogTabelle {
    QString name;
    Ablage ablage = Ablage::Zentral;
    QList<KatalogFeld> felder;   // in creation order of the live form
    QList<KatalogIndex> indizes;

    // Whether the table belongs in that file at all.
    bool liegtIn(Datei datei) const;
};

// Every table of the data model, in a fixed order. A table name may occur
// twice only with different files (tbFeiertage of the source-data file and
// of the holiday and postcode source).
const QList<KatalogTabelle> &katalog();

// The table of that name (compared without regard to case) that belongs in
// `datei`; nullptr when the catalogue has none there.
const KatalogTabelle *katalogTabelle(Datei datei, const QString &name);

// The field of a table in the form of `datei` (names compared without regard
// to case); nullptr when the catalogue has no such field in that file.
const KatalogFeld *katalogFeld(Datei datei, const QString &tabelle, const QString &feld);

// The characters a text field holds (its size), the limit of a box that is
// saved into it: the table of that name in any file (names compared without
// regard to case); 0 when the field is no text field or is not catalogued.
int Textlänge(const QString &tabelle, const QString &feld);

// The index of a table in the form of `datei`; nullptr when there is none.
const KatalogIndex *katalogIndex(Datei datei, const QString &tabelle, const QString &index);

// The current schema of a file: its tables with the fields and indexes they
// have in that file's form once every schema step ran (connect texts empty).
QList<plat::db::TableDef> sollSchema(Datei datei);

// What the shipped file carries before any schema step ran: the base tables
// and what the main program adds at start, in their old form, no step-made
// field, table or index.
QList<plat::db::TableDef> basisSchema(Datei datei);

// The tables that the front end Lokal.mdb carries as links when shipped: the
// tables of the two data files that no schema step creates (the steps link
// the tables they create themselves).
QStringList ausgelieferteVerknuepfungen();

// All tables of the two data files, which the front end links once every
// step ran.
QStringList verknuepfteTabellen();

} // namespace data
