// tarnedit [--tables DIR] [FILE]: the editor, opening FILE when one is named.
// Two options serve the project's scripts: --screenshot PNG saves the main window once it is
// laid out and quits; --quit-after-paint quits as soon as the window has first been painted.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/EditorOptions.h"
#include "app/QuitAfterPaint.h"

// Without a display Qt would abort with a long message about platform plugins; say it in one line.
static bool HasDisplay()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "tarnedit: no display (DISPLAY is not set); run it under a virtual one: "
                             "xvfb-run tarnedit [FILE], or xvfb-run make run\n");
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarnEdit"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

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
