// The document runs the programs call in place of the word processor's
// automation: merge a template with the system's text data files, save the
// result as a .docx and show it in the desktop's word processor, where the
// user reads, changes and prints it. Also the conversion of a mail-merge
// main document into a plain document.
//
// Templates and documents are named as the code names them ("rechnung.doc",
// "Angebot.doc"); the engine opens and saves the ".docx" files (names.h).
// Failures are VbError with the numbers of errors.h (templates) or 53/75
// (data files), each with a German description naming the file.
#pragma once

#include "platform/word/datasource.h"
#include "platform/word/document.h"
#include "platform/word/names.h"

#include <QString>
#include <functional>

namespace plat::word {

// How a finished document is shown: called with the path of the .docx file.
using ShowFunction = std::function<void(const QString &path)>;

// Replaces the way documents are shown (tests record instead); an empty
// function restores the default, the shell's "open" (plat::ipc::openDocument)
// of a copy of its own of the file (shownCopy), which opens it in the
// desktop's word processor.
void setShowFunction(ShowFunction show);

// Shows a document through the current show function. When the desktop has
// no program to show it, the default function tells the user where the
// written file lies (plat::ipc::openDocumentOrTell); nothing is thrown.
void show(const QString &path);

// The reservation documents: opens the template `templateName` (a path, "…
// \Angebot.doc"), merges it with a one-record data file (its first record;
// the data files of these documents hold one), saves the result in
// `folder` under the short info (storedDocumentPath) and shows it.
// With a non-empty `dataFile` the template is first bound to that data file
// and saved with the binding (so a later run without `dataFile` uses it);
// with an empty one the template's own binding is used, resolved by the
// data file's name (Document::dataSourcePath).
// Returns the path of the saved document.
// Throws VbError err::DocumentNotFound / err::DocumentDamaged for the
// template, err::NoDataSource when `dataFile` is empty and the template has
// no binding, 53/75 for the data file, err::DocumentNotSaved when the
// template or the result cannot be written. Nothing is shown after a failure.
QString createDocument(const QString &templateName, const QString &dataFile, const QString &folder,
                       const QString &shortInfo);

// The steps of createDocument, for callers that react to each step's failure
// on its own (the reservation documents): open the template, bind it when
// asked (Document::bindDataSource and save), read the bound data file, merge
// (Document::merged), save the result under the short info and show it.

// Opens the template a name stands for (documentPath, "…\Angebot.doc" is
// "…/Angebot.docx" found without regard to case).
// Throws as Document::open: err::DocumentNotFound, err::DocumentDamaged.
Document openTemplate(const QString &templateName);

// Reads the data file the main document is bound to (its name looked up in
// the working folder, then in the program folder, Document::dataSourcePath).
// Throws VbError err::NoDataSource ("Die Vorlage … ist mit keiner
// Datenquelle verbunden.") when the document has no binding, 53/75 for the
// data file.
DataSource readBoundDataSource(const Document &main);

// Saves a merge result in `folder` under the short info (storedDocumentPath)
// and returns its path. Shows nothing.
// Throws VbError err::DocumentNotSaved when it cannot be written.
QString saveStoredDocument(Document &result, const QString &folder, const QString &shortInfo);

// The invoice documents and the printed lists: merges the template with the
// data files the caller names, never with a binding the template may have,
// saves the result in this workstation's working folder
// (plat::ipc::workingFolder) as `resultName` with ".docx" ("recherg" gives
// "recherg.docx"), replacing its previous one, and shows it.
// `recordFile` (Rechn.doc) fills the fields from its one record, `rowsFile`
// (ReDetail.doc, allgdat.doc) gives the caption record and the repeating
// rows; either may be empty. Returns the path of the saved result.
// Throws as createDocument (no err::NoDataSource), and VbError 76 when there
// is no working folder.
QString mergeAndShow(const QString &templateName, const QString &recordFile, const QString &rowsFile,
                     const QString &resultName);

// Turns the template `templateName` into a plain document and saves it: the
// data-source binding is removed from word/settings.xml and its
// relationships, every other part stays byte for byte. Repeatable: a plain
// document is left untouched. Returns false when the template does not
// exist.
// Throws VbError err::DocumentDamaged for a damaged template and
// err::DocumentNotSaved when it cannot be written.
bool makePlainDocument(const QString &templateName);

} // namespace plat::word
