// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the program right after the first paint of the watched window, printing the moment of
// that paint on the monotonic clock ("first-paint-ns N") so that a start-up benchmark can
// measure from launch to first paint without counting the program's exit.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

class CQuitAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // After this paint has been delivered and the window flushed.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint-ns %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};
