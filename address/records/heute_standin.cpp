// The settable day of the address records.
#include "address/records/heute_standin.h"

namespace vovizu {

namespace {
QDate gesetzterTag;
}

QDate Heute()
{
    return gesetzterTag.isValid() ? gesetzterTag : QDate::currentDate();
}

void HeuteSetzen(const QDate &tag)
{
    gesetzterTag = tag;
}

} // namespace vovizu
