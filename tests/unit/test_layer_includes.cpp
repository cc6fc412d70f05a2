// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of src/ and what each may include: a file includes only its own folder and the
// layers listed for it, and only the widgets and the layers above them include Qt. A new folder
// under src/ gets its line here before any file in it is accepted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SLayer {
    std::string folder;                // under src/
    std::vector<std::string> mayUse;   // the folders of other layers it may include
    bool qt;                           // whether it may include Qt headers
};

// tables ← savedata ← {pages, edits} ← widgets ← app; cli beside app, without Qt or widgets.
// Inside the widgets the controls know no page grid and no dialog; a page grid opens its edit
// dialog and a dialog may show a page grid.
const std::vector<SLayer>& Layers()
{
    static const std::vector<std::string> core = {"tables", "savedata", "pages", "edits"};
    static const auto plus = [](std::vector<std::string> base, std::initializer_list<const char*> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    static const std::vector<SLayer> layers = {
        {"tables", {}, false},
        {"savedata", {"tables"}, false},
        {"pages", {"tables", "savedata", "edits"}, false},
        {"edits", {"tables", "savedata", "pages"}, false},
        {"widgets/controls", core, true},
        {"widgets/grids", plus(core, {"widgets/controls", "widgets/dialogs"}), true},
        {"widgets/dialogs", plus(core, {"widgets/controls", "widgets/grids"}), true},
        {"app", plus(core, {"widgets/controls", "widgets/grids", "widgets/dialogs"}), true},
        {"cli", core, false},
    };
    return layers;
}

const SLayer* LayerOf(const std::string& path)
{
    const SLayer* found = nullptr;
    for (const SLayer& layer : Layers())
        if (path.starts_with(layer.folder + "/") && (!found || layer.folder.size() > found->folder.size()))
            found = &layer;
    return found;
}

bool IsTopFolder(const std::string& name)
{
    for (const SLayer& layer : Layers())
        if (layer.folder == name || layer.folder.starts_with(name + "/"))
            return true;
    return false;
}

struct SInclude {
    int line;
    std::string target;  // "savedata/SaveData.h", or "<QString>"
};

// Every .h and .cpp under src/ (by its path there) with its includes of the project's layers
// and of Qt; other includes (the standard library, a header beside the file, a generated one)
// are left out.
std::map<std::string, std::vector<SInclude>> ReadIncludes(const fs::path& src)
{
    static const std::regex projectInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex qtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]+/[^>]*|q[a-z]+\.h)>)");
    std::map<std::string, std::vector<SInclude>> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::vector<SInclude>& includes = files[fs::relative(entry.path(), src).generic_string()];
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, qtInclude)) {
                includes.push_back({number, "<" + match[1].str() + ">"});
            } else if (std::regex_search(line, match, projectInclude)) {
                const std::string target = match[1].str();
                const size_t slash = target.find('/');
                if (slash != std::string::npos && IsTopFolder(target.substr(0, slash)))
                    includes.push_back({number, target});
            }
        }
    }
    return files;
}

// "src/savedata/X.cpp:12: includes pages/Y.h" for every include a file's layer may not make.
std::vector<std::string> LayerViolations(const std::map<std::string, std::vector<SInclude>>& files)
{
    std::vector<std::string> violations;
    for (const auto& [path, includes] : files) {
        if (path.find('/') == std::string::npos)
            continue;  // generated-header templates beside the layers
        const SLayer* own = LayerOf(path);
        if (!own) {
            violations.push_back("src/" + path + ": in no layer");
            continue;
        }
        for (const SInclude& include : includes) {
            bool allowed = own->qt;
            if (!include.target.starts_with("<")) {
                const SLayer* used = LayerOf(include.target);
                allowed = used && (used == own || std::find(own->mayUse.begin(), own->mayUse.end(), used->folder) !=
                                                      own->mayUse.end());
            }
            if (!allowed)
                violations.push_back("src/" + path + ":" + std::to_string(include.line) + ": includes " +
                                     include.target);
        }
    }
    return violations;
}

