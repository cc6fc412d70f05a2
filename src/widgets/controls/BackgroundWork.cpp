#include "widgets/controls/BackgroundWork.h"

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
    QEventLoop loop;
    bool finished = false;
    QObject::connect(thread.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    thread->start();

    // First a moment in which the window paints but takes no input (it is kept for later, when a
    // modal dialog is up).
    QTimer::singleShot(kQuietMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        QProgressDialog dialog(label, QStringLiteral("取消"), 0, kSteps, parent);
        dialog.setObjectName(QStringLiteral("progress"));
        dialog.setWindowTitle(QStringLiteral("TarnEdit"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            progress.cancel = true;
            dialog.setLabelText(QStringLiteral("正在取消……"));
        });
        QTimer update;
        QObject::connect(&update, &QTimer::timeout, &dialog, [&] {
            const int64_t total = progress.total;
            if (total > 0 && !progress.cancel)
                dialog.setValue(static_cast<int>(std::min<int64_t>(progress.done, total) * kSteps / total));
        });
        update.start(kUpdateMilliseconds);
        dialog.show();
        if (!finished)
            loop.exec();
    }
    thread->wait();
}
