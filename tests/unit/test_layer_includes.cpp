// The layers of src/ and what each may include: a file includes only its own folder and the
// layers listed for it, and only the widgets and the layers above them include Qt. A new folder
// under src/ gets its line here before any file in it is accepted.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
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

// "src/savedata/X.cpp:12: includes pages/Y.h" for every include a file's layer may not make.
std::vector<std::string> LayerViolations(const fs::path& src)
{
    static const std::regex projectInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex qtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]+/[^>]*|q[a-z]+\.h)>)");
    std::vector<std::string> violations;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        if (relative.find('/') == std::string::npos)
            continue;  // generated-header templates beside the layers
        const SLayer* own = LayerOf(relative);
        if (!own) {
            violations.push_back("src/" + relative + ": in no layer");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string where = "src/" + relative + ":" + std::to_string(number) + ": includes ";
            std::smatch match;
            if (std::regex_search(line, match, qtInclude) && !own->qt) {
                violations.push_back(where + "<" + match[1].str() + ">");
            } else if (std::regex_search(line, match, projectInclude)) {
                const std::string target = match[1].str();
                const size_t slash = target.find('/');
                if (slash == std::string::npos || !IsTopFolder(target.substr(0, slash)))
                    continue;  // beside the file, or generated
                const SLayer* used = LayerOf(target);
                const bool allowed = used && (used == own || std::find(own->mayUse.begin(), own->mayUse.end(),
                                                                       used->folder) != own->mayUse.end());
                if (!allowed)
                    violations.push_back(where + target);
            }
        }
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(LayerIncludes, NoFileOfTheSourceTreeIncludesAHigherLayerOrQtBelowTheWidgets)
{
    const std::vector<std::string> violations = LayerViolations(fs::path(TARNEDIT_SOURCE_DIR) / "src");
    EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// A small tree with one file per case shows that the check finds what it must and only that.
TEST(LayerIncludes, ReportsEachWrongIncludeAndAcceptsTheAllowedOnes)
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
    };
    EXPECT_EQ(Joined(LayerViolations(root)), Joined(expected));
    fs::remove_all(root);
}

}  // namespace