// Classes of the Qt layers that include each other in a circle, a header and its source counting
// as one: "include circle: app/A -> app/B -> app/A", once per circle found. There each file holds
// one class (a window, the document, a grid, a dialog) and a circle is a knot of classes that
// know each other; the core's files are functions of one layer that use each other freely.
std::vector<std::string> IncludeCircles(const std::map<std::string, std::vector<SInclude>>& files)
{
    const auto unitOf = [](const std::string& path) { return path.substr(0, path.rfind('.')); };
    std::map<std::string, std::set<std::string>> uses;
    for (const auto& [path, includes] : files) {
        const SLayer* layer = LayerOf(path);
        if (!layer || !layer->qt)
            continue;
        std::set<std::string>& used = uses[unitOf(path)];
        for (const SInclude& include : includes)
            if (files.contains(include.target) && unitOf(include.target) != unitOf(path))
                used.insert(unitOf(include.target));
    }
    std::vector<std::string> circles;
    std::map<std::string, int> state;  // 1: on the current path, 2: done
    std::vector<std::string> path;
    const std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        state[unit] = 1;
        path.push_back(unit);
        for (const std::string& next : uses[unit]) {
            if (state[next] == 1) {
                std::string text = "include circle:";
                for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at)
                    text += " " + *at + " ->";
                circles.push_back(text + " " + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[unit] = 2;
    };
    for (const auto& [unit, used] : uses)
        if (state[unit] == 0)
            visit(unit);
    return circles;
}

std::vector<std::string> IncludeProblems(const fs::path& src)
{
    const auto files = ReadIncludes(src);
    std::vector<std::string> problems = LayerViolations(files);
    const std::vector<std::string> circles = IncludeCircles(files);
    problems.insert(problems.end(), circles.begin(), circles.end());
    return problems;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(LayerIncludes, NoFileOfTheSourceTreeIncludesAHigherLayerOrQtBelowTheWidgetsOrInACircle)
{
    const std::vector<std::string> problems = IncludeProblems(fs::path(TARNEDIT_SOURCE_DIR) / "src");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// A small tree with one file per case shows that the check finds what it must and only that.
TEST(LayerIncludes, ReportsEachWrongIncludeAndCircleAndAcceptsTheAllowedOnes)
{
    const fs::path root = fs::temp_directory_path() / ("tarnedit-layers-" + std::to_string(std::random_device()()));
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("Version.h.in", "#include \"app/CMainFrame.h\"\n");
    write("tables/Loader.cpp", "#include \"tables/Names.h\"\n#include <vector>\n#include <queue>\n");
    write("savedata/Model.h", "#include \"tables/Names.h\"\n#include \"pages/Page.h\"\n");
    write("savedata/Text.cpp", "  #  include <QString>\n#include <QtCore/qglobal.h>\n");
    write("pages/Changes.cpp", "#include \"edits/SetFields.h\"\n#include \"savedata/Model.h\"\n");
    write("edits/Op.cpp", "#include \"widgets/controls/CListCtrlEx.h\"\n");
    write("widgets/controls/Grid.cpp", "#include <QWidget>\n#include \"widgets/grids/CCity.h\"\n");
    write("widgets/grids/CCity.cpp", "#include \"widgets/dialogs/CCityEditDialog.h\"\n");
    write("widgets/dialogs/CPick.cpp", "#include \"widgets/grids/CGeneral.h\"\n#include \"app/CTarnEditDoc.h\"\n");
    write("widgets/other/X.cpp", "\n");
    write("app/View.cpp", "#include \"widgets/grids/CCity.h\"\n#include \"cli/CliCommon.h\"\n#include \"Version.h\"\n");
    write("cli/Cmd.cpp", "#include \"edits/SetFields.h\"\n#include \"widgets/controls/Grid.h\"\n#include <QFile>\n");
    write("tables/Old.cpp", "// #include \"app/CMainFrame.h\"\n");
    write("app/Doc.h", "#include \"savedata/Model.h\"\n");
    write("app/Doc.cpp", "#include \"app/Doc.h\"\n#include \"app/View.h\"\n");
    write("app/View.h", "#include \"app/Frame.h\"\n");
    write("app/Frame.h", "\n");
    write("app/Frame.cpp", "#include \"app/Doc.h\"\n");
    write("tables/Loader.h", "\n");
    write("tables/Names.h", "\n");
    write("tables/Names.cpp", "#include \"tables/Loader.h\"\n");

    const std::vector<std::string> expected = {
        "src/app/View.cpp:2: includes cli/CliCommon.h",
        "src/cli/Cmd.cpp:2: includes widgets/controls/Grid.h",
        "src/cli/Cmd.cpp:3: includes <QFile>",
        "src/edits/Op.cpp:1: includes widgets/controls/CListCtrlEx.h",
        "src/savedata/Model.h:2: includes pages/Page.h",
        "src/savedata/Text.cpp:1: includes <QString>",
        "src/savedata/Text.cpp:2: includes <QtCore/qglobal.h>",
        "src/widgets/controls/Grid.cpp:2: includes widgets/grids/CCity.h",
        "src/widgets/dialogs/CPick.cpp:2: includes app/CTarnEditDoc.h",
        "src/widgets/other/X.cpp: in no layer",
        "include circle: app/Doc -> app/View -> app/Frame -> app/Doc",
    };
    EXPECT_EQ(Joined(IncludeProblems(root)), Joined(expected));
    fs::remove_all(root);
}

}  // namespace
