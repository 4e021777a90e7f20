// Reading and writing .docx zip files with libzip, entirely in memory so that
// file names with umlauts need no conversion and a save replaces the old file
// in one step.
#include "platform/word/package.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/word/errors.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <zip.h>

namespace plat::word {

namespace {

const QString documentPart = QStringLiteral("word/document.xml");

// No part of a letter or a list comes near this; a larger size in the zip's
// directory is damage, not a reason to try to allocate it.
constexpr zip_uint64_t maxPartSize = 256u * 1024u * 1024u;
// Nor the parts together, unpacked; nor the packed file itself.
constexpr zip_uint64_t maxUnpackedTotal = 128u * 1024u * 1024u;
constexpr qint64 maxPackageFile = 128 * 1024 * 1024;

VbError damaged(const QString &name)
{
    return VbError(err::DocumentDamaged,
                   QStringLiteral("Die Vorlage %1 ist beschädigt oder keine Word-Datei.").arg(name));
}

VbError notSaved(const QString &path)
{
    return VbError(err::DocumentNotSaved,
                   QStringLiteral("Das Dokument %1 konnte nicht gespeichert werden.").arg(path));
}

struct ZipCloser {
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

} // namespace

Package Package::read(const QString &path, const QString &displayName)
{
    const QString name = displayName.isEmpty() ? QFileInfo(path).fileName() : displayName;
    QFile file(path);
    if (!QFileInfo(path).isFile())
        throw VbError(err::DocumentNotFound, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxPackageFile)
        throw damaged(name);
    const QByteArray raw = file.readAll();

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(raw.constData(), raw.size(), 0, &error);
    if (!source)
        throw damaged(name);
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        throw damaged(name);
    }

    Package package;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)
            || st.size > maxPartSize || st.size > maxUnpackedTotal - total)
            throw damaged(name);
        total += st.size;
        const QString partName = QString::fromUtf8(st.name);
        if (partName.endsWith(QLatin1Char('/')))
            continue; // a folder entry, not a part
        std::unique_ptr<zip_file_t, FileCloser> entry(zip_fopen_index(zip.get(), i, 0));
        if (!entry)
            throw damaged(name);
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_int64_t done = 0;
        while (done < zip_int64_t(st.size)) {
            const zip_int64_t n = zip_fread(entry.get(), bytes.data() + done, st.size - done);
            if (n <= 0)
                throw damaged(name);
            done += n;
        }
        package.entries_.push_back({partName, bytes});
    }
    if (!package.hasPart(documentPart))
        throw damaged(name);
    return package;
}

bool Package::hasPart(const QString &name) const
{
    for (const Entry &e : entries_)
        if (e.name == name)
            return true;
    return false;
}

QByteArray Package::part(const QString &name) const
{
    for (const Entry &e : entries_)
        if (e.name == name)
            return e.bytes;
    return QByteArray();
}

void Package::setPart(const QString &name, const QByteArray &bytes)
{
    for (Entry &e : entries_)
        if (e.name == name) {
            e.bytes = bytes;
            return;
        }
    entries_.push_back({name, bytes});
}

void Package::removePart(const QString &name)
{
    std::erase_if(entries_, [&](const Entry &e) { return e.name == name; });
}

QStringList Package::partNames() const
{
    QStringList names;
    for (const Entry &e : entries_)
        names << e.name;
    return names;
}

void Package::write(const QString &path) const
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw notSaved(path);
    zip_source_keep(buffer); // read back after zip_close
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, &zip_source_free);
    zip_t *zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(buffer); // the reference the failed open did not take
        throw notSaved(path);
    }
    for (const Entry &e : entries_) {
        const QByteArray name = e.name.toUtf8();
        // The entries outlive zip_close(), which reads them.
        zip_source_t *data = zip_source_buffer(zip, e.bytes.constData(), e.bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, name.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data)
                zip_source_free(data);
            zip_discard(zip);
            throw notSaved(path);
        }
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw notSaved(path);
    }

    QByteArray bytes;
    if (zip_source_open(buffer) != 0)
        throw notSaved(path);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    bytes.resize(qsizetype(size));
    const zip_int64_t n = size > 0 ? zip_source_read(buffer, bytes.data(), size) : 0;
    zip_source_close(buffer);
    if (n != size)
        throw notSaved(path);

    // Written whole beside the target and renamed over it: a symbolic link
    // at the target's name is replaced, never written through.
    try {
        files::replaceFile(path, bytes);
    } catch (const VbError &) {
        throw notSaved(path);
    }
}

} // namespace plat::word
