// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a save in a test as the editor does: the bytes and the identity as read, so that a later
// save notices what changed on disk since.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "savedata/FileIO.h"
#include "savedata/OpenedFile.h"

inline void OpenAsEditor(SOpenedFile& file, const std::string& path)
{
    SFileBytes bytes;
    SFileIdentity identity;
    ASSERT_TRUE(ReadWholeFile(path, bytes, nullptr, &identity));
    file.Opened(path, std::move(bytes), identity);
}
