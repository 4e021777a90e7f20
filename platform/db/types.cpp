// Sizes the engine reports for its field types.
#include "platform/db/types.h"

namespace plat::db {

int reportedSize(FieldType type, int textSize)
{
    switch (type) {
    case dbBoolean: return 1;
    case dbInteger: return 2;
    case dbLong: return 4;
    case dbDouble: return 8;
    case dbDate: return 8;
    case dbText: return textSize;
    case dbMemo: return 0;
    }
    return 0;
}

} // namespace plat::db
