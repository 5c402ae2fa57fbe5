/*
 * Sets up a world's data folder and keeps the device id in it as two checksummed files. DeviceId
 * reads both, settles on a sound id, and rewrites a file that is damaged, missing or out of step;
 * only when neither holds a sound id does it make a new one. Write failures are gathered in the
 * result's problem text instead of being thrown. A temporary folder made here is removed with the
 * object, a given one stays.
 */
#include "platform/engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Yields the 32 lowercase hex digits that IsId demands; the two must change together.
std::string MakeDeviceId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}

constexpr const char* kIdFile = "device-id";
constexpr const char* kIdCopy = "device-id.copy";
// An id file holds one short line; more is damage and is not read.
constexpr std::size_t kIdFileBytes = 256;

bool IsId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// FNV-1a of the id, as 16 hex digits.
std::string Checksum(const std::string& id) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : id) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

struct IdFile {
    bool present = false;
    bool legacy = false;  // the id alone, as written before ids carried a checksum
    std::string id;       // "" when it is not a sound id
};

IdFile ReadIdFile(const fs::path& path) {
    IdFile f;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nothing still counts as present.
    f.present = fs::exists(fs::symlink_status(path, ec));
    std::ifstream in(path, std::ios::binary);
    if (!in || !fs::is_regular_file(path, ec)) return f;
    // One byte beyond the limit is asked for, so an oversized file shows up as 257 bytes instead
    // of passing as a cut one.
    std::string text(kIdFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The newline is written last, so a text without it was cut short.
    if (text.size() > kIdFileBytes || text.empty() || text.back() != '\n') return f;
    text.pop_back();
    const auto space = text.find(' ');
    if (space == std::string::npos) {
        if (IsId(text)) {
            f.id = text;
            f.legacy = true;
        }
        return f;
    }
    const std::string id = text.substr(0, space);
    if (IsId(id) && text.substr(space + 1) == Checksum(id)) f.id = id;
    return f;
}

// Temporary file, flushed to the disk, renamed over the old one, and the folder synced.
bool WriteIdFile(const fs::path& path, const std::string& id) {
    // The line takes 32 + 1 + 16 + 1 = 50 bytes, well within kIdFileBytes; a longer format must
    // stay below that limit to be readable.
    const std::string line = id + " " + Checksum(id) + "\n";
    const fs::path tmp = fs::path(path).concat(".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when the write
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    // The rename is an entry in the folder, so it needs a sync of its own. Failing to sync it does
    // not fail the write.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "arena-world-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    // mkdtemp fills in the X letters in place and needs a writable, terminated buffer.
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

DataFolder::IdRead DataFolder::DeviceId() const {
    const fs::path file = path_ / kIdFile;
    const fs::path copy = path_ / kIdCopy;
    const IdFile main = ReadIdFile(file);
    const IdFile second = ReadIdFile(copy);
    IdRead read;
    // Writes read.id, so that must be set before the call. Failures are appended to the problem
    // text, parted by "; ".
    auto rewrite = [&](const fs::path& path) {
        if (!WriteIdFile(path, read.id))
            read.problem += (read.problem.empty() ? "" : "; ") + ("cannot write " + path.string());
    };
    // An id without a checksum gives way to a sound copy that differs from it; with no such copy
    // it is accepted and rewritten with its checksum.
    if (!main.id.empty() && (!main.legacy || second.id.empty() || second.id == main.id)) {
        read.id = main.id;
        if (main.legacy) rewrite(file);
        if (second.id != read.id) rewrite(copy);
        return read;
    }
    if (!second.id.empty()) {
        read.id = second.id;
        read.state = IdState::Restored;
        read.problem = "the device id in " + file.string() + " was " +
                       (main.present ? "damaged" : "missing") + "; it was read from its copy";
        rewrite(file);
        return read;
    }
    std::error_code ec;
    // Must be worked out before the writes below, which would themselves make the folder look
    // used. It tells a first start from a lost id.
    const bool used = main.present || second.present || fs::exists(path_ / "preferences.json", ec);
    read.id = MakeDeviceId();
    read.state = used ? IdState::Lost : IdState::Made;
    if (used)
        read.problem = "the device id in " + file.string() + " and its copy were " +
                       (main.present || second.present ? "damaged" : "missing") + "; a new one was made";
    if (main.present && !fs::is_regular_file(file, ec)) {
        // Something else stands where the id belongs: kept aside, never removed.
        fs::rename(file, fs::path(file).concat(".damaged"), ec);
    }
    rewrite(file);
    rewrite(copy);
    return read;
}

}  // namespace engine
