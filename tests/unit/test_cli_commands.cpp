// tarnedit-cli info, roundtrip and verify, and the exit statuses shared by every command.

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "SaveFixtures.h"

namespace {

using fixtures::Bytes;

TEST(CliUsage, BadCommandLinesExit64WithTheUsageText)
{
    SCliSandbox box;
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
        EXPECT_NE(result.err.find("usage: tarnedit-cli"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
}

TEST(CliUsage, HelpPrintsTheUsageAndSucceeds)
{
    SCliSandbox box;
    const SCliResult result = box.RunRaw({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("roundtrip IN OUT"), std::string::npos);
}

TEST(CliUsage, TablesMustNameADirectory)
{
    SCliSandbox box;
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
    odd[header + 8] = 1;
    WriteFileBytes(box.Path("odd.sav"), odd);
    result = box.Run({"verify", box.Path("odd.sav").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "differs at offset " + std::to_string(header + 8) + "\n");

    // Bytes after a custom-general file's general section are dropped on writing.
    Bytes longer = fixtures::SmallGeneralsBytes(3);
    const size_t end = longer.size();
    longer.push_back(0x42);
    WriteFileBytes(box.Path("longer.sav"), longer);
    result = box.Run({"verify", box.Path("longer.sav").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "differs at offset " + std::to_string(end) + "\n");
}

}  // namespace
