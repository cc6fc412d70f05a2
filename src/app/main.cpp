// tarnedit [--tables DIR] [FILE]: the editor, opening FILE when one is named.
// Two options serve the project's scripts: --screenshot PNG saves the main window once it is
// laid out and quits; --quit-after-paint quits as soon as the window has first been painted.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/QuitAfterPaint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarnEdit"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("TarnEdit"));
    parser.addHelpOption();
    const QCommandLineOption tablesOption(QStringLiteral("tables"),
                                          QStringLiteral("Directory of the game's text tables."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Save a picture of the main window and quit."),
                                              QStringLiteral("PNG"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after-paint"),
                                        QStringLiteral("Quit once the main window has been painted."));
    parser.addOptions({tablesOption, screenshotOption, quitOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Save or custom-general file to open."));
    parser.process(application);

    const QStringList files = parser.positionalArguments();
    CTarnEditApp app(parser.value(tablesOption));
    app.InitInstance(files.isEmpty() ? QString() : files.constFirst());

    CQuitAfterPaint quitAfterPaint;
    if (parser.isSet(quitOption))
        app.MainFrame()->installEventFilter(&quitAfterPaint);

    int status = 0;
    if (parser.isSet(screenshotOption)) {
        const QString path = parser.value(screenshotOption);
        QTimer::singleShot(200, &application, [&app, &status, path] {
            if (!app.MainFrame()->grab().save(path))
                status = 1;
            QCoreApplication::quit();
        });
    }
    const int result = application.exec();
    return status != 0 ? status : result;
}
