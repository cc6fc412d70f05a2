// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 text tables of the demo world, in GBK as the game ships them.

#include <string>

#include "DemoCatalog.h"
#include "DemoWorld.h"
#include "tables/NameTables.h"

namespace {

void AddLine(std::string& text, int id, const std::string& utf8)
{
    // Each line is the decimal id, a space, the GBK text and CR LF.
    text += std::to_string(id) + " " + Utf8ToGbk(utf8) + "\r\n";
}

STableFile NameTableFile(const std::string& file, const std::vector<std::string>& names)
{
    // Entry 0 of names is never written, so table ids run from 1 to size - 1.
    STableFile table{file, {}};
    for (size_t id = 1; id < names.size(); ++id)
        AddLine(table.content, static_cast<int>(id), names[id]);
    return table;
}

}  // namespace

std::vector<STableFile> MakeTableFiles()
{
    std::vector<STableFile> files;
    files.push_back(NameTableFile("city.txt", MakeCityNames(kCityNameCount)));

    // The empty first entry puts person n at index n, matching general n's name id n in the demo
    // save.
    std::vector<std::string> people{""};
    for (const SPersonName& name : DemoPersonNames())
        people.push_back(name.Full());
    // general.txt numbers the game's own generals; the demo's general n carries name n.
    files.push_back(NameTableFile("general.txt", people));
    files.push_back(NameTableFile("GeneralName.txt", people));

    STableFile things{"thing.txt", {}};
    const std::vector<SThingKind>& kinds = ThingKinds();
    for (size_t id = 1; id < kinds.size(); ++id)
        things.content += std::to_string(id) + " " + Utf8ToGbk(kinds[id].name) + " " + Utf8ToGbk(kinds[id].type) + "\r\n";
    files.push_back(things);

    for (const SNamedTable& table : MakeReferenceTables())
        files.push_back(NameTableFile(table.file, table.names));

    STableFile levels{"GenLV.txt", {}};
    // Levels 1 to 99, each with its experience threshold.
    for (int level = 1; level <= 99; ++level)
        levels.content += std::to_string(level) + " " + std::to_string(LevelThreshold(level)) + "\r\n";
    files.push_back(levels);
    return files;
}
