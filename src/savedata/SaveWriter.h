#pragma once
// Writes an SSaveData back in the layout the reader consumes: kept head, rebuilt sections, kept
// item prefix and tail.

#include <cstdint>
#include <string>
#include <vector>

struct SSaveData;

// The complete file image.
std::vector<uint8_t> SerializeSave(const SSaveData& data);

// Writes the image to a temporary file beside `path` and renames it over `path`, so that a failed
// save leaves the old file as it was. Returns false with a reason (UTF-8, Chinese) on failure.
bool WriteSave(const SSaveData& data, const std::string& path, std::string* error = nullptr);
