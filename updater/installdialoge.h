// The dialogs of the updater's installer mode: an installer runs the updater
// unattended, so no box may wait for a user. Every message goes to standard
// error and is answered as if cancelled (Cancel, else No, else OK); input and
// file dialogs count as cancelled.
#pragma once

#include "platform/core/dialogs.h"

namespace feltrix {

class InstallDialoge : public plat::DialogProvider {
public:
    int message(const plat::MessageRequest &request) override;
    std::optional<QString> input(const plat::InputRequest &request) override;
    std::optional<QString> file(const plat::FileRequest &request) override;
    std::optional<qint32> color(qint32 initial) override;
    bool printer(plat::PrinterSetup &setup) override;
};

// Writes text to standard error as UTF-8, with "\r\n" and "\r" as line ends
// of the platform.
void aufStandardfehler(const QString &text);

} // namespace feltrix
