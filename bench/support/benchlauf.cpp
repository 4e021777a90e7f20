#include "bench/support/benchlauf.h"

#include "platform/core/dialogs.h"
#include "platform/gui/application.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace benchlauf {

bool schnell()
{
    static const bool an = qgetenv("VELMORA_BENCH_SCHNELL") == "1";
    return an;
}

int umfang(int voll, int klein)
{
    return schnell() ? klein : voll;
}

bool vorbau()
{
    static const bool an = qgetenv("VELMORA_BENCH_VORBAU") == "1";
    return an;
}

int laeufe(int voll)
{
    return schnell() || vorbau() ? 1 : voll;
}

void fehlschlag(const QString &was)
{
    std::fflush(stdout);
    std::fprintf(stderr, "bench failure: %s\n", was.toUtf8().constData());
    std::fflush(nullptr);
    std::_Exit(1);
}

namespace {

QtMessageHandler &vorigeAusgabe()
{
    static QtMessageHandler h = nullptr;
    return h;
}

void qtAusgabe(QtMsgType typ, const QMessageLogContext &ort, const QString &text)
{
    // The offscreen platform cannot size, raise or place windows as a screen
    // would and says so at every window that asks.
    if (text.contains(QLatin1String("This plugin does not support")))
        return;
    if (vorigeAusgabe())
        vorigeAusgabe()(typ, ort, text);
}

[[noreturn]] void unbehandelt()
{
    if (const std::exception_ptr p = std::current_exception()) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception &e) {
            fehlschlag(plat::untrappedErrorText(e));
        } catch (...) {
        }
    }
    fehlschlag(QStringLiteral("the program was ended without a run-time error"));
}

struct Wache {
    QTemporaryDir einstellungen, laufzeit;
    Wache()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
        plat::ScriptedAnswerer::setDefaultFailureHandler([](const QString &meldung) { fehlschlag(meldung); });
        std::set_terminate(unbehandelt);
        vorigeAusgabe() = qInstallMessageHandler(qtAusgabe);
    }
};

const Wache wache;

} // namespace

} // namespace benchlauf
