// The loaded main window and the factory that builds it.
#include "main/startup/hauptfenster.h"

namespace stavenor {

namespace {
HauptfensterFabrik &fabrik()
{
    static HauptfensterFabrik f;
    return f;
}
Hauptfenster *geladen = nullptr;
} // namespace

HauptfensterFabrik HauptfensterFabrikSetzen(HauptfensterFabrik neu)
{
    HauptfensterFabrik alt = std::move(fabrik());
    fabrik() = std::move(neu);
    return alt;
}

Hauptfenster *GeladenesHauptfenster()
{
    return geladen;
}

void HauptfensterLaden()
{
    if (!fabrik())
        return;
    Hauptfenster *fenster = fabrik()();
    if (!fenster)
        return;
    geladen = fenster;
    fenster->Laden();
}

void HauptfensterEntladen()
{
    Hauptfenster *fenster = geladen;
    if (!fenster)
        return;
    geladen = nullptr;
    fenster->Entladen();
}

void HauptfensterAbmelden(Hauptfenster *fenster)
{
    if (geladen == fenster)
        geladen = nullptr;
}

} // namespace stavenor
