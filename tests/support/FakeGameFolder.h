// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: a game installed under Program Files (x86), as its installer puts it, and the place
// where Windows keeps the copies of its saves it made for the game (the user's
// %LOCALAPPDATA%\VirtualStore). Both are new folders of this test, removed when it ends.

#include <string>

class SFakeGameFolder {
public:
    SFakeGameFolder();
    ~SFakeGameFolder();
    SFakeGameFolder(const SFakeGameFolder&) = delete;
    SFakeGameFolder& operator=(const SFakeGameFolder&) = delete;

    // Whether both folders could be made.
    bool Ready() const { return ready_; }
    // NAME in the game's save folder, and where Windows keeps the game's copy of it (the program's
    // own text for paths).
    std::string Original(const std::string& name) const { return saves_ + "\\" + name; }
    std::string Copy(const std::string& name) const { return copies_ + "\\" + name; }

private:
    std::string game_;    // ...\Program Files (x86)\TarnEdit 测试 N
    std::string store_;   // ...\VirtualStore\Program Files (x86)\TarnEdit 测试 N
    std::string saves_;   // game_\存档
    std::string copies_;  // store_\存档
    bool ready_ = false;
};
