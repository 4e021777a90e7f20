// The registry of the table-to-file look-up that the data model fills.
#include "platform/db/tableroles.h"

namespace plat::db {

namespace {
TableRoleLookup &registeredLookup()
{
    static TableRoleLookup lookup;
    return lookup;
}
} // namespace

void setTableRoleLookup(TableRoleLookup lookup)
{
    registeredLookup() = std::move(lookup);
}

FileRole tableRole(const QString &table)
{
    const TableRoleLookup &lookup = registeredLookup();
    return lookup ? lookup(table) : FileRole::Unknown;
}

} // namespace plat::db
