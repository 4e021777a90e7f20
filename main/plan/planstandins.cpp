// The program's own plan area: the plan widget, which builds the room rows
// and day columns, shows the periods and names the holidays.
#include "main/plan/planbereich.h"

#include "main/plan/planwidget.h"

namespace stavenor {

std::unique_ptr<Planbereich> PlanStandinErzeugen(QWidget *eltern)
{
    return PlanWidgetErzeugen(eltern);
}

} // namespace stavenor
