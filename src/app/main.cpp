// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit [--tables DIR] [FILE]: the editor, opening FILE when one is named. --help and
// --version answer on the terminal without a display.
// Two options serve the project's scripts: --screenshot PNG saves the main window once it is
// laid out and quits; --quit-after-paint quits as soon as the window has first been painted.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <string>

#include "Version.h"
#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/DisplayCheck.h"
#include "app/EditorOptions.h"
#include "app/QuitAfterPaint.h"
#include "savedata/FileSizeLimit.h"

namespace {

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("TarnEdit"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNEDIT_VERSION));
}

// Prints the help or the version and ends the program; needs no display. Qt prints the version as
// "TarnEdit VERSION" (on Windows without a console in a message box); the license lines follow it.
int AnswerOnTheTerminal(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    NameApplication();
    QCoreApplication::setApplicationVersion(
        QStringLiteral(TARNEDIT_VERSION "\n" TARNEDIT_LICENSE_NOTICE "\n" TARNEDIT_COPYRIGHT));
    QCommandLineParser parser;
    AddEditorOptions(parser);
    parser.process(application);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (AsksForHelpOrVersion(argc, argv))
        return AnswerOnTheTerminal(argc, argv);
    FailWritesPastFileSizeLimit();
    const std::string noDisplay = MissingDisplayReason();
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", NoDisplayLine(noDisplay).c_str());
        return 1;
    }
    BeginDisplayWatch();
    QApplication application(argc, argv);
    EndDisplayWatch();
    NameApplication();

    QCommandLineParser parser;
    AddEditorOptions(parser);
    parser.process(application);
    const SEditorOptions options = ReadEditorOptions(parser);

    CTarnEditApp app(options.tablesDirectory);
    app.InitInstance(options.file);

    CQuitAfterPaint quitAfterPaint;
    if (options.quitAfterPaint)
        app.MainFrame()->installEventFilter(&quitAfterPaint);

    int status = 0;
    if (!options.screenshotPath.isEmpty()) {
        QTimer::singleShot(200, &application, [&app, &status, path = options.screenshotPath] {
            if (!app.MainFrame()->grab().save(path))
                status = 1;
            QCoreApplication::quit();
        });
    }
    const int result = application.exec();
    return status != 0 ? status : result;
}
