// SPDX-License-Identifier: GPL-3.0-or-later
// Long work behind a progress dialog: the window keeps running its events while the work runs on
// a thread of its own, 取消 stops the work, and quick work shows no dialog at all.

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

#include "pages/WorkProgress.h"
#include "widgets/controls/BackgroundWork.h"

class TestWidgetsBackgroundWork : public QObject {
    Q_OBJECT

private slots:
    void quickWorkShowsNoDialog()
    {
        QWidget window;
        window.show();
        SWorkProgress progress;
        bool ran = false, dialogSeen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] { dialogSeen |= QApplication::activeModalWidget() != nullptr; });
        poll.start(5);
        RunBehindProgress(&window, QStringLiteral("quick"), progress, [&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(!dialogSeen);
    }

    void cancelStopsTheWorkWhileTheWindowRuns()
    {
        QWidget window;
        window.show();
        SWorkProgress progress;
        progress.total = 200;
        progress.done = 50;
        int ticks = 0;  // events the window ran while the work went on
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(10);
        int shownValue = -1;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->value() <= 0 || ticks < 5)
                return;
            poll.stop();
            shownValue = dialog->value();
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        poll.start(5);
        bool cancelled = false;
        RunBehindProgress(&window, QStringLiteral("long"), progress, [&] {
            // Ends on 取消, or after a while so that a failing test does not hang.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!progress.cancel && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            cancelled = progress.cancel;
        });
        QVERIFY(cancelled);
        QCOMPARE(shownValue, 250);  // a quarter of the way, in thousandths
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestWidgetsBackgroundWork)
#include "test_widgets_background_work.moc"
