// Parsing the text data files. The work is done on the bytes: the separators
// are ASCII in Windows-1252, so each field is decoded once it is cut out.
#include "platform/word/datasource.h"

#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace plat::word {

namespace {

class Parser {
public:
    explicit Parser(const QByteArray &bytes) : b_(bytes.constData()), n_(bytes.size()) {}

    bool atEnd() const { return pos_ >= n_; }

    // One record: its fields, the record end (CR LF or end of file) consumed.
    QStringList record()
    {
        QStringList fields;
        for (;;) {
            fields << field();
            if (pos_ >= n_)
                return fields;
            if (b_[pos_] == ';') {
                ++pos_;
                continue;
            }
            pos_ += 2; // CR LF, the only other way a field ends
            return fields;
        }
    }

private:
    bool recordEndAt(qsizetype i) const { return i + 1 < n_ && b_[i] == '\r' && b_[i + 1] == '\n'; }

    QString field()
    {
        if (pos_ < n_ && b_[pos_] == '"') {
            // Two double quotes stand for one; a quote before ";", a record
            // end or the end of the file ends the field; any other quote is
            // text, as older writers left it.
            QByteArray inhalt;
            for (qsizetype j = pos_ + 1; j < n_; ++j) {
                if (b_[j] != '"') {
                    inhalt += b_[j];
                    continue;
                }
                if (j + 1 == n_ || b_[j + 1] == ';' || recordEndAt(j + 1)) {
                    pos_ = j + 1;
                    return plat::fromWindows1252(inhalt);
                }
                inhalt += '"';
                if (b_[j + 1] == '"')
                    ++j;
            }
        }
        qsizetype k = pos_;
        while (k < n_ && b_[k] != ';' && !recordEndAt(k))
            ++k;
        const QString text = decode(pos_, k);
        pos_ = k;
        return text;
    }

    QString decode(qsizetype from, qsizetype to) const
    {
        return plat::fromWindows1252(QByteArray::fromRawData(b_ + from, to - from));
    }

    const char *b_;
    qsizetype n_;
    qsizetype pos_ = 0;
};

} // namespace

QString quotedDataFieldText(const QString &value)
{
    const QChar quote = QLatin1Char('"');
    QString doubled = value;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

QString dataFieldText(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('"')))
        return value;
    return quotedDataFieldText(value);
}

QString dataFieldTextOfQuoted(const QString &quoted)
{
    const QChar quote = QLatin1Char('"');
    if (quoted.size() >= 2 && quoted.front() == quote && quoted.back() == quote)
        return quotedDataFieldText(quoted.mid(1, quoted.size() - 2));
    return dataFieldText(quoted);
}

DataSource DataSource::read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw VbError(53, QStringLiteral("Die Datenquelle %1 wurde nicht gefunden.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > plat::maxTextFileSize)
        throw VbError(75, QStringLiteral("Die Datenquelle %1 kann nicht gelesen werden.").arg(path));
    return parse(file.readAll());
}

DataSource DataSource::parse(const QByteArray &bytes)
{
    DataSource source;
    Parser parser(bytes);
    if (parser.atEnd())
        return source;
    source.names_ = parser.record();
    for (int i = 0; i < source.names_.size(); ++i) {
        const QString key = source.names_[i].toCaseFolded();
        if (!source.columns_.contains(key))
            source.columns_.insert(key, i);
    }
    while (!parser.atEnd())
        source.records_.push_back(parser.record());
    return source;
}

int DataSource::column(const QString &name) const
{
    return columns_.value(name.toCaseFolded(), -1);
}

QString DataSource::value(int record, int column) const
{
    if (record < 0 || record >= int(records_.size()) || column < 0 || column >= names_.size())
        return QString();
    const QStringList &fields = records_[size_t(record)];
    return column < fields.size() ? fields[column] : QString();
}

} // namespace plat::word
