// File and folder functions of the programs, with Windows' rules on a file
// system that has other ones: names are found without regard to case within
// their folder, and umlauts alike whether a name stores them composed or
// as a letter with a combining mark, "\" separates folders like "/", "*" and "?" are wildcards of
// the last path component, "*.*" also matches names without a dot, and a
// pattern ending in ".doc" also matches ".docx" (Windows matches those through
// the short names; the system's Word documents carry ".docx" where the callers
// name ".doc"). Errors are VbError with VB's numbers.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <system_error>

namespace plat::files {

// `folder` + separator + `name` in the platform's form ("/"); "\" in either
// counts as a separator, and a separator at the end of `folder` or the start
// of `name` is not doubled. An empty folder gives `name` alone.
QString joinPath(const QString &folder, const QString &name);

// The path with every "\" turned into "/" and doubled separators removed; a
// separator at the end stays. Nothing else changes (".." stays as it is).
QString normalizePath(const QString &path);

// Whether the path ends with a separator ("/" or "\").
bool endsWithSeparator(const QString &path);

// The path without the separators at its end; a path of one character (the
// root "/") stays as it is.
QString withoutTrailingSeparators(QString path);

// True when `pattern` holds a wildcard ("*" or "?").
bool hasWildcards(const QString &pattern);

// Whether a file name matches a pattern of the last path component under the
// rules above (case-insensitive).
bool matchesPattern(const QString &pattern, const QString &name);

// The path of an existing file or folder that `path` names: each component is
// found without regard to case, and a last component "X.doc" that does not
// exist finds an existing "X.docx". Components that find nothing are kept as
// given, so the result is also where a new file of that name goes. Never throws.
QString resolve(const QString &path);

// As resolve(), but without the ".doc" to ".docx" step: the path to write or
// create, so that writing "X.doc" never replaces an existing "X.docx".
QString resolveForWrite(const QString &path);

// True when at least one file or folder matches `path`, which is a plain path
// or a folder followed by a pattern ("…\*.mdb"); a folder path ending in a
// separator asks, like Dir, whether the folder holds anything. An empty path
// gives false.
bool exists(const QString &path);

// True when `path` resolves to an existing folder.
bool isFolder(const QString &path);

enum class Entries { Files, Folders, FilesAndFolders };

// VB's Dir: the names (without folder) of the entries of the pattern's folder
// that match the pattern's last component, sorted by name without regard to
// case; "." and ".." are never listed. A folder path alone (ending in a
// separator) lists everything. A missing folder gives an empty list.
QStringList list(const QString &pattern, Entries which = Entries::Files);

// Creates a new, empty file beside `path` under a name of its own: the file
// name of `path`, "." + `tag` and eight random hex digits
// ("Best.doc.neu3f09a1c2"), never the name of an existing entry, with the
// mode a new file of the program gets. It is where a file is written whole
// before it is renamed over `path`, so that two writers of one file never
// share, empty or take each other's temporary file. Returns its path, or ""
// when the folder does not exist or no file can be created in it. Never
// throws.
QString createTemporaryFile(const QString &path, const QString &tag);

// A file written whole under a temporary name of its own beside `path`
// (createTemporaryFile with the tag "neu") and renamed over `path` by
// commit(), so that `path` is the old file or the whole new one, two writers
// never share a temporary file, and an entry at `path` that is a symbolic
// link is itself replaced, never followed. Without a commit the temporary
// file is removed. Errors are VbError: 76 when the folder does not exist, 75
// when the temporary file cannot be created or written or the rename fails,
// 70 when the rename is refused.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    void write(const QByteArray &bytes);
    void commit();

private:
    QString path_;
    QString temporary_;
    QFile file_;
};

// `bytes` as the whole new content of `path`, through a ReplacingFile.
// Throws as ReplacingFile.
void replaceFile(const QString &path, const QByteArray &bytes);

// Renames `from` over `to` in one step: a file of that name is replaced, so
// that `to` is the old file or the new one, never neither. Returns the error
// (none when done); throws nothing.
std::error_code renameOver(const QString &from, const QString &to);

// Copies a file (CopyFileA): with `failIfExists` an existing target is left
// alone and the copy fails, else it is replaced. The copy is written under a
// temporary name beside the target and then renamed, so that the target is
// either the old file or the whole copy; it gets the mode a new file of the
// program gets, not the source's. Returns false on any failure (source
// missing, target folder missing, no access, disk full); throws nothing.
bool copyFile(const QString &source, const QString &target, bool failIfExists);

// As copyFile, but a failure is thrown with its cause: VbError 61 when the
// disk is full, 70 when access is refused, 53 when the source is missing,
// 58 when `failIfExists` finds the target, 75 otherwise.
void copyFileOrThrow(const QString &source, const QString &target, bool failIfExists);

// Whether a name is that of a temporary file a copy or a replacing write
// makes before it takes the target's place ("X.kopie" / "X.vel-copy" /
// "X.neu" and eight hex digits), or of the database engine's journal beside
// one ("…-journal"): what a copy or a save that was killed leaves.
bool isCopyLeftover(const QString &name);

// VB's Kill: deletes every file (never a folder) that the path or pattern
// matches. Throws VbError 53 when nothing matches and 75 when a matching
// file cannot be deleted.
void kill(const QString &pattern);

// VB's MkDir: creates one folder. Throws VbError 75 when it exists already or
// cannot be created, 76 when its parent folder does not exist.
void mkDir(const QString &path);

// VB's RmDir: removes an empty folder. Throws VbError 76 when it does not
// exist and 75 when it is not empty or cannot be removed.
void rmDir(const QString &path);

// The programs create their files without access for others: files 0660,
// folders 0770, so that a front-desk group can share them. Sets the
// process's file-creation mask accordingly; called once at program start.
void restrictCreationModes();

// Gives a file that a library created with a mode of its own (the database
// engine's 0644) the mode a new file of the program gets: 0666 less the
// creation mask. Never throws.
void applyCreationMode(const QString &path);

} // namespace plat::files
