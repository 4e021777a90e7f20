// The postcode look-up of the address fields: the towns whose postcode begins
// with what the user has typed, from the postcode table of the holiday and
// postcode source. Stavenor's reservation dialog and Vovizu's address window
// use it, each with its own program folder and its own list.
#pragma once

#include <QList>
#include <QString>

// One town of the look-up.
struct PLZEintrag {
    QString Ort;
    QString PLZ;
};

// The towns of tbPLZ in <programmordner>/Feiertag.mdb (opened without
// password, anew for each look-up) whose postcode begins with `eingabe`,
// ordered by town. The typed text is a literal prefix: pattern characters in
// it ("*", "%", "?", "_", "#", "[") match only themselves, a quote is an
// ordinary character; letters compare without regard to case. An empty text
// gives every town. The list starts at index 0; when nothing matches it holds
// one entry with both texts empty.
// Throws VbError: 3024 when Feiertag.mdb is missing, the engine's errors when
// it cannot be read, 94 when a matching row has an empty Ort or PLZ.
QList<PLZEintrag> PLZSuchen(const QString &programmordner, const QString &eingabe);
