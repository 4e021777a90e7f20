// File names of templates and stored documents. The code names them "X.doc";
// on disk they are OOXML packages "X.docx", found without regard to case.
#pragma once

#include <QString>

namespace plat::word {

// The file a template or document name stands for: a name ending in ".doc"
// (any case) or without extension means "….docx", a name ending in ".docx"
// means itself; each path component is found without regard to case. When no
// such file exists, the path where it would be created (the ".docx" name,
// with the components that exist in their stored case). Never throws.
QString documentPath(const QString &name);

// A short info made safe as a file name: every character a file name cannot
// hold on the systems the files may lie on (\ / : * ? " < > | and control
// characters) becomes "_"; "Wagner12_03-15_03/1" gives "Wagner12_03-15_03_1".
// Two short infos differing only in such characters share a file name.
QString safeFileName(const QString &shortInfo);

// The path a document stored under a short info has in `folder`: the safe
// file name with ".docx", an existing file of that name in another letter
// case found as it is stored. Used alike for saving and for looking up.
// Never throws.
QString storedDocumentPath(const QString &folder, const QString &shortInfo);

} // namespace plat::word
