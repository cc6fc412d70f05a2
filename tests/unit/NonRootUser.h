#pragma once
// Tests of permissions need a user whom permissions bind: root writes any file. These run the
// code under test as nobody when the tests themselves run as root.

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Becomes nobody for good when running as root; nothing otherwise. False when root's privileges
// could not be dropped. Safe between fork and exec.
inline bool LeaveRoot()
{
    if (::geteuid() != 0)
        return true;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNoGroup, kNoGroup, kNoGroup) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0)
        return false;
    // A change of user makes the process undumpable, and so untraceable for the leak checker of
    // the sanitizer build; the tests have nothing to hide.
    ::prctl(PR_SET_DUMPABLE, 1);
    return true;
}
