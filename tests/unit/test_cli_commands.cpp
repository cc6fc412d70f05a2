// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli info, roundtrip and verify, and the exit statuses shared by every command.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "CliRunner.h"
#include "SaveFixtures.h"

namespace {

using fixtures::Bytes;

// Runs the command-line tool in a fresh sandbox per test and checks info, roundtrip and verify,
// along with rules every command shares. Bad command lines exit 64 with the usage text and nothing
// on stdout. Files that cannot be read, parsed or written exit 2 with one stderr line naming the
// file. Saves come from the fixtures helpers and are written into the sandbox; output is compared
// exactly or searched for a message. The file-rules test sets up a FIFO, a read-only copy and
// symbolic links for each case and checks afterwards that none was replaced.
TEST(CliUsage, BadCommandLinesExit64WithTheUsageText)
{
    SCliSandbox box;
    // Cases: no arguments, an unknown command, an unknown option, --tables with no value, and too
    // few or too many files for a command.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", "x.sav"},
        {"--colour", "info", "x.sav"},
        {"--tables"},
        {"info"},
        {"info", "a.sav", "b.sav"},
        {"roundtrip", "a.sav"},
        {"verify"},
        {"diff", "a.sav"},
        {"export", "a.sav"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const SCliResult result = box.Run(args);
        EXPECT_EQ(result.status, 64);
        // Searched rather than compared, so the rest of the usage text may change freely.
        EXPECT_NE(result.err.find("usage: tarnedit-cli"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
}

TEST(CliUsage, HelpPrintsTheUsageAndSucceeds)
{
    SCliSandbox box;
    const SCliResult result = box.RunRaw({"--help"});
    EXPECT_EQ(result.status, 0);
    // --help goes to stdout and succeeds, unlike the usage shown after a bad command line.
    EXPECT_NE(result.out.find("roundtrip IN OUT"), std::string::npos);
}

TEST(CliUsage, TablesMustNameADirectory)
{
    SCliSandbox box;
    // A --tables path that does not exist fails with status 2, and the one message line names it.
    const SCliResult result = box.RunRaw({"--tables", box.Path("nowhere").string(), "info", "x.sav"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1);
    EXPECT_NE(result.err.find("nowhere"), std::string::npos);
}

TEST(CliInfo, ReportsWhatASaveHolds)
{
    SCliSandbox box;
    SSaveData data;
    fixtures::BuildSmallSave(data);
    WriteFileBytes(box.Path("small.sav"), fixtures::Serialize(data));

    // The JSON is one line compared in full; tailLength comes from the built data instead of a
    // fixed number.
    const SCliResult result = box.Run({"info", box.Path("small.sav").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    // Two of the three tail names are non-empty; item 70000 counts as 4464.
    EXPECT_EQ(result.out, "{\"kind\":7,\"headLength\":3300,\"nations\":3,\"cities\":3,\"generals\":4,\"teams\":3,"
                          "\"corps\":2,\"items\":7,\"itemPrefixRecords\":2,\"tailLength\":" +
                              std::to_string(data.tail.size()) + ",\"maxThingId\":4464,\"customNames\":2}\n");
}

TEST(CliInfo, ACustomGeneralFileReportsOnlyItsGenerals)
{
    SCliSandbox box;
    WriteFileBytes(box.Path("generals.sav"), fixtures::SmallGeneralsBytes(5));
    const SCliResult result = box.Run({"info", box.Path("generals.sav").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    // Every section but the generals is zero, and headLength differs from the full save's.
    EXPECT_EQ(result.out, "{\"kind\":1,\"headLength\":2048,\"nations\":0,\"cities\":0,\"generals\":5,\"teams\":0,"
                          "\"corps\":0,\"items\":0,\"itemPrefixRecords\":0,\"tailLength\":0,\"maxThingId\":0,"
                          "\"customNames\":0}\n");
}

TEST(CliErrors, UnreadableAndRejectedFilesExit2WithOneLineNamingTheFile)
{
    SCliSandbox box;
    Bytes truncated = fixtures::SmallSaveBytes();
    truncated.resize(truncated.size() / 2);
    WriteFileBytes(box.Path("truncated.sav"), truncated);
    WriteFileBytes(box.Path("tiny.sav"), std::string("short"));
    std::filesystem::create_directories(box.Path("folder.sav"));

    // Missing, cut in half, five bytes long, and a directory: each is tried with both info and
    // verify.
    for (const std::string name : {"missing.sav", "truncated.sav", "tiny.sav", "folder.sav"}) {
        for (const std::string command : {"info", "verify"}) {
            SCOPED_TRACE(command + " " + name);
            const SCliResult result = box.Run({command, box.Path(name).string()});
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(LineCount(result.err), 1) << result.err;
            EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "");
        }
    }
    EXPECT_NE(box.Run({"info", box.Path("truncated.sav").string()}).err.find("truncated"), std::string::npos);
}

TEST(CliRoundtrip, WritesTheSameBytes)
{
    SCliSandbox box;
    // Both a full save and a custom-general file must come back byte for byte.
    for (const Bytes& image : {fixtures::SmallSaveBytes(), fixtures::SmallGeneralsBytes(5)}) {
        WriteFileBytes(box.Path("in.sav"), image);
        const SCliResult result = box.Run({"roundtrip", box.Path("in.sav").string(), box.Path("out.sav").string()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadFileText(box.Path("out.sav")), std::string(image.begin(), image.end()));
    }
}

TEST(CliRoundtrip, ARejectedFileLeavesOutAsItWas)
{
    SCliSandbox box;
    Bytes damaged = fixtures::SmallSaveBytes();
    damaged.resize(damaged.size() - 100);
    WriteFileBytes(box.Path("damaged.sav"), damaged);

    // No OUT yet: none is created.
    SCliResult result = box.Run({"roundtrip", box.Path("damaged.sav").string(), box.Path("new.sav").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1);
    EXPECT_FALSE(std::filesystem::exists(box.Path("new.sav")));

    // An existing OUT keeps its bytes.
    WriteFileBytes(box.Path("old.sav"), std::string("the previous save"));
    result = box.Run({"roundtrip", box.Path("damaged.sav").string(), box.Path("old.sav").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(ReadFileText(box.Path("old.sav")), "the previous save");
    // Five entries remain after both runs, so a temporary file left by a failed write would raise
    // the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.Path("")), {}), 5)
        << "no temporary file is left behind";
}

TEST(CliRoundtrip, AnUnwritableOutExits2)
{
    SCliSandbox box;
    WriteFileBytes(box.Path("in.sav"), fixtures::SmallSaveBytes());
    const SCliResult result =
        box.Run({"roundtrip", box.Path("in.sav").string(), box.Path("no/such/dir/out.sav").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(LineCount(result.err), 1);
    EXPECT_NE(result.err.find("out.sav"), std::string::npos) << result.err;
}

// What the tool reads and replaces: only regular files, never a file the user may not write, never
// through a backup that is a link. Every command meets the same rules (they share one core).
TEST(CliFiles, OnlyRegularFilesAreReadAndOnlyWhatIsAskedIsReplaced)
{
    const Bytes save = fixtures::SmallSaveBytes();
    const std::string saveText(save.begin(), save.end());
    const struct {
        const char* what;
        std::vector<std::string> args;  // a name ending in .sav stands for the file in the sandbox
        bool asUser;
        int status;
        const char* message;  // found in the one line on stderr
        std::function<void(const SCliSandbox&)> check;
    } cases[] = {
        {"set on a file the user may not write", {"set", "ro.sav", "generals", "all", "武力=123"}, true, 2, "只读", {}},
        {"export into a file the user may not write", {"export", "game.sav", "generals", "-o", "ro.sav"}, true, 2,
         "只读", {}},
        {"info of a FIFO", {"info", "fifo.sav"}, false, 2, "not a regular file", {}},
        {"verify of a FIFO", {"verify", "fifo.sav"}, false, 2, "not a regular file", {}},
        {"set on a FIFO", {"set", "fifo.sav", "generals", "all", "武力=123"}, false, 2, "not a regular file", {}},
        {"export of a FIFO", {"export", "fifo.sav", "generals"}, false, 2, "not a regular file", {}},
        {"diff with a FIFO", {"diff", "game.sav", "fifo.sav"}, false, 2, "not a regular file", {}},
        {"roundtrip from a FIFO", {"roundtrip", "fifo.sav", "out.sav"}, false, 2, "not a regular file", {}},
        {"roundtrip into a FIFO", {"roundtrip", "game.sav", "fifo.sav"}, false, 2, "不是普通文件", {}},
        {"set beside a .bak that is a link", {"set", "linked.sav", "generals", "all", "武力=123"}, false, 0, "",
         [&](const SCliSandbox& box) {
             EXPECT_EQ(ReadFileText(box.Path("other.sav")), "other");
             EXPECT_FALSE(std::filesystem::is_symlink(box.Path("linked.sav.bak")));
             EXPECT_TRUE(ReadFileText(box.Path("linked.sav.bak")) == saveText);
         }},
        {"roundtrip into a dangling link", {"roundtrip", "game.sav", "dangling.sav"}, false, 0, "",
         [&](const SCliSandbox& box) {
             EXPECT_TRUE(std::filesystem::is_symlink(box.Path("dangling.sav")));
             EXPECT_TRUE(ReadFileText(box.Path("missing.sav")) == saveText);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SCliSandbox box;
        // A case that needs the other user is skipped with a printed note when that user may not
        // run this build.
        if (c.asUser && !box.UserMayRunPrograms()) {
            std::printf("skipped \"%s\": nobody may not run the programs of this build\n", c.what);
            continue;
        }
        // GTEST_SKIP leaves the whole test, as every case needs the FIFO and links made below.
        if (!MakeFifo(box.Path("fifo.sav")))
            GTEST_SKIP() << "FIFOs and symbolic links are POSIX";
        for (const char* name : {"game.sav", "ro.sav", "linked.sav"})
            WriteFileBytes(box.Path(name), save);
        std::filesystem::permissions(box.Path("ro.sav"), std::filesystem::perms(0444));
        WriteFileBytes(box.Path("other.sav"), std::string("other"));
        // linked.sav.bak already exists as a link to other.sav. set must put its backup there as a
        // regular file, not write through the link.
        std::filesystem::create_symlink("other.sav", box.Path("linked.sav.bak"));
        // dangling.sav points at a file that does not exist, so roundtrip must create missing.sav
        // through the link.
        std::filesystem::create_symlink("missing.sav", box.Path("dangling.sav"));

        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(arg.ends_with(".sav") ? box.Path(arg).string() : arg);
        const SCliResult result = box.Run(args, c.asUser);
        EXPECT_EQ(result.status, c.status) << result.err;
        // On failure nothing may change: ro.sav keeps its bytes, the FIFO stays a FIFO, and
        // neither ro.sav.bak nor out.sav is created.
        if (c.status != 0) {
            EXPECT_EQ(LineCount(result.err), 1) << result.err;
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_TRUE(ReadFileText(box.Path("ro.sav")) == saveText);
            EXPECT_EQ(std::filesystem::status(box.Path("fifo.sav")).type(), std::filesystem::file_type::fifo);
            EXPECT_FALSE(std::filesystem::exists(box.Path("ro.sav.bak")));
            EXPECT_FALSE(std::filesystem::exists(box.Path("out.sav")));
        }
        if (c.check)
            c.check(box);
    }
}

TEST(CliVerify, IdenticalOrTheFirstDifferingOffset)
{
    SCliSandbox box;
    const Bytes image = fixtures::SmallSaveBytes();
    WriteFileBytes(box.Path("canonical.sav"), image);
    SCliResult result = box.Run({"verify", box.Path("canonical.sav").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "identical\n");

    // Byte 8 of a record header is not read; the writer puts 0 there.
    Bytes odd = image;
    const size_t header = fixtures::FindRecordHeader(odd, 22);
    ASSERT_NE(header, std::string::npos);
    // The first byte verify finds different is this one, so it reports status 1 and exactly this
    // offset.
    odd[header + 8] = 1;
    WriteFileBytes(box.Path("odd.sav"), odd);
    result = box.Run({"verify", box.Path("odd.sav").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "differs at offset " + std::to_string(header + 8) + "\n");

    // Bytes after a custom-general file's general section are dropped on writing.
    Bytes longer = fixtures::SmallGeneralsBytes(3);
    // end is the old size, the offset of the single appended byte.
    const size_t end = longer.size();
    longer.push_back(0x42);
    WriteFileBytes(box.Path("longer.sav"), longer);
    result = box.Run({"verify", box.Path("longer.sav").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "differs at offset " + std::to_string(end) + "\n");
}

}  // namespace
