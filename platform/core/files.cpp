// File and folder functions with Windows' name rules. The file system itself
// is case-sensitive; every name is looked up exactly first and then among its
// folder's entries without regard to case, so that the cost of the rule falls
// only on names spelled differently from the file.
#include "platform/core/files.h"

#include "platform/core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::files {

namespace {

constexpr QLatin1Char slash('/');

bool lessByName(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Every entry of a folder except "." and "..", hidden ones included (Windows
// has no dot rule).
QStringList folderEntries(const QString &folder)
{
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A name in the one form names are compared in: composed Unicode, so that an
// "ä" written as one character and an "ä" stored as "a" with a combining
// diaeresis (as some systems write file names) are the same letter.
QString composed(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C);
}

bool globMatch(const QString &pattern, const QString &name)
{
    const QString p = composed(pattern).toCaseFolded();
    const QString n = composed(name).toCaseFolded();
    qsizetype pi = 0, ni = 0, star = -1, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == QLatin1Char('?') || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == QLatin1Char('*')) {
            star = pi++;
            mark = ni;
        } else if (star >= 0) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == QLatin1Char('*'))
        ++pi;
    return pi == p.size();
}

bool endsWithDoc(const QString &name)
{
    return name.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive);
}

// The entry of `folder` named `name` without regard to case; "" when none.
// Of several that differ only in case the exact spelling wins, else the first
// in name order, so that the choice does not depend on the directory order.
QString findEntry(const QString &folder, const QString &name)
{
    QStringList hits;
    const QString wanted = composed(name);
    for (const QString &e : folderEntries(folder)) {
        if (e == name)
            return e;
        if (QString::compare(composed(e), wanted, Qt::CaseInsensitive) == 0)
            hits << e;
    }
    if (hits.isEmpty())
        return QString();
    std::sort(hits.begin(), hits.end(), lessByName);
    return hits.first();
}

QString append(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(slash) ? folder + name : folder + slash + name;
}

QString resolvePath(const QString &path, bool docToDocx)
{
    const QString p = normalizePath(path);
    if (p.isEmpty())
        return p;
    const QStringList parts = p.split(slash, Qt::SkipEmptyParts);
    QString current = p.startsWith(slash) ? QString(slash) : QString();
    bool lost = false; // a component found nothing: the rest cannot exist
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString exact = append(current, part);
        if (lost || part == QLatin1String(".") || part == QLatin1String("..")
            || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found = findEntry(current, part);
        if (found.isEmpty() && docToDocx && i == parts.size() - 1 && endsWithDoc(part))
            found = findEntry(current, part + QLatin1Char('x'));
        if (found.isEmpty())
            lost = true;
        current = append(current, found.isEmpty() ? part : found);
    }
    if (p.endsWith(slash) && !current.endsWith(slash))
        current += slash;
    return current;
}

// Splits a normalized path into its folder (resolved) and last component.
void splitPattern(const QString &path, QString &folder, QString &last)
{
    const QString p = normalizePath(path);
    const qsizetype cut = p.lastIndexOf(slash);
    if (cut < 0) {
        folder = QString();
        last = p;
    } else {
        folder = resolvePath(cut == 0 ? QString(slash) : p.left(cut), false);
        last = p.mid(cut + 1);
    }
}

bool kindMatches(const QFileInfo &info, Entries which)
{
    switch (which) {
    case Entries::Files:
        return info.isFile();
    case Entries::Folders:
        return info.isDir();
    case Entries::FilesAndFolders:
        return info.exists();
    }
    return false;
}

// The full paths of the entries that a path or pattern names.
QStringList matchingPaths(const QString &path, Entries which)
{
    QString folder, last;
    splitPattern(path, folder, last);
    QStringList out;
    if (last.isEmpty()) {
        // A folder path with a separator at the end: everything in it.
        last = QStringLiteral("*");
    }
    if (!hasWildcards(last)) {
        const QString r = resolvePath(append(folder, last), true);
        if (kindMatches(QFileInfo(r), which))
            out << r;
        return out;
    }
    QStringList names;
    for (const QString &e : folderEntries(folder))
        if (matchesPattern(last, e))
            names << e;
    std::sort(names.begin(), names.end(), lessByName);
    for (const QString &n : names) {
        const QString full = append(folder, n);
        if (kindMatches(QFileInfo(full), which))
            out << full;
    }
    return out;
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 1 && endsWithSeparator(path))
        path.chop(1);
    return path;
}

