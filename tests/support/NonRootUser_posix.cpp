// SPDX-License-Identifier: GPL-3.0-or-later
#include "NonRootUser.h"

#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

bool LeaveRoot()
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

bool GiveToNobody(const std::filesystem::path& path)
{
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNoGroup) == 0;
}

bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }
