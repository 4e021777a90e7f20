// The quote check that text fields run before their text goes into SQL text:
// an odd number of double quotes means an unbalanced quotation, which the
// callers close before using the text.
#pragma once

#include <QString>

class clsDoppAnf {
public:
    // True when `Zeichenfolge` holds an odd number of double-quote characters
    // (character code 34); false for an empty text.
    bool DoppZeichen(const QString &Zeichenfolge) const;
};
