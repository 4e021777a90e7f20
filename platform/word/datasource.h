// A merge data source: one of the system's text data files (angeb.doc,
// Best.doc, Rechn.doc, ReDetail.doc, ReDetail.rtf, allgdat.doc …), whatever
// its extension.
//
// The format, as the system's writers produce it:
// - Windows-1252 text; every record ends with CR LF;
// - the first record holds the field names; a name between double quotes
//   loses its quotes;
// - ";" separates the fields of a record;
// - a field counts as quoted only when it starts with a double quote; it then
//   ends at the first double quote that is followed by ";", by CR LF or by
//   the end of the file, so a double quote inside it (the writers do not
//   double them) stays text, and it may hold ";" and line breaks (CR LF or a
//   lone LF). A quote that never finds such an end is no quote: the field is
//   read as unquoted, quote included;
// - a record of separators only (or an empty line) is an empty record and is
//   kept; a record with fewer fields than names has empty values for the
//   missing ones, fields beyond the names are ignored.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace plat::word {

// A value as a writer puts it into a data file so that it stays one field:
// in double quotes when it holds ";", CR or LF, else unchanged. A double
// quote inside is not doubled (the format has no escape); a quoted value
// holding a double quote followed by ";" or a line break cannot be read back
// as one field.
QString dataFieldText(const QString &value);

class DataSource {
public:
    // No field names and no records.
    DataSource() = default;

    // Reads the data file at `path`.
    // Throws VbError 53 ("Die Datenquelle … wurde nicht gefunden.") when the
    // file does not exist and 75 when it cannot be read.
    static DataSource read(const QString &path);

    // Parses the bytes of a data file (Windows-1252). Never throws; empty
    // bytes give a source without names and records.
    static DataSource parse(const QByteArray &bytes);

    // The field names of the first line, quotes removed.
    const QStringList &fieldNames() const { return names_; }

    // The number of records after the field names.
    int recordCount() const { return int(records_.size()); }

    // The column of a field name, compared without regard to case (the first
    // of equal names); -1 when there is none.
    int column(const QString &name) const;

    // The value of record `record` (0 = the first after the field names) in
    // `column`; empty when the record is shorter or either index is out of
    // range.
    QString value(int record, int column) const;

private:
    QStringList names_;
    QHash<QString, int> columns_; // case-folded name -> column
    std::vector<QStringList> records_;
};

} // namespace plat::word
