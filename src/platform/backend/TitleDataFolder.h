#pragma once

#include <string>
#include <vector>

namespace backend {

// The title-data seed files: one "<key>.json" file per key.
class TitleDataFolder {
public:
    struct File {
        std::string key;    // the file name without ".json"
        std::string text;   // as written, when valid
        std::string error;  // names the file when it cannot be read or is not JSON; "" when valid
    };
    struct Contents {
        std::vector<File> files;  // in file-name order
        std::string error;        // the folder itself cannot be read
    };

    static Contents Read(const std::string& folder);
};

}  // namespace backend
