// The room-column caption for the documents.
#include "main/documents/zimmerueberschrift_standin.h"

#include "main/startup/beschriftunglesen.h"

namespace stavenor {

QString ZimmerÜberschrift()
{
    return BeschriftungLesen(QStringLiteral("F2"));
}

} // namespace stavenor
