#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A world's data folder: the one it was given, or a fresh temporary one that goes with the world.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& dir);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The device id kept in the folder; made on first use.
    std::string DeviceId() const;

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

}  // namespace engine