QString normalizePath(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (QChar c : path) {
        if (c == QLatin1Char('\\'))
            c = slash;
        if (c == slash && out.endsWith(slash))
            continue;
        out += c;
    }
    return out;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return normalizePath(name);
    QString n = normalizePath(name);
    while (n.startsWith(slash))
        n.remove(0, 1);
    return append(normalizePath(folder), n);
}

bool hasWildcards(const QString &pattern)
{
    return pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
}

bool matchesPattern(const QString &pattern, const QString &name)
{
    if (globMatch(pattern, name))
        return true;
    // "X.*" also matches "X" (and "*.*" every name), as on Windows.
    if (pattern.endsWith(QLatin1String(".*")) && globMatch(pattern.chopped(2), name))
        return true;
    return endsWithDoc(pattern) && name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)
        && globMatch(pattern, name.chopped(1));
}

QString resolve(const QString &path)
{
    return resolvePath(path, true);
}

QString resolveForWrite(const QString &path)
{
    return resolvePath(path, false);
}

bool exists(const QString &path)
{
    if (normalizePath(path).isEmpty())
        return false;
    return !matchingPaths(path, Entries::FilesAndFolders).isEmpty();
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(resolveForWrite(path)).isDir();
}

QStringList list(const QString &pattern, Entries which)
{
    QStringList names;
    if (normalizePath(pattern).isEmpty())
        return names;
    for (const QString &p : matchingPaths(pattern, which))
        names << QFileInfo(p).fileName();
    return names;
}

QString createTemporaryFile(const QString &path, const QString &tag)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return QString();
    const QString stem = info.absoluteFilePath() + QLatin1Char('.') + tag;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            stem + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // O_EXCL: the name is taken only when no entry holds it, links included.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

namespace {

// Copies the bytes of `from` into the existing file `to`, which it
// truncates; 0 when done, else the errno of the failure (the library's copy
// reports a full disk as an input/output error).
int copyContent(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        return e;
    }
    int error = 0;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n && !error;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                error = errno;
            else if (w > 0)
                done += w;
        }
        if (error)
            break;
    }
    if (!error && ::fsync(out) != 0)
        error = errno;
    ::close(in);
    if (::close(out) != 0 && !error)
        error = errno;
    return error;
}

// The copy behind copyFile and copyFileOrThrow: 0 when done, else the VB
// number of the cause.
int copyWithCause(const QString &source, const QString &target, bool failIfExists)
{
    const QString from = resolve(source);
    const QString to = resolveForWrite(target);
    if (!QFileInfo(from).isFile())
        return err::FileNotFound;
    if (QFileInfo(to).isDir())
        return err::PathFileAccess;
    if (failIfExists && QFileInfo::exists(to))
        return err::FileAlreadyExists;
    // The copy is made complete under a name of its own beside the target and
    // then takes the target's place, so that an interrupted copy never leaves
    // a truncated file under the target's name.
    const QString folder = QFileInfo(to).absolutePath();
    if (!QFileInfo(folder).isDir())
        return err::PathNotFound;
    const QString temporary = createTemporaryFile(to, QStringLiteral("kopie"));
    if (temporary.isEmpty())
        return errno == ENOSPC || errno == EDQUOT ? err::DiskFullFile
            : errno == EACCES || errno == EPERM   ? err::PermissionDenied
                                                  : err::PathFileAccess;
    if (const int e = copyContent(from, temporary)) {
        QFile::remove(temporary);
        return e == ENOSPC || e == EDQUOT ? err::DiskFullFile
            : e == EACCES || e == EPERM   ? err::PermissionDenied
                                          : err::PathFileAccess;
    }
    // The copy takes the source's mode; it gets the program's own.
    applyCreationMode(temporary);
    if (failIfExists) {
        // A hard link takes the name only when no file holds it.
        const bool taken = ::link(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) == 0;
        const int e = errno;
        QFile::remove(temporary);
        return taken ? 0 : e == EEXIST ? err::FileAlreadyExists : err::PathFileAccess;
    }
    if (const std::error_code r = renameOver(temporary, to)) {
        QFile::remove(temporary);
        return r.value() == EACCES || r.value() == EPERM ? err::PermissionDenied : err::PathFileAccess;
    }
    return 0;
}

