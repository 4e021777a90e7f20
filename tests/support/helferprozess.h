// Test helper programs of the test binary folder started as further
// workstations: their start and the reading of their output line by line.
#pragma once

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>

namespace testsupport {

// Starts the helper `programm` with `argumente` in `umgebung`; its standard
// error goes to the test's.
inline std::unique_ptr<QProcess> helferStarten(const QString &programm, const QStringList &argumente,
                                               const QProcessEnvironment &umgebung =
                                                   QProcessEnvironment::systemEnvironment())
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(umgebung);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(testBinFolder() + QLatin1Char('/') + programm, argumente);
    EXPECT_TRUE(p->waitForStarted(30000));
    return p;
}

// The helper's next line of output without its line end; empty when none
// comes within two minutes.
inline QByteArray helferZeile(QProcess &p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(120000))
            return QByteArray();
    return p.readLine().trimmed();
}

} // namespace testsupport
