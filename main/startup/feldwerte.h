// Reading field values of a result set the way the main program's procedures
// assign them to their variables: a Null where a number or a text is needed
// is the run-time error "invalid use of Null".
#pragma once

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/types.h"

#include <QString>

namespace stavenor {

// The value as a Long. Throws VbError 94 for Null, 13 for a text that is no
// number, 6 on overflow.
inline qint32 alsLong(const plat::db::Value &wert)
{
    return plat::CLng(wert);
}

// The value as an Integer (16 bits). Throws as alsLong.
inline short alsInteger(const plat::db::Value &wert)
{
    return short(plat::CInt(wert));
}

// The value as a text, as VB's CStr writes it (German decimal comma,
// "Wahr"/"Falsch", "dd.mm.yyyy"). Throws VbError 94 for Null.
inline QString alsText(const plat::db::Value &wert)
{
    if (wert.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    switch (wert.typeId()) {
    case QMetaType::Double:
        return plat::CStr(wert.toDouble());
    case QMetaType::Bool:
        return plat::CStr(wert.toBool());
    case QMetaType::QDateTime:
        return plat::CStr(wert.toDateTime());
    default:
        return wert.toString();
    }
}

// The value as a text, "" for Null.
inline QString alsTextOderLeer(const plat::db::Value &wert)
{
    return wert.isNull() ? QString() : alsText(wert);
}

} // namespace stavenor
