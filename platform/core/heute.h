// The program's clock: today's date and the current time as every program
// reads them. Tests set a fixed time; the programs never do.
#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

namespace plat {

// The current local date and time: the set clock's time, else the system's.
QDateTime Jetzt();
// Today's date: the date of Jetzt().
QDate Heute();

// Sets the clock to a function giving the current time; an empty function
// goes back to the system clock. Returns the previous one.
std::function<QDateTime()> UhrSetzen(std::function<QDateTime()> uhr);

// Sets the clock to a fixed time for its lifetime and restores the previous
// clock afterwards (tests).
class FesteUhr {
public:
    explicit FesteUhr(const QDateTime &zeit);
    explicit FesteUhr(const QDate &tag) : FesteUhr(QDateTime(tag, QTime(0, 0))) {}
    ~FesteUhr();
    FesteUhr(const FesteUhr &) = delete;
    FesteUhr &operator=(const FesteUhr &) = delete;

private:
    std::function<QDateTime()> vorher_;
};

} // namespace plat
