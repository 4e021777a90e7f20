// The database files of the system (names only so far).
#include "data/databasefiles.h"
