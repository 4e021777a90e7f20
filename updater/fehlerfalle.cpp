// Failures as the updater's error traps see them.
#include "updater/fehlerfalle.h"

#include "data/clstabfelder.h"
#include "platform/core/error.h"

#include <new>

namespace feltrix {

namespace {

// The engine reports SQLite's out-of-memory result as its reserved error
// with SQLite's own text of that result appended.
bool engineOhneSpeicher(const plat::VbError &e)
{
    return e.number() == plat::err::ReservedError && e.description().endsWith(QLatin1String("(out of memory)"));
}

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
        if (engineOhneSpeicher(v))
            return speicherFehler();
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
