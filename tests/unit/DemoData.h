// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo world of tarnedit-mkdemo, made once per test program in a scratch directory, read as
// the editor opens it; and the check every edit operation must pass.

#include <gtest/gtest.h>

#include <memory>

#include "CliRunner.h"
#include "SaveFixtures.h"
#include "edits/EditOperation.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

class SDemoData {
public:
    // The scratch directory holding bin/*.txt and demo/*.sav, made on first use.
    static const SCliSandbox& Box()
    {
        static const std::unique_ptr<SCliSandbox> box = [] {
            auto made = std::make_unique<SCliSandbox>();
            const SCliResult result = made->RunProgram("tarnedit-mkdemo", {made->Path("build").string()});
            EXPECT_EQ(result.status, 0) << result.err;
            return made;
        }();
        return *box;
    }
    static std::string TablesDir() { return (Box().Path("build") / "bin").string(); }
    static std::string File(const std::string& name) { return (Box().Path("build") / "demo" / name).string(); }
};

// One demo file read into its own data with the demo tables.
struct SDemoFile {
    explicit SDemoFile(const std::string& name)
    {
        data.context.nameTables = &tables;
        SReadError error;
        loaded = ReadSave(data, SDemoData::File(name), false, &error);
        EXPECT_TRUE(loaded) << error.message;
    }

    SNameTables tables{SDemoData::TablesDir()};
    SSaveData data;
    bool loaded = false;
};

// Apply then revert gives back the bytes from before; apply, revert, apply the bytes of one
// apply. Leaves the operation applied.
inline void ExpectExactRevert(SSaveData& data, SEditOperation& operation)
{
    const fixtures::Bytes before = fixtures::Serialize(data);
    operation.Apply(data);
    const fixtures::Bytes applied = fixtures::Serialize(data);
    operation.Revert(data);
    EXPECT_EQ(fixtures::Serialize(data), before) << operation.Text() << ": revert";
    operation.Apply(data);
    EXPECT_EQ(fixtures::Serialize(data), applied) << operation.Text() << ": apply again";
}
