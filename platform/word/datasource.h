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
//   the end of the file; two double quotes inside it stand for one, and a
//   single one that ends nothing stays text (as older files hold them). It
//   may hold ";" and line breaks (CR LF or a lone LF). A quote that never
//   finds such an end is no quote: the field is read as unquoted, quote
//   included;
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

// A value as a writer puts it into a data file so that it is read back
// exactly: in double quotes, each double quote inside doubled, when it holds
// ";", CR, LF or a double quote; else unchanged.
QString dataFieldText(const QString &value);

// The same value always in double quotes, each double quote inside doubled:
// for the fields a file always quotes.
QString quotedDataFieldText(const QString &value);

// A value its source has already put into double quotes: those come off and
// the text between is written by quotedDataFieldText. A value without them is
// written by dataFieldText.
QString dataFieldTextOfQuoted(const QString &quoted);

class DataSource {
public:
    // No field names and no records.
    DataSource() = default;

    // Reads the data file at `path`.
    // Throws VbError 53 ("Die Datenquelle … wurde nicht gefunden.") when the
    // file does not exist and 75 when it cannot be read or is larger than
    // plat::maxTextFileSize.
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
