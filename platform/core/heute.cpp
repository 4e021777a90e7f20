// The program's clock.
#include "platform/core/heute.h"

#include <utility>

namespace plat {

namespace {
std::function<QDateTime()> &uhr()
{
    static std::function<QDateTime()> u;
    return u;
}
} // namespace

QDateTime Jetzt()
{
    return uhr() ? uhr()() : QDateTime::currentDateTime();
}

QDate Heute()
{
    return Jetzt().date();
}

std::function<QDateTime()> UhrSetzen(std::function<QDateTime()> neu)
{
    return std::exchange(uhr(), std::move(neu));
}

FesteUhr::FesteUhr(const QDateTime &zeit) : vorher_(UhrSetzen([zeit] { return zeit; })) {}

FesteUhr::~FesteUhr()
{
    UhrSetzen(std::move(vorher_));
}

} // namespace plat
