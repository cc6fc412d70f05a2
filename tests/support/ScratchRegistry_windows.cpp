// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchRegistry.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::wstring g_scratchKey;

void RemoveScratchKey()
{
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, g_scratchKey.c_str());
}

}  // namespace

void UseScratchUserRegistry()
{
    if (!g_scratchKey.empty())
        return;
    const std::wstring name = L"Software\\TarnEdit tests\\" + std::to_wstring(::GetCurrentProcessId());
    HKEY scratch = nullptr;
    ::RegDeleteTreeW(HKEY_CURRENT_USER, name.c_str());  // left by a process of the same id that was killed
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scratch,
                          nullptr) != ERROR_SUCCESS)
        std::abort();  // the tests would write into the user's own profile
    if (::RegOverridePredefKey(HKEY_CURRENT_USER, scratch) != ERROR_SUCCESS)
        std::abort();
    ::RegCloseKey(scratch);
    g_scratchKey = name;
    std::atexit(RemoveScratchKey);
}
