// The guest address save, as the reservation save calls it, until the guest
// panel saves the address itself: nothing is written, and the save goes on.
#include "main/guests/gastpanel.h"

namespace stavenor {

bool Gastpanel::AdressSpeichern()
{
    return true;
}

} // namespace stavenor
