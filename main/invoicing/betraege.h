// The rounding of amounts lives with the classes the programs share
// (common/betraege.h), so that the season prices and the block bookings round
// by the invoicing core's rule.
#pragma once

#include "common/betraege.h"
