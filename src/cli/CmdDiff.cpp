// diff A B: field-level differences between two files of the same kind, one line per difference:
// record kind, record id, field, old value, new value, separated by TABs.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "cli/CliCommon.h"
#include "savedata/FieldNames.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"

namespace {

// Longest byte range whose bytes are shown in full; longer ranges are shown cut.
constexpr size_t kMaxShownBytes = 16;

class SDiffReport {
public:
    explicit SDiffReport(SNameTables& tables) : tables_(tables) {}

    void Line(const std::string& kind, const std::string& id, const std::string& field, const std::string& oldValue,
              const std::string& newValue)
    {
        text_ += kind + '\t' + id + '\t' + field + '\t' + oldValue + '\t' + newValue + '\n';
        ++lines_;
        if (text_.size() > (1u << 16)) {
            WriteStdout(text_);
            text_.clear();
        }
    }
    void Flush()
    {
        WriteStdout(text_);
        text_.clear();
    }
    int Lines() const { return lines_; }

    // A stored name shown as UTF-8 (after the display conversion of the Traditional edition).
    std::string ShownText(const std::string& gbk) { return "\"" + GbkToUtf8(tables_.ToSimplified(gbk)) + "\""; }

private:
    SNameTables& tables_;
    std::string text_;
    int lines_ = 0;
};

std::string Hex(const uint8_t* bytes, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < std::min(length, kMaxShownBytes); ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    if (length > kMaxShownBytes)
        text += "...(" + std::to_string(length) + " bytes)";
    return text;
}

std::string ListText(const int32_t* values, size_t n)
{
    std::string text = "[";
    for (size_t i = 0; i < n; ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string ListText(const SIntList& list) { return ListText(list.data(), list.size()); }

// Kept bytes (head, item prefix, tail): the length when it changed, then every run of differing
// bytes within the common length as an inclusive offset range.
void DiffBytes(SDiffReport& report, const std::string& kind, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size())
        report.Line(kind, "-", "length", std::to_string(a.size()), std::to_string(b.size()));
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < common) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < common && a[i] != b[i])
            ++i;
        report.Line(kind, "-", "bytes " + std::to_string(start) + "-" + std::to_string(i - 1),
                    Hex(a.data() + start, i - start), Hex(b.data() + start, i - start));
    }
}

std::string WordText(BlockKind kind, int word, int32_t value)
{
    if (kind == BlockKind::General && word == 20) {  // 功勋 holds a float
        float merit = 0;
        std::memcpy(&merit, &value, sizeof merit);
        char text[64];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(merit));
        return text;
    }
    if (IsBitSetWord(kind, word)) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08x", static_cast<uint32_t>(value));
        return text;
    }
    return std::to_string(value);
}

// Known words by their name, every other byte as "block byte N".
void DiffBlock(SDiffReport& report, const std::string& kind, BlockKind blockKind, const std::string& id, const SItem& a,
               const SItem& b)
{
    const size_t size = std::min(a.BlockSize(), b.BlockSize());
    for (size_t offset = 0; offset + 4 <= size; offset += 4) {
        if (std::memcmp(a.data + offset, b.data + offset, 4) == 0)
            continue;
        const int word = static_cast<int>(offset / 4);
        const std::string name = BlockWordName(blockKind, word);
        if (!name.empty()) {
            report.Line(kind, id, name, WordText(blockKind, word, a.Word(word)), WordText(blockKind, word, b.Word(word)));
            continue;
        }
        for (size_t byte = offset; byte < offset + 4; ++byte)
            if (a.data[byte] != b.data[byte])
                report.Line(kind, id, "block byte " + std::to_string(byte), std::to_string(a.data[byte]),
                            std::to_string(b.data[byte]));
    }
}

void DiffList(SDiffReport& report, const std::string& kind, const std::string& id, const std::string& field,
              const SIntList& a, const SIntList& b)
{
    if (a != b)
        report.Line(kind, id, field, ListText(a), ListText(b));
}

