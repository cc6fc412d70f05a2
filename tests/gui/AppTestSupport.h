// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the main-window tests: a whole editor in a scratch directory (its own tables
// directory, TarnEdit.ini and user profile), message boxes and file dialogs answered by the test,
// and save files written from the small fixtures.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

#include "../unit/SaveFixtures.h"
#include "ScratchProfile.h"
#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/CTarnEditDoc.h"
#include "app/CTarnEditView.h"
#include "app/UserPrompts.h"
#include "edits/WriteCityValues.h"
#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/CTabListCtrl.h"

// The bytes of a file, empty when it cannot be read.
inline fixtures::Bytes ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return fixtures::Bytes(bytes.begin(), bytes.end());
}

// An edit as the dialogs make it: one operation run through the document's undo stack (the
// first city's money goes up by one).
inline void EditFirstCity(CTarnEditDoc& document)
{
    const SCityRec& city = document.Data().cityTable.records[1];
    std::array<int32_t, 6> values = SWriteCityValues::ReadValues(city);
    values[2] += 1;
    document.Execute(std::make_unique<SWriteCityValues>(std::vector<int32_t>{city.id}, values,
                                                        std::array<bool, 6>{false, false, true}, CityEditText(1)));
}

class SAppHarness {
public:
    SAppHarness()
    {
        QDir(dir.path()).mkpath(QStringLiteral("tables"));
        SetPromptHandler([this](const SPrompt& prompt) {
            prompts.push_back(prompt);
            if (!IsQuestion(prompt.kind) || answers.empty())
                return IsQuestion(prompt.kind) ? QMessageBox::Cancel : QMessageBox::Ok;
            const QMessageBox::StandardButton answer = answers.front();
            answers.pop_front();
            return answer;
        });
        SetFileDialogHandler([this](bool forSaving, const QString& suggestedPath) {
            dialogs.push_back(forSaving);
            dialogFolders.push_back(suggestedPath);
            if (chosenPaths.empty())
                return QString();
            const QString path = chosenPaths.front();
            chosenPaths.pop_front();
            return path;
        });
        SetFolderDialogHandler([this](const QString&) {
            ++folderDialogs;
            if (chosenFolders.empty())
                return QString();
            const QString folder = chosenFolders.front();
            chosenFolders.pop_front();
            return folder;
        });
    }

    ~SAppHarness()
    {
        app.reset();
        SetPromptHandler({});
        SetFileDialogHandler({});
        SetFolderDialogHandler({});
    }

    // Builds the editor; the INI lies in the scratch directory unless one was named.
    bool Start(const QString& file = QString())
    {
        app = std::make_unique<CTarnEditApp>(Path(QStringLiteral("tables")));
        app->SetIniPath(iniPath.isEmpty() ? Path(QStringLiteral("TarnEdit.ini")) : iniPath);
        return app->InitInstance(file, true);
    }

    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QString WriteFile(const QString& name, const fixtures::Bytes& bytes) const
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    CMainFrame& Frame() const { return *app->MainFrame(); }
    CTarnEditDoc& Doc() const { return *app->Document(); }
    CTabListCtrl& Tabs() const { return *Frame().findChild<CTabListCtrl*>(QStringLiteral("1000")); }
    CListCtrlEx& Page(int id) const { return *Frame().findChild<CListCtrlEx*>(QString::number(id)); }
    QAction& Action(int id) const { return *Frame().findChild<QAction*>(QString::number(id)); }

    // Runs a command the way its menu item does.
    void Choose(int id) const { Action(id).trigger(); }

    QTemporaryDir dir;
    QString iniPath;
    std::unique_ptr<CTarnEditApp> app;
    std::vector<SPrompt> prompts;
    std::deque<QMessageBox::StandardButton> answers;  // for the questions, in order
    std::vector<bool> dialogs;                        // each file dialog shown: true for saving
    std::vector<QString> dialogFolders;               // where each opened (saving as: on the file)
    std::deque<QString> chosenPaths;                  // what the file dialogs answer
    int folderDialogs = 0;                            // folder choosers shown
    std::deque<QString> chosenFolders;                // what they answer
};
