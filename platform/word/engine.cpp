// The document runs of the programs.
#include "platform/word/engine.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/ipc/programstarter.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/datasource.h"
#include "platform/word/document.h"
#include "platform/word/errors.h"
#include "platform/word/showncopy.h"

#include <QFileInfo>
#include <optional>

namespace plat::word {

namespace {

// A document the desktop cannot show is still written: the user is told
// where it lies, and the run counts as done.
void openWithDesktop(const QString &path)
{
    // Each showing opens a copy of its own, so that a word processor that
    // still has the previous result open cannot show that one instead.
    plat::ipc::openDocumentOrTell(shownCopy(path));
}

ShowFunction &showFunction()
{
    static ShowFunction function = openWithDesktop;
    return function;
}

std::optional<DataSource> readIfNamed(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return DataSource::read(plat::files::resolveForWrite(path));
}

} // namespace

Document openTemplate(const QString &templateName)
{
    return Document::open(documentPath(templateName));
}

DataSource readBoundDataSource(const Document &main)
{
    const QString dataPath = main.dataSourcePath();
    if (dataPath.isEmpty())
        throw VbError(err::NoDataSource, QStringLiteral("Die Vorlage %1 ist mit keiner Datenquelle verbunden.")
                                             .arg(QFileInfo(main.path()).fileName()));
    return DataSource::read(dataPath);
}

QString saveStoredDocument(Document &result, const QString &folder, const QString &shortInfo)
{
    const QString target = storedDocumentPath(folder, shortInfo);
    result.saveAs(target);
    return target;
}

void setShowFunction(ShowFunction show)
{
    showFunction() = show ? std::move(show) : ShowFunction(openWithDesktop);
}

void show(const QString &path)
{
    showFunction()(path);
}

QString createDocument(const QString &templateName, const QString &dataFile, const QString &folder,
                       const QString &shortInfo)
{
    Document main = openTemplate(templateName);
    std::optional<DataSource> data;
    if (!dataFile.isEmpty()) {
        main.bindDataSource(dataFile);
        main.save();
        data = DataSource::read(plat::files::resolveForWrite(dataFile));
    } else {
        data = readBoundDataSource(main);
    }
    Document result = main.merged(MergeInput{&*data, nullptr});
    const QString target = saveStoredDocument(result, folder, shortInfo);
    show(target);
    return target;
}

QString mergeAndShow(const QString &templateName, const QString &recordFile, const QString &rowsFile,
                     const QString &resultName)
{
    const Document main = openTemplate(templateName);
    const std::optional<DataSource> record = readIfNamed(recordFile);
    const std::optional<DataSource> rows = readIfNamed(rowsFile);
    Document result = main.merged(MergeInput{record ? &*record : nullptr, rows ? &*rows : nullptr});
    const QString target = plat::ipc::workingFile(resultName + QStringLiteral(".docx"));
    result.saveAs(target);
    show(target);
    return target;
}

bool makePlainDocument(const QString &templateName)
{
    const QString path = documentPath(templateName);
    if (!QFileInfo(path).isFile())
        return false;
    Document doc = Document::open(path);
    if (doc.makePlain())
        doc.save();
    return true;
}

} // namespace plat::word
