// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes an SSaveData back in the layout the reader consumes: kept head, rebuilt sections, kept
// item prefix and tail.

#include <cstdint>
#include <string>
#include <vector>

#include "savedata/FileIO.h"

struct SSaveData;

// Produces the file image front to back in pieces of a few dozen kilobytes, each handed to
// `write` as soon as it is complete, so that no copy of the whole image is ever held. Returns
// false as soon as `write` does.
bool SerializeSave(const SSaveData& data, const SByteSink& write);

// The complete file image in one buffer.
std::vector<uint8_t> SerializeSave(const SSaveData& data);

// Writes the image to a temporary file beside `path` and renames it over `path`, so that a failed
// save leaves the old file as it was. Returns false with a reason (UTF-8, Chinese) on failure.
bool WriteSave(const SSaveData& data, const std::string& path, std::string* error = nullptr);