bool hexTail(const QString &name, qsizetype from)
{
    if (name.size() - from != 8)
        return false;
    for (qsizetype i = from; i < name.size(); ++i) {
        const QChar c = name[i];
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

} // namespace

bool copyFile(const QString &source, const QString &target, bool failIfExists)
{
    return copyWithCause(source, target, failIfExists) == 0;
}

void copyFileOrThrow(const QString &source, const QString &target, bool failIfExists)
{
    if (const int cause = copyWithCause(source, target, failIfExists))
        throw VbError(cause);
}

bool isCopyLeftover(const QString &name)
{
    QString n = name;
    if (n.endsWith(QLatin1String("-journal")))
        n.chop(8);
    for (const QLatin1String tag : {QLatin1String(".kopie"), QLatin1String(".vel-copy"), QLatin1String(".neu")}) {
        const qsizetype at = n.lastIndexOf(tag);
        if (at > 0 && hexTail(n, at + tag.size()))
            return true;
    }
    return false;
}

ReplacingFile::ReplacingFile(const QString &path) : path_(path), temporary_(createTemporaryFile(path, QStringLiteral("neu")))
{
    if (temporary_.isEmpty())
        throw VbError(QFileInfo(QFileInfo(path).absolutePath()).isDir() ? err::PathFileAccess : err::PathNotFound);
    file_.setFileName(temporary_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QFile::remove(temporary_);
        throw VbError(err::PathFileAccess);
    }
}

ReplacingFile::~ReplacingFile()
{
    if (!temporary_.isEmpty()) {
        file_.close();
        QFile::remove(temporary_);
    }
}

void ReplacingFile::write(const QByteArray &bytes)
{
    if (temporary_.isEmpty() || file_.write(bytes) != bytes.size())
        throw VbError(err::PathFileAccess);
}

void ReplacingFile::commit()
{
    if (temporary_.isEmpty())
        throw VbError(err::PathFileAccess);
    const bool written = file_.flush();
    file_.close();
    if (!written || file_.error() != QFileDevice::NoError)
        throw VbError(err::PathFileAccess);
    if (const std::error_code fehler = renameOver(temporary_, path_))
        throw VbError(fehler == std::errc::permission_denied ? err::PermissionDenied : err::PathFileAccess);
    temporary_.clear();
}

void replaceFile(const QString &path, const QByteArray &bytes)
{
    ReplacingFile file(path);
    file.write(bytes);
    file.commit();
}

std::error_code renameOver(const QString &from, const QString &to)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return ec;
}

void kill(const QString &pattern)
{
    const QStringList victims = normalizePath(pattern).isEmpty()
        ? QStringList() : matchingPaths(pattern, Entries::Files);
    if (victims.isEmpty())
        throw VbError(err::FileNotFound);
    for (const QString &v : victims)
        if (!QFile::remove(v))
            throw VbError(err::PathFileAccess);
}

void mkDir(const QString &path)
{
    QString p = resolveForWrite(path);
    while (p.size() > 1 && p.endsWith(slash))
        p.chop(1);
    const QFileInfo info(p);
    if (p.isEmpty() || info.exists())
        throw VbError(err::PathFileAccess);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw VbError(err::PathNotFound);
    if (!QDir().mkdir(p))
        throw VbError(err::PathFileAccess);
}

void rmDir(const QString &path)
{
    const QString p = resolveForWrite(path);
    if (p.isEmpty() || !QFileInfo(p).isDir())
        throw VbError(err::PathNotFound);
    if (!QDir().rmdir(p))
        throw VbError(err::PathFileAccess);
}

void restrictCreationModes()
{
    ::umask(007);
}

void applyCreationMode(const QString &path)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

} // namespace plat::files
