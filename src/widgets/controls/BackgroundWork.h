// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long work (reading a large table) on a thread of its own, so that the window keeps painting:
// a modal progress dialog shows how far it has come and its 取消 asks the work to stop. The
// work must not touch widgets, and nothing may change the data it reads meanwhile; the modal
// dialog keeps the user's hands off the window while it runs.

#include <QString>

#include <functional>

struct SWorkProgress;
class QWidget;

// Runs `work` and returns when it has ended (after 取消 too: the work sees progress.cancel and
// stops). The dialog shows only when the work takes longer than a moment (under half a second);
// until then the window waits for it.
void RunBehindProgress(QWidget* parent, const QString& label, SWorkProgress& progress,
                       const std::function<void()>& work);
