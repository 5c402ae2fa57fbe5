#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bundles {

// The device's bundle cache: one copy per (address, version), the address exactly as the title data
// writes it. Under its folder each address has a sub-folder named by a hash of the address, holding the
// address itself ("address") and one file per version ("<version>.bundle"). Writes go through a temporary
// file and a rename, so a copy is either whole or absent.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    bool IsVersionCached(const std::string& address, int version) const;
    // The cached bytes; none (with the reason) when that copy is absent or unreadable.
    std::optional<std::string> Read(const std::string& address, int version, std::string* error) const;
    bool Store(const std::string& address, int version, const std::string& bytes, std::string* error);
    // Drops that copy; true when there was one.
    bool Remove(const std::string& address, int version);
    // The versions cached for an address, lowest first.
    std::vector<int> CachedVersions(const std::string& address) const;
    void ClearAll();

private:
    std::filesystem::path AddressFolder(const std::string& address) const;
    std::filesystem::path VersionFile(const std::string& address, int version) const;
    bool OwnsAddress(const std::filesystem::path& dir, const std::string& address) const;

    std::filesystem::path folder_;
};

}  // namespace bundles
