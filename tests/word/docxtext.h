// Reading a .docx back as text, for the document engine's tests: what a
// reader of the merged document sees, without its formatting.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wordtest {

// The text of every paragraph of an XML part in document order (paragraphs
// in table cells included); a line break is "\n", a tab "\t". Text inside a
// field's code is not text the reader sees and is left out.
QStringList paragraphs(const QByteArray &partXml);

// The rows of the part's tables in document order, each as its cells' texts
// (a cell's paragraphs joined by "\n").
QList<QStringList> tableRows(const QByteArray &partXml);

// The part of the .docx at `path` (empty when the file or part is missing).
QByteArray partOf(const QString &path, const QString &part);

// A packed test template (templates/test/<name>/ built into <name>.docx).
QString testTemplate(const QString &name);

} // namespace wordtest