// The fields after the block, per record kind.
void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SNationRec& a,
                const SNationRec& b)
{
    DiffList(report, kind, id, "城市", a.cities, b.cities);
    DiffList(report, kind, id, "军团", a.fields, b.fields);
    DiffList(report, kind, id, "国库物品", a.things, b.things);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SCityRec& a,
                const SCityRec& b)
{
    static const char* const names[5] = {"队伍", "俘虏", "在野武将", "list 4", "list 5"};
    for (size_t i = 0; i < 5; ++i)
        DiffList(report, kind, id, names[i], a.lists[i], b.lists[i]);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SGeneralRec& a,
                const SGeneralRec& b)
{
    auto carried = [](const SGeneralRec& g) {
        return SIntList(g.things.begin(), g.things.begin() + std::clamp(g.thingCount, 0, SGeneralRec::kMaxThings));
    };
    DiffList(report, kind, id, "携带物品", carried(a), carried(b));
    static const char* const names[3] = {"字", "旗号", "姓名"};
    for (size_t i = 0; i < 3; ++i)
        if (a.texts[i] != b.texts[i])
            report.Line(kind, id, names[i], report.ShownText(a.texts[i]), report.ShownText(b.texts[i]));
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const STeamRec& a,
                const STeamRec& b)
{
    auto members = [](const STeamRec& t) {
        return SIntList(t.members.begin(), t.members.begin() + std::clamp(t.memberCount, 0, STeamRec::kMaxMembers));
    };
    DiffList(report, kind, id, "成员", members(a), members(b));
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SFieldRec& a,
                const SFieldRec& b)
{
    DiffList(report, kind, id, "队伍", a.lists[0], b.lists[0]);
    DiffList(report, kind, id, "list 2", a.lists[1], b.lists[1]);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SThingRec& a,
                const SThingRec& b)
{
    if (a.kind != b.kind)
        report.Line(kind, id, "种类", std::to_string(a.kind), std::to_string(b.kind));
    if (a.ownerKind != b.ownerKind)
        report.Line(kind, id, "持有者类型", std::to_string(a.ownerKind), std::to_string(b.ownerKind));
    if (a.ownerId != b.ownerId)
        report.Line(kind, id, "持有者", std::to_string(a.ownerId), std::to_string(b.ownerId));
}

constexpr BlockKind BlockKindOf(const SNationRec&) { return BlockKind::Nation; }
constexpr BlockKind BlockKindOf(const SCityRec&) { return BlockKind::City; }
constexpr BlockKind BlockKindOf(const SGeneralRec&) { return BlockKind::General; }
constexpr BlockKind BlockKindOf(const STeamRec&) { return BlockKind::Team; }
constexpr BlockKind BlockKindOf(const SFieldRec&) { return BlockKind::Field; }

// Records are paired by position; a record present in one file only is reported as such.
template <class Rec>
void DiffTable(SDiffReport& report, const std::string& kind, const SRecordTable<Rec>& a, const SRecordTable<Rec>& b)
{
    if (a.count != b.count)
        report.Line(kind, "-", "count", std::to_string(a.count), std::to_string(b.count));
    const int32_t common = std::min(a.count, b.count);
    for (int32_t i = 1; i <= common; ++i) {
        const Rec& ra = a.records[static_cast<size_t>(i)];
        const Rec& rb = b.records[static_cast<size_t>(i)];
        const std::string id = std::to_string(ra.id);
        if (ra.id != rb.id)
            report.Line(kind, id, "id", id, std::to_string(rb.id));
        DiffFields(report, kind, id, ra, rb);
        if constexpr (std::is_base_of_v<SItem, Rec>)
            DiffBlock(report, kind, BlockKindOf(ra), id, ra, rb);
    }
    for (int32_t i = common + 1; i <= a.count; ++i)
        report.Line(kind, std::to_string(a.records[static_cast<size_t>(i)].id), "record", "present", "absent");
    for (int32_t i = common + 1; i <= b.count; ++i)
        report.Line(kind, std::to_string(b.records[static_cast<size_t>(i)].id), "record", "absent", "present");
}

const char* KindName(int32_t fileKind)
{
    return fileKind == FILE_KIND_GENERALS ? "a custom-general file" : "a save file";
}

}  // namespace

int RunDiff(SCliContext& context, const CliArgs& args)
{
    if (args.size() != 2)
        return UsageError("diff takes two files A and B");
    SSaveData a;
    SSaveData b;
    if (!LoadSave(context, a, args[0]) || !LoadSave(context, b, args[1]))
        return CLI_FILE_ERROR;
    if (a.fileKind != b.fileKind)
        return FileError(args[1], std::string("is ") + KindName(b.fileKind) + ", " + args[0] + " is " +
                                      KindName(a.fileKind) + "; only files of the same kind can be compared");

    SDiffReport report(context.Tables());
    DiffBytes(report, "head", a.head, b.head);
    DiffTable(report, "nation", a.nationTable, b.nationTable);
    DiffTable(report, "city", a.cityTable, b.cityTable);
    DiffTable(report, "general", a.generalTable, b.generalTable);
    DiffTable(report, "team", a.teamTable, b.teamTable);
    DiffTable(report, "corps", a.fieldTable, b.fieldTable);
    if (a.fileKind != FILE_KIND_GENERALS) {
        DiffBytes(report, "itemPrefix", a.thingTable.thingPrefix, b.thingTable.thingPrefix);
        DiffTable(report, "item", a.thingTable, b.thingTable);
        DiffBytes(report, "tail", a.tail, b.tail);
    }
    report.Flush();
    return report.Lines() == 0 ? CLI_OK : CLI_DIFFERS;
}
