// The built Stavenor started and closed on the day's program folder.
#include "tests/frontdesk/tag_start.h"

#include "tests/gui/runningprogram.h"
#include "tests/support/testenv.h"

namespace frontdesk {

GebauterStart gebautenStavenorStarten(const QByteArray &frage)
{
    GebauterStart e;
    testgui::RunningProgram p(testsupport::builtProgramFolder() + QStringLiteral("/Stavenor"), {}, frage);
    e.planGezeigt = p.waitFor([](const QList<plat::DialogRecord> &r) {
        for (const plat::DialogRecord &d : r)
            if (d.kind == plat::DialogRecord::Kind::Window && d.objectName == QLatin1String("frmMain"))
                return true;
        return false;
    });
    if (e.planGezeigt) {
        p.answer("Schließen\nMeldung: Nein\n");
        e.beendet = p.waitForEnd();
        e.exitCode = p.process().exitCode();
    }
    for (const plat::DialogRecord &d : p.records())
        if (d.kind == plat::DialogRecord::Kind::Message)
            e.meldungen << d.title + QStringLiteral(": ") + d.text;
    return e;
}

} // namespace frontdesk
