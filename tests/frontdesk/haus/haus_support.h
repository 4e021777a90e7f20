// What the steps of the day on the house's own data share: the file they run
// on, and Stavenor in this process started on it with the sample-data
// question answered "Nein".
#pragma once

#include "tests/frontdesk/tag_support.h"

#include <gtest/gtest.h>

namespace frontdesk {

// The house's own data file, chosen when the sample data are declined.
inline const QString kHausdaten = QStringLiteral("Lokal.mdb");

// The sender texts the new house types on the texts page, in the page's
// order of its first five fields (two lines of name, street, postcode, town).
inline const QStringList kAbsender{QStringLiteral("Pension Möwenblick"), QStringLiteral("Inh. Frauke Lüders"),
                                   QStringLiteral("Strandstraße 12"), QStringLiteral("25761"),
                                   QStringLiteral("Büsum")};

// A step of the house's day: the dialogs answered from `antworten`, and
// Stavenor running in this process on the house's own data.
class HausSchritt : public ::testing::Test {
protected:
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};

    void SetUp() override
    {
        ASSERT_TRUE(bereit());
        ASSERT_TRUE(stavenorLäuft(antworten, plat::vbNo));
        antworten.clear();
    }
};

} // namespace frontdesk
