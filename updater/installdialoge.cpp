// Unattended dialogs of the installer mode.
#include "updater/installdialoge.h"

#include <cstdio>

namespace feltrix {

void aufStandardfehler(const QString &text)
{
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray utf8 = zeilen.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
    std::fflush(stderr);
}

int InstallDialoge::message(const plat::MessageRequest &request)
{
    aufStandardfehler(QStringLiteral("\nMeldung (") + request.title + QStringLiteral("): ") + request.text +
                      QLatin1Char('\n'));
    return plat::cancellingAnswer(request.buttons);
}

std::optional<QString> InstallDialoge::input(const plat::InputRequest &request)
{
    aufStandardfehler(QStringLiteral("\nEingabe (") + request.title + QStringLiteral("): ") + request.prompt +
                      QLatin1Char('\n'));
    return std::nullopt;
}

std::optional<QString> InstallDialoge::file(const plat::FileRequest &)
{
    return std::nullopt;
}

std::optional<qint32> InstallDialoge::color(qint32)
{
    return std::nullopt;
}

bool InstallDialoge::printer(plat::PrinterSetup &)
{
    return false;
}

} // namespace feltrix
