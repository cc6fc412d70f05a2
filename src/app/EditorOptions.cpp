// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorOptions.h"

#include <QCommandLineParser>

#include <string_view>

namespace {

// AddEditorOptions and ReadEditorOptions both use these names, so a renamed option stays in step
// in both places.
const QString kTables = QStringLiteral("tables");
const QString kScreenshot = QStringLiteral("screenshot");
const QString kQuitAfterPaint = QStringLiteral("quit-after-paint");

}  // namespace

// Call this before the parser processes the arguments, because ReadEditorOptions looks the options
// up by these same names.
void AddEditorOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("TarnEdit"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {kTables,
         QStringLiteral("Directory of the game's text tables (default: the program's directory, else the "
                        "game folder chosen in the editor)."),
         QStringLiteral("DIR")},
        {kScreenshot, QStringLiteral("Save a picture of the main window and quit."), QStringLiteral("PNG")},
        {kQuitAfterPaint, QStringLiteral("Quit once the main window has been painted, printing when.")},
    });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Save or custom-general file to open."),
                                 QStringLiteral("[FILE]"));
}

// Scans the raw argv without a parser and skips argv[0]. Only exact spellings match, so "-hv" or
// "--help=x" gives false. Everything after "--" is a positional argument, so "tarnedit -- -h"
// gives false.
bool AsksForHelpOrVersion(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
            arg == "--version")
            return true;
    }
    return false;
}

// An option that was not given reads as an empty string. Only the first FILE is kept, and any
// further positional arguments are ignored.
SEditorOptions ReadEditorOptions(const QCommandLineParser& parser)
{
    SEditorOptions options;
    options.tablesDirectory = parser.value(kTables);
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty())
        options.file = files.constFirst();
    options.screenshotPath = parser.value(kScreenshot);
    options.quitAfterPaint = parser.isSet(kQuitAfterPaint);
    return options;
}
