// Windows-1252 text files with CR LF line ends.
#include "platform/core/textfile.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <system_error>

namespace plat {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the bytes left undefined.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeChar(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (size_t i = 0; i < High.size(); ++i) {
        const char32_t mapped = High[i] ? High[i] : char32_t(0x80 + i);
        if (mapped == cp)
            return char(0x80 + i);
    }
    return '?';
}

// Why opening failed, in VB's terms: a missing folder, a missing file, or
// any other refusal.
[[noreturn]] void throwOpenError(const QString &path, bool mustExist)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw VbError(err::PathNotFound);
    if (mustExist && !info.exists())
        throw VbError(err::FileNotFound);
    throw VbError(err::PathFileAccess);
}

} // namespace

QByteArray toWindows1252(const QString &text)
{
    // One byte per character at most: written in place, cut to size at the end.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *ziel = out.data();
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = p[i];
        if (cp < 0x80) {
            *ziel++ = char(cp);
            continue;
        }
        if (QChar::isHighSurrogate(cp) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            cp = QChar::surrogateToUcs4(char16_t(cp), p[i + 1]);
            ++i;
        }
        *ziel++ = encodeChar(cp);
    }
    out.truncate(ziel - out.constData());
    return out;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && High[u - 0x80])
            out += QChar(High[u - 0x80]);
        else
            out += QChar(u);
    }
    return out;
}

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || QFileInfo(path).isDir())
        throw VbError(err::PathFileAccess);
    if (!file.open(QIODevice::ReadOnly))
        throwOpenError(path, true);
    if (file.size() > maxTextFileSize)
        throw VbError(err::PathFileAccess);
    return fromWindows1252(file.readAll());
}

TextFile::TextFile(const QString &path, Mode mode) : mode_(mode), file_(path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        throw VbError(err::PathFileAccess);
    QIODevice::OpenMode how = QIODevice::ReadOnly;
    if (mode == Mode::Output)
        how = QIODevice::WriteOnly | QIODevice::Truncate;
    else if (mode == Mode::Append)
        how = QIODevice::WriteOnly | QIODevice::Append;
    if (!file_.open(how))
        throwOpenError(path, mode == Mode::Input);
    if (mode == Mode::Input && file_.size() > maxTextFileSize) {
        file_.close();
        throw VbError(err::PathFileAccess);
    }
    if (mode == Mode::Input) {
        content_ = file_.readAll();
        file_.close();
    }
    open_ = true;
}

TextFile::~TextFile()
{
    if (open_ && mode_ != Mode::Input)
        file_.close();
}

void TextFile::write(const QByteArray &bytes)
{
    if (!open_ || mode_ == Mode::Input)
        throw VbError(err::BadFileNameOrNumber);
    if (file_.write(bytes) != bytes.size())
        throw VbError(err::PathFileAccess);
}

void TextFile::printLine(const QString &text)
{
    write(toWindows1252(text) + "\r\n");
}

void TextFile::print(const QString &text)
{
    write(toWindows1252(text));
}

QString TextFile::lineInput()
{
    if (!open_ || mode_ != Mode::Input)
        throw VbError(err::BadFileNameOrNumber);
    if (pos_ >= content_.size())
        throw VbError(err::InputPastEndOfFile);
    qsizetype end = pos_;
    while (end < content_.size() && content_.at(end) != '\r' && content_.at(end) != '\n')
        ++end;
    const QByteArray line = content_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < content_.size() && content_.at(pos_) == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_.at(pos_) == '\n')
            ++pos_;
    } else if (pos_ < content_.size()) {
        ++pos_; // a lone LF
    }
    return fromWindows1252(line);
}

bool TextFile::atEnd() const
{
    return !open_ || mode_ != Mode::Input || pos_ >= content_.size();
}

void TextFile::close()
{
    if (!open_)
        return;
    open_ = false;
    if (mode_ == Mode::Input)
        return;
    const bool flushed = file_.flush();
    file_.close();
    if (!flushed)
        throw VbError(err::PathFileAccess);
}

void replaceTextFile(const QString &path, const QString &text)
{
    files::replaceFile(path, toWindows1252(text));
}

} // namespace plat
