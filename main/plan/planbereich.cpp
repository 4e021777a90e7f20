// The factory of the main window's plan area.
#include "main/plan/planbereich.h"

#include "main/plan/planwidget.h"

namespace stavenor {

namespace {
PlanbereichFabrik &fabrik()
{
    static PlanbereichFabrik f;
    return f;
}
} // namespace

PlanbereichFabrik PlanbereichFabrikSetzen(PlanbereichFabrik neu)
{
    PlanbereichFabrik alt = std::move(fabrik());
    fabrik() = std::move(neu);
    return alt;
}

std::unique_ptr<Planbereich> PlanbereichErzeugen(QWidget *eltern)
{
    if (fabrik())
        return fabrik()(eltern);
    return PlanWidgetErzeugen(eltern);
}

} // namespace stavenor
