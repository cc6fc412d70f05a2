// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's command line: tarnedit [--tables DIR] [--screenshot PNG] [--quit-after-paint] [FILE].

#include <QString>

class QCommandLineParser;

struct SEditorOptions {
    QString tablesDirectory;  // empty: the executable's directory
    QString file;             // empty: start untitled
    QString screenshotPath;   // save a picture of the main window and quit
    bool quitAfterPaint = false;
};

void AddEditorOptions(QCommandLineParser& parser);
// Whether the command line asks for --help (-h, -?, --help-all) or --version (-v).
bool AsksForHelpOrVersion(int argc, const char* const* argv);
// After the parser has read the arguments.
SEditorOptions ReadEditorOptions(const QCommandLineParser& parser);
