// The gate that keeps timer ticks out of a running load or save.
#include "platform/gui/eventgate.h"

#include <QTimer>
#include <gtest/gtest.h>

using plat::EventGate;

TEST(Ereignissperre, TickWartetBisLadenOderSpeichernEndet)
{
    EventGate gate;
    QStringList spur;
    int timerA = 0, timerB = 0;
    gate.run(&timerA, [&] { spur << "frei"; });
    {
        EventGate::Hold laden(gate);
        {
            EventGate::Hold speichern(gate); // nested
            gate.run(&timerA, [&] { spur << "A"; });
            gate.run(&timerA, [&] { spur << "A2"; }); // the same timer again: dropped
            gate.run(&timerB, [&] { spur << "B"; });
            spur << "innen";
        }
        EXPECT_TRUE(gate.held());
        spur << "aussen";
    }
    EXPECT_FALSE(gate.held());
    EXPECT_EQ(spur, (QStringList{"frei", "innen", "aussen", "A", "B"}));
}

TEST(Ereignissperre, TickDerSelbstLaedtWartetWiederUndFehlerErreichenDenAufrufer)
{
    EventGate gate;
    int laeufe = 0, key = 0;
    {
        EventGate::Hold h(gate);
        gate.run(&key, [&] {
            ++laeufe;
            // A deferred tick that holds the gate itself defers a later tick.
            EventGate::Hold innen(gate);
            gate.run(&key, [&] { ++laeufe; });
        });
    }
    EXPECT_EQ(laeufe, 2);

    EXPECT_THROW(
        {
            EventGate::Hold h(gate);
            gate.run(&key, [] { throw std::runtime_error("Tick"); });
        },
        std::runtime_error);
    // A holder that unwinds because of an error drops the waiting ticks.
    bool lief = false;
    try {
        EventGate::Hold h(gate);
        gate.run(&key, [&] { lief = true; });
        throw std::runtime_error("Laden");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(lief);
    EXPECT_FALSE(gate.held());
}

TEST(Ereignissperre, ZeitgeberLaeuftDurchDieSperre)
{
    EventGate gate;
    QTimer timer;
    int ticks = 0;
    gate.connectTimer(&timer, [&] { ++ticks; });
    {
        EventGate::Hold h(gate);
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_EQ(ticks, 1);
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(ticks, 2);
}
