// A piece of work done in one write transaction: committed when it ends,
// rolled back when it throws, so that it is stored whole or not at all.
#pragma once

#include "platform/db/database.h"

#include <type_traits>
#include <utility>

// Runs `arbeit` inside a transaction of `db` (inside a transaction of the
// caller's it becomes part of that one) and returns its result. Rethrows
// what it throws after rolling back; throws the engine's errors of begin and
// commit.
template <typename F> auto InEinerTransaktion(plat::db::Database db, F &&arbeit) -> decltype(arbeit())
{
    db.beginTrans();
    try {
        if constexpr (std::is_void_v<decltype(arbeit())>) {
            std::forward<F>(arbeit)();
            db.commitTrans();
        } else {
            auto ergebnis = std::forward<F>(arbeit)();
            db.commitTrans();
            return ergebnis;
        }
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}
