// The base of the invoicing core's tests: a test's own folders, the invoicing
// fixture open as Hauptdatenbank, a scripted answerer, and the shared objects
// (invoice object, VAT object, invoice window's double) fresh for each test.
#pragma once

#include "tests/support/rechnungsfixture.h"
#include "tests/support/testenv.h"

#include "common/clsmwst.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "main/startup/objmwst.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"

#include <gtest/gtest.h>

#include <QString>

#include <QVariantMap>

#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Field values of a fixture row: {{"BetragBrutto", 250.0}, ...}.
inline QVariantMap felder(std::initializer_list<std::pair<const char *, QVariant>> werte)
{
    QVariantMap m;
    for (const auto &[name, wert] : werte)
        m.insert(QString::fromUtf8(name), wert);
    return m;
}

class RechnungsTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    testsupport::Rechnungsfixture fx{env};

    void SetUp() override
    {
        ASSERT_TRUE(fx.ok());
        stavenor::objRechnung() = stavenor::clsRechnung();
        stavenor::objMwStFreigeben();
        stavenor::TestRechnungsfenster().Entladen();
        AktuellerMwStSatz = 0;
    }

    void TearDown() override
    {
        stavenor::objRechnung() = stavenor::clsRechnung();
        stavenor::objMwStFreigeben();
        stavenor::TestRechnungsfenster().Entladen();
        AktuellerMwStSatz = 0;
    }
};
