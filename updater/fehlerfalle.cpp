// Failures as the updater's error traps see them.
#include "updater/fehlerfalle.h"

#include "data/clstabfelder.h"
#include "platform/core/error.h"

#include <new>

namespace feltrix {

namespace {

Fehler speicherFehler()
{
    return {int(data::kFehlerSpeicher), QStringLiteral("Nicht genügend Speicher")};
}

} // namespace

bool Fehler::speicherFehler() const
{
    return nummer == int(data::kFehlerSpeicher);
}

Fehler fehlerAus(const std::exception_ptr &e)
{
    try {
        std::rethrow_exception(e);
    } catch (const plat::VbError &v) {
        return {v.number(), v.description()};
    } catch (const std::bad_alloc &) {
        return speicherFehler();
    } catch (const std::exception &x) {
        return {plat::err::ReservedError, QString::fromLocal8Bit(x.what())};
    } catch (...) {
        return {plat::err::ReservedError, plat::VbError::standardDescription(plat::err::ReservedError)};
    }
}

} // namespace feltrix
