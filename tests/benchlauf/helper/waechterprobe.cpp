// A benchmark in miniature for the guard's tests: prints a figure line, then
// meets what its argument names ("meldung", "eingabe", "laufzeitfehler",
// "pruefung", "geskriptet" or nothing) and prints a second figure line.
// With "paare" it runs two sides in pairs instead and prints the order of
// their steps ("order ...") and the figure's ratio text ("pairs ...").
#include "bench/support/benchlauf.h"
#include "bench/support/paare.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString was = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("bench probe_before ms=1.00\n");
    std::fflush(stdout);
    if (was == QLatin1String("meldung"))
        plat::msgBox(QStringLiteral("Kein aktueller Datensatz."));
    else if (was == QLatin1String("eingabe"))
        plat::inputBox(QStringLiteral("Datum:"));
    else if (was == QLatin1String("laufzeitfehler"))
        throw plat::VbError(91);
    else if (was == QLatin1String("pruefung"))
        benchlauf::fehlschlag(QStringLiteral("the list did not load"));
    else if (was == QLatin1String("paare")) {
        QByteArray reihe;
        volatile double summe = 0;
        const auto arbeit = [&summe](int n) {
            for (int i = 0; i < n; ++i)
                summe = summe + i * 0.5;
        };
        const benchlauf::Paarfigur f = benchlauf::paarweise(
            4, {[&] { reihe += 'P'; arbeit(2000000); }, [&] { reihe += '<'; }, [&] { reihe += '>'; }},
            {[&] { reihe += 'R'; arbeit(20000); }});
        std::printf("order %s\n", reihe.constData());
        std::printf("pairs %d raw %d %s\n", f.paare, f.rohMs > 0, f.text().constData());
    } else if (was == QLatin1String("geskriptet")) {
        plat::ScriptedAnswerer antworten;
        plat::ScopedDialogs dialoge(antworten);
        antworten.answer(plat::vbYes);
        plat::msgBox(QStringLiteral("Weiter?"), plat::vbYesNo);
        // A window shown offscreen: its notices are not passed on.
        QWidget fenster;
        fenster.show();
        fenster.resize(200, 100);
        app.processEvents();
    }
    std::printf("bench probe_after ms=1.00\n");
    return 0;
}
