#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string MakeDeviceId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

fs::path MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "arena-world-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    return fs::path(buf.data());
}
}  // namespace

DataFolder::DataFolder(const fs::path& dir) {
    if (dir.empty()) {
        path_ = MakeTempDir();
        owned_ = !path_.empty();
        // Without a folder of its own the world writes to the temporary folder, and never removes it.
        if (!owned_) path_ = fs::temp_directory_path();
        return;
    }
    path_ = dir;
    std::error_code ec;
    fs::create_directories(path_, ec);
}

DataFolder::~DataFolder() {
    if (!owned_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string DataFolder::DeviceId() const {
    fs::path idFile = path_ / "device-id";
    std::ifstream in(idFile);
    std::string id;
    if (in) std::getline(in, id);
    if (id.empty()) {
        id = MakeDeviceId();
        std::ofstream out(idFile, std::ios::trunc);
        out << id << "\n";
    }
    return id;
}

}  // namespace engine
