/*
 * Decides whether a user could have written a file directly, going by the file's stat data. The
 * superuser, the file's owner and this process's effective user pass at once. Otherwise the mode
 * must make the file writable by all, or writable by its group with the user in that group, either
 * as the user's own group or as one of its others, found through the password and group databases.
 */
#include "platform/durable/Trust.h"

#include <QVarLengthArray>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace Trust {

namespace {

// Whether `user` is a member of `group`, as its own group or as one of its others.
bool inGroup(uid_t user, gid_t group)
{
    QVarLengthArray<char, 1024> buffer(1024);
    passwd entry {};
    passwd* found = nullptr;
    // getpwuid_r answers ERANGE while the buffer is too small, so it doubles from 1024 bytes up to
    // 1 MiB; past that the lookup gives up and the user counts as in no group.
    while (::getpwuid_r(user, &entry, buffer.data(), size_t(buffer.size()), &found) == ERANGE && buffer.size() < (1 << 20))
        buffer.resize(buffer.size() * 2);
    if (!found) return false;
    if (found->pw_gid == group) return true;
    QVarLengthArray<gid_t, 64> groups(64);
    int count = int(groups.size());
    // With more than 64 groups the call fails and sets count to the number needed; the list is
    // grown to that and read once more.
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(count);
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
    }
    for (int i = 0; i < count; ++i)
        if (groups[i] == group) return true;
    return false;
}

} // namespace

bool couldWrite(uid_t owner, const struct stat& target)
{
    if (owner == 0 || owner == target.st_uid || owner == ::geteuid()) return true;
    if (target.st_mode & S_IWOTH) return true;
    return (target.st_mode & S_IWGRP) && inGroup(owner, target.st_gid);
}

} // namespace Trust
