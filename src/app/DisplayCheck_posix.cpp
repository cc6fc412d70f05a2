// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// An empty variable counts as unset, so DISPLAY= with no value reads the same as no DISPLAY at
// all.
const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Installed by BeginDisplayWatch. A message counts as a platform one when its text mentions
// "platform plugin" or its category starts with "qt.qpa". A fatal platform message prints the
// single NoDisplayLine and leaves through _Exit(1), so Qt's own abort never runs. Platform
// messages that are not fatal are dropped. Every other message is formatted as Qt would format it,
// and a fatal one ends the program here.
void WatchDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platformMessage = message.contains(QLatin1String("platform plugin")) ||
                                 (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0);
    if (type == QtFatalMsg && platformMessage) {
        const char* display = Variable("DISPLAY");
        const std::string reason = std::string("cannot reach the display \"") + (display ? display : "") + "\"";
        std::fprintf(stderr, "%s\n", NoDisplayLine(reason).c_str());
        std::_Exit(1);
    }
    if (platformMessage)
        return;  // the one line above says it, should Qt give up
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg)
        std::abort();
}

}  // namespace

bool DisplayCanBeMissing() { return true; }

std::string MissingDisplayReason()
{
    // Only the environment is read here. A display that is named but dead is caught later, by the
    // watch.
    if (Variable("QT_QPA_PLATFORM") || Variable("WAYLAND_DISPLAY") || Variable("DISPLAY"))
        return {};
    return "no display (DISPLAY is not set)";
}

std::string NoDisplayLine(const std::string& reason)
{
    return "tarnedit: " + reason + "; run it under a virtual one: xvfb-run tarnedit [FILE], or xvfb-run make run";
}

// This replaces whatever handler was installed before. EndDisplayWatch passes nullptr, which puts
// back Qt's default handler.
void BeginDisplayWatch() { qInstallMessageHandler(WatchDisplay); }

void EndDisplayWatch() { qInstallMessageHandler(nullptr); }
