#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tests {

/// An empty folder that is removed again. It lies in memory where the system allows, since the game syncs its save
/// to disk every game second.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const std::filesystem::path memory = "/dev/shm";
        std::string pattern =
            (is_directory(memory) ? memory : std::filesystem::temp_directory_path()) / "tollbrisk-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace tests
