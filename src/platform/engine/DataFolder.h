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

    // What became of the device id when it was read.
    enum class IdState {
        Kept,      // read as it was written
        Restored,  // the file was damaged or missing; its copy was read and the file written again
        Made,      // the folder had none: a first start
        Lost,      // a new one was made although the folder shows earlier use (a damaged id, preferences)
    };
    struct IdRead {
        std::string id;
        IdState state = IdState::Kept;
        std::string problem;  // what was damaged, for the log; "" when nothing was
    };

    const std::filesystem::path& path() const { return path_; }
    // The device id kept in the folder, with a second copy, each with its checksum; made on first use.
    // Both are written atomically, so a crash leaves the old id or the new one, never part of one.
    IdRead DeviceId() const;

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

}  // namespace engine
