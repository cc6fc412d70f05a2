// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new, empty folder of its own under the system's temporary folder, removed with everything in
// it when the object goes.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

class SScratchDirectory {
public:
    explicit SScratchDirectory(const std::string& prefix)
    {
        std::random_device seed;
        // Seeded from random_device, so processes started together pick different names.
        std::mt19937_64 random(seed());
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            // A name of up to nine digits. create_directory is false when the name exists, so
            // another is tried, up to 100 times.
            std::filesystem::path candidate = base / (prefix + "-" + std::to_string(random() % 1000000000));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = std::move(candidate);
                return;
            }
        }
        // A throwing constructor leaves no object, so the destructor never sees an empty path_.
        throw std::runtime_error("cannot make a scratch folder under " + base.string());
    }
    ~SScratchDirectory()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // Not copyable, so only one object removes the folder.
    SScratchDirectory(const SScratchDirectory&) = delete;
    SScratchDirectory& operator=(const SScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
