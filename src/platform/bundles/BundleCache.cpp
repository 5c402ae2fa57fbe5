/*
 * Keeps downloaded bundles on disk, with one folder per address and one file per version. A folder
 * is named by the hash of its address and holds an "address" file with the full text, which tells
 * colliding addresses apart. Reads, writes and removals find their folder through AddressFolder,
 * which may name one that does not exist yet. They therefore check OwnsAddress before relying on
 * what is in it.
 */
#include "platform/bundles/BundleCache.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bundles {

namespace fs = std::filesystem;

namespace {

std::string Hash(const std::string& text) {
    // FNV-1a, 64 bits; a collision is told apart by the stored address.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char* digits = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit backwards, so leading zeros stay: 0x2f gives fourteen zeros and
    // then "2f".
    for (int i = 15; i >= 0; --i, h >>= 4) out[i] = digits[h & 15];
    return out;
}

bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    if (in.bad()) return false;
    out = s.str();
    return true;
}

// Writes a neighbouring ".tmp" file and renames it over the target, so a reader does not meet a
// half-written file under the final name.
bool WriteFileAtomically(const fs::path& p, const std::string& bytes) {
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace

fs::path BundleCache::AddressFolder(const std::string& address) const {
    // Up to a few probes past a hash collision.
    std::string base = Hash(address);
    for (int i = 0; i < 8; ++i) {
        fs::path dir = folder_ / (i == 0 ? base : base + "-" + std::to_string(i));
        std::error_code ec;
        // The first name that is unused or already belongs to this address wins, so a lookup
        // follows the same path as the Store before it.
        if (!fs::exists(dir, ec) || OwnsAddress(dir, address)) return dir;
    }
    // Reached when the plain hash and its suffixes -1 to -7 all exist without belonging to this
    // address. Ownership is not checked here.
    return folder_ / (base + "-overflow");
}

bool BundleCache::OwnsAddress(const fs::path& dir, const std::string& address) const {
    std::string stored;
    return ReadFile(dir / "address", stored) && stored == address;
}

fs::path BundleCache::VersionFile(const std::string& address, int version) const {
    return AddressFolder(address) / (std::to_string(version) + ".bundle");
}

bool BundleCache::IsVersionCached(const std::string& address, int version) const {
    fs::path dir = AddressFolder(address);
    std::error_code ec;
    return OwnsAddress(dir, address) && fs::is_regular_file(dir / (std::to_string(version) + ".bundle"), ec);
}

std::optional<std::string> BundleCache::Read(const std::string& address, int version,
                                             std::string* error) const {
    std::string bytes;
    if (!IsVersionCached(address, version) || !ReadFile(VersionFile(address, version), bytes)) {
        if (error)
            *error = "The bundle " + address + " version " + std::to_string(version) + " is not in the cache";
        return std::nullopt;
    }
    return bytes;
}

bool BundleCache::Store(const std::string& address, int version, const std::string& bytes,
                        std::string* error) {
    fs::path dir = AddressFolder(address);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The address file is written before the bundle, because IsVersionCached ignores a folder that
    // does not carry its address. Later versions find it in place and write only their own file.
    bool ok = !ec && (OwnsAddress(dir, address) || WriteFileAtomically(dir / "address", address)) &&
              WriteFileAtomically(dir / (std::to_string(version) + ".bundle"), bytes);
    if (!ok && error) *error = "Cannot write the bundle cache in " + dir.string();
    return ok;
}

bool BundleCache::Remove(const std::string& address, int version) {
    if (!IsVersionCached(address, version)) return false;
    std::error_code ec;
    // The folder and its address file stay even when the last version goes, so probes for
    // colliding addresses still step past it.
    return fs::remove(VersionFile(address, version), ec);
}

std::vector<int> BundleCache::CachedVersions(const std::string& address) const {
    std::vector<int> out;
    fs::path dir = AddressFolder(address);
    std::error_code ec;
    if (!OwnsAddress(dir, address)) return out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".bundle") continue;
        std::string stem = p.stem().string();
        int v = 0;
        auto [ptr, err] = std::from_chars(stem.data(), stem.data() + stem.size(), v);
        // The whole stem must be a number: "12.bundle" gives 12, while "12a.bundle" is left out.
        if (err == std::errc() && ptr == stem.data() + stem.size()) out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Removes the cache folder itself, which Store creates again when needed. Errors are not reported,
// so some files may remain.
void BundleCache::ClearAll() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

}  // namespace bundles
