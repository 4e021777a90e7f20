// The date check of every date field of the address program: a text of the
// form day.month.year within 120 years of today.
#pragma once

#include <QString>

namespace vovizu {

class clsDatum {
public:
    // The lowest and highest accepted year; IstDatum sets them on every call
    // to today's year minus and plus 120 (a value set beforehand has no
    // effect).
    int Anfangsjahr = 0;
    int EndJahr = 0;

    // Whether strDatum is an acceptable date text (the rules of the shared
    // date-text check, common/datumstext.h, with the bounds above). The
    // blanks around the text are removed from strDatum itself. A failure is
    // shown titled "Adressverwaltung" and gives false.
    bool IstDatum(QString &strDatum);
};

} // namespace vovizu
