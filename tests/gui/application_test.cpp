// The text of the run-time error message that ends a program after an error
// no handler trapped.
#include "platform/core/error.h"
#include "platform/gui/application.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

TEST(Laufzeitfehler, TextNenntNummerUndBeschreibung)
{
    EXPECT_EQ(plat::untrappedErrorText(plat::VbError(3021)),
              plat::VbError::standardDescription(3021).prepend(QStringLiteral("Laufzeitfehler '3021':\r\n\r\n")));
    EXPECT_EQ(plat::untrappedErrorText(plat::VbError(13, QStringLiteral("Eigener Text"))),
              QStringLiteral("Laufzeitfehler '13':\r\n\r\nEigener Text"));
    EXPECT_EQ(plat::untrappedErrorText(std::bad_alloc()),
              QStringLiteral("Laufzeitfehler '7':\r\n\r\nNicht genügend Speicher"));
    EXPECT_EQ(plat::untrappedErrorText(std::runtime_error("kaputt")), QStringLiteral("Laufzeitfehler '5':\r\n\r\nkaputt"));
}
