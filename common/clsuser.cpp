// User name from the password database, by the real user id: the user who
// started the program, not an identity the process may have taken on.
#include "common/clsuser.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>
#include <vector>

QString clsUser::NameDesUsers() const
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return QString();
    return QFile::decodeName(found->pw_name);
}
