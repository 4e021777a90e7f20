// The built Stavenor started on the day's program folder as a user starts
// it: the sample-data question answered as given, the plan window waited for,
// then the program closed with its end question answered "Nein".
#pragma once

#include <QByteArray>
#include <QStringList>

namespace frontdesk {

struct GebauterStart {
    bool planGezeigt = false; // the plan window was shown
    bool beendet = false;     // the program ended after "Schließen"
    int exitCode = -1;
    QStringList meldungen; // the message boxes shown, "title: text"
};

// `frage` is the scripted answer to the sample-data question, e.g.
// "Meldung: Ja\n".
GebauterStart gebautenStavenorStarten(const QByteArray &frage);

} // namespace frontdesk
