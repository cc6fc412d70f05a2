// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/BackgroundWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "pages/WorkProgress.h"

namespace {

// Quick work ends before the dialog would show: it never flashes.
constexpr int kQuietMilliseconds = 400;
constexpr int kUpdateMilliseconds = 50;
constexpr int kSteps = 1000;

}  // namespace

void RunBehindProgress(QWidget* parent, const QString& label, SWorkProgress& progress,
                       const std::function<void()>& work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    // Quick work ends within a moment in which nothing else runs: no dialog flashes, and no event
    // can reach the data the work reads before the modal dialog keeps the user's hands off.
    if (thread->wait(QDeadlineTimer(kQuietMilliseconds)))
        return;

    QProgressDialog dialog(label, QCoreApplication::translate("BackgroundWork", "取消"), 0, kSteps, parent);
    dialog.setObjectName(QStringLiteral("progress"));
    dialog.setWindowTitle(QStringLiteral("TarnEdit"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        progress.cancel = true;
        dialog.setLabelText(QCoreApplication::translate("BackgroundWork", "正在取消……"));
    });
    QTimer update;
    QObject::connect(&update, &QTimer::timeout, &dialog, [&] {
        const int64_t total = progress.total;
        if (total > 0 && !progress.cancel)
            dialog.setValue(static_cast<int>(std::min<int64_t>(progress.done, total) * kSteps / total));
    });
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    update.start(kUpdateMilliseconds);
    dialog.show();
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
}
