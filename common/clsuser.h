// The name of the user the program runs for, written into the created-by and
// changed-by fields of the records a user saves.
#pragma once

#include <QString>

class clsUser {
public:
    // The login name of the process owner; "" when the system knows no name
    // for the user id.
    QString NameDesUsers() const;
};
