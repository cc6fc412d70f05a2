// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo files: the game's text tables and three files built in memory with the save model.

#include <cstdint>
#include <string>
#include <vector>

struct SSaveData;

struct SWorldSize {
    int nations;
    int cities;
    int generals;
    int teams;
    int corps;
    int items;
    int customGenerals;  // player-made generals named in the tail
};

constexpr SWorldSize kDemoWorld{36, 100, 600, 300, 20, 2000, 10};
// The largest file the model allows in practice.
constexpr SWorldSize kStressWorld{99, 399, 1999, 20000, 999, 64000, 10};
constexpr int kCustomGeneralFileGenerals = 40;

constexpr int kCityNameCount = 399;

// Each table as file name and content (GBK, CR LF line ends).
struct STableFile {
    std::string name;
    std::string content;
};
std::vector<STableFile> MakeTableFiles();

// A save of the given size: consistent places, members, rulers, treasuries and carried items, a
// kept head, an item prefix and a tail naming the player-made generals.
void BuildSave(SSaveData& data, const SWorldSize& size, uint64_t seed);

// A custom-general file of `count` generals with their three names.
void BuildCustomGeneralFile(SSaveData& data, int count, uint64_t seed);
