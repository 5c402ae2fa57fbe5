/*
 * Reads a folder of JSON seed files in two stages: it lists and sorts the paths, then reads and
 * parses each file. A failed listing ends the read with the folder's error and no files. A failure
 * in one file is recorded in that file's entry, and the others are still read.
 */
#include "platform/backend/TitleDataFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace backend {

TitleDataFolder::Contents TitleDataFolder::Read(const std::string& folder) {
    namespace fs = std::filesystem;
    Contents contents;
    std::error_code failed;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
        // A separate code, so that an entry whose type cannot be told is skipped without ending
        // the listing.
        std::error_code notFile;
        if (it->path().extension() == ".json" && it->is_regular_file(notFile)) paths.push_back(it->path());
    }
    if (failed) {
        contents.error = "title data folder " + folder + ": " + failed.message();
        return contents;
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        File file{path.stem().string(), {}, {}};
        const std::string name = path.filename().string();
        std::ifstream in(path, std::ios::binary);
        if (in) file.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            file.error = name + ": cannot be read";
        } else {
            try {
                // Parsed only as a check, since the text is kept as written; an empty file throws
                // here too.
                [[maybe_unused]] const auto parsed = nlohmann::json::parse(file.text);
            } catch (const nlohmann::json::exception& e) {
                file.error = name + ": not valid JSON: " + e.what();
            }
        }
        if (!file.error.empty()) file.text.clear();
        contents.files.push_back(std::move(file));
    }
    return contents;
}

}  // namespace backend
