// An OOXML package (.docx) held in memory: the parts of the zip file by name,
// in the order the file stores them. A part the engine does not change is
// written back with exactly the bytes it was read with.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace plat::word {

class Package {
public:
    // An empty package (no parts), to be filled with setPart().
    Package() = default;

    // Reads every part of the zip file at `path`. `displayName` names the file
    // in messages (the file name when empty).
    // Throws VbError err::DocumentNotFound when the file does not exist and
    // err::DocumentDamaged ("Die Vorlage … ist beschädigt oder keine
    // Word-Datei.") when it is no zip file, a part cannot be read, the file
    // or its parts unpacked together are larger than 128 MB, or the package
    // has no main document part word/document.xml.
    static Package read(const QString &path, const QString &displayName = QString());

    // Whether the package has a part of that name (names as stored in the
    // zip, without a leading "/", compared exactly).
    bool hasPart(const QString &name) const;

    // The bytes of the part; an empty array when there is no such part.
    QByteArray part(const QString &name) const;

    // Replaces the part's bytes, or adds the part at the end.
    void setPart(const QString &name, const QByteArray &bytes);

    // Removes the part; nothing happens when there is none.
    void removePart(const QString &name);

    // The part names in stored order.
    QStringList partNames() const;

    // Writes the package as a zip file to `path`, replacing an existing file
    // only once the new one is complete (a failed save leaves it as it was);
    // a symbolic link at `path` is replaced by the file, never followed.
    // Throws VbError err::DocumentNotSaved when the file cannot be written.
    void write(const QString &path) const;

private:
    struct Entry {
        QString name;
        QByteArray bytes;
    };
    std::vector<Entry> entries_;
};

} // namespace plat::word
