// A word-processing document (.docx): a template, a mail-merge main document
// bound to a data file, or a merge result.
//
// A main document's binding is the w:mailMerge element of word/settings.xml
// with its data-source relationship. Only the data file's name counts: the
// binding is resolved against this workstation's working folder
// (plat::ipc::workingFolder), where the runs write their merge data, and
// then against the program folder, whatever folder the relationship names
// (a template bound on another machine still finds its data file), and
// binding writes the bare file name. Elements and
// attributes are recognised by the prefixes word processors write ("w:",
// "r:").
#pragma once

#include "platform/word/fieldmerge.h"
#include "platform/word/package.h"

#include <QString>

namespace plat::word {

class Document {
public:
    // Opens the .docx file at `path` (the exact file; see names.h for finding
    // it). Throws VbError err::DocumentNotFound when it does not exist and
    // err::DocumentDamaged ("Die Vorlage … ist beschädigt oder keine
    // Word-Datei.") when it is no zip file, has no main document part or an
    // XML part the engine needs cannot be read.
    static Document open(const QString &path);

    // The file the document was opened from or last saved to.
    const QString &path() const { return path_; }

    // The package with all its parts.
    const Package &package() const { return package_; }

    // The file name of the bound data file ("angeb.doc"), or an empty text
    // when the document is no main document.
    QString dataSourceName() const;

    // The bound data file (found without regard to case): the working
    // folder's file of that name when there is one, else the program
    // folder's; an empty text when the document is no main document.
    // Throws VbError 76 when there is no working folder.
    QString dataSourcePath() const;

    // Binds the document to the data file named by the last component of
    // `dataFile` (a path or a bare name), as a form letter on a text file,
    // replacing a binding it has. In memory until saved.
    // Throws VbError err::DocumentDamaged when the package has no
    // word/settings.xml or it cannot be read.
    void bindDataSource(const QString &dataFile);

    // Turns a main document into a plain document: removes the w:mailMerge
    // element from word/settings.xml and the relationships it refers to;
    // every other part stays as it is. A plain document stays unchanged (no
    // part is rewritten). In memory until saved. Returns true when a binding
    // was removed.
    // Throws VbError err::DocumentDamaged when word/settings.xml cannot be read.
    bool makePlain();

    // The merge result: a plain document with the data merged into the body
    // and into every header and footer (see fieldmerge.h). The result has no
    // path until it is saved. The sources must outlive the call only.
    // Throws VbError err::DocumentDamaged when a part cannot be read.
    Document merged(const MergeInput &input) const;

    // Writes the document to `path`, which becomes its path; an existing file
    // is replaced only once the new one is complete.
    // Throws VbError err::DocumentNotSaved when the file cannot be written.
    void saveAs(const QString &path);

    // Writes the document back to its path. Throws as saveAs().
    void save() { saveAs(path_); }

private:
    QString path_;
    QString displayName_;
    Package package_;
};

} // namespace plat::word
