/*
 * Fills a Resources catalogue from JSON lists and plain text files, and finds the folders they
 * ship in. LoadResourceFolder picks a list loader by file name, merges the reports, and then
 * registers the files under texts/. The loaders share Parse, which rejects a whole list, while a
 * bad entry only adds an error and loading goes on. Registering a name again replaces its value,
 * so the order of loading decides which one stays.
 */
#include "platform/engine/ResourceFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json/Parse.h"

namespace engine {

namespace {

using json = nlohmann::ordered_json;

// Sprites one list may name, the frames of its folders included. The game names a few dozen; a miscounted
// folder would otherwise make millions of names (a count of 10^8 took 5 GB).
constexpr int64_t kMaxSpritesPerList = 1 << 16;

// Parses a list and checks that it is of its `shape`, which `expected` words for the report.
bool Parse(const std::string& text, const std::string& source, json::value_t shape,
           const std::string& expected, json& out, ResourceFolderReport& report) {
    std::string problem;
    // The leading :: is needed because `json` in this namespace is the alias for the JSON type,
    // which hides the namespace of the same name.
    if (!::json::ParseText(text, out, problem)) {
        report.errors.push_back(source + ": not valid JSON: " + problem);
        return false;
    }
    if (out.type() != shape) {
        report.errors.push_back(source + ": expected " + expected);
        return false;
    }
    return true;
}

// An object list: `load` registers one entry and counts it, or gives the reason it cannot.
template <class Load>
ResourceFolderReport LoadEntries(const std::string& text, const std::string& source,
                                 const std::string& expected, Load load) {
    // A list that fails to parse returns with zero counts and one error. After that, an empty
    // string from `load` means success, and any other string is reported after the source name.
    ResourceFolderReport r;
    json j;
    if (!Parse(text, source, json::value_t::object, expected, j, r)) return r;
    for (auto& [name, value] : j.items()) {
        std::string problem = load(name, value, r);
        if (!problem.empty()) r.errors.push_back(source + ": " + problem);
    }
    return r;
}

// Errors are appended, so they stay in the order in which the files were loaded.
void Merge(ResourceFolderReport& into, const ResourceFolderReport& from) {
    into.clips += from.clips;
    into.sprites += from.sprites;
    into.texts += from.texts;
    into.errors.insert(into.errors.end(), from.errors.begin(), from.errors.end());
}

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

ResourceFolderReport LoadClipList(Resources& into, const std::string& text, const std::string& source) {
    return LoadEntries(
        text, source, "an object of clip names to lengths in seconds",
        [&into](const std::string& name, const json& value, ResourceFolderReport& r) -> std::string {
            // The negated >= would refuse NaN as well as negative lengths. The upper bound is
            // tested on the double, before the conversion to float: 1e39 is a valid double but
            // beyond float's range, and converting it would be undefined.
            if (!value.is_number() || !(value.get<double>() >= 0) ||
                value.get<double>() > std::numeric_limits<float>::max())
                return "clip \"" + name + "\" needs a length of 0 or more seconds";
            into.RegisterClip(name, value.get<float>());
            ++r.clips;
            return "";
        });
}

ResourceFolderReport LoadSpriteList(Resources& into, const std::string& text, const std::string& source) {
    ResourceFolderReport r;
    json j;
    if (!Parse(text, source, json::value_t::array, "an array of sprite names", j, r)) return r;
    for (size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        // Checked before any name is made.
        auto roomFor = [&](uint64_t sprites) {
            // The subtraction cannot go below zero, as names are added only after this check. With
            // 65530 sprites listed, 6 places are left: a folder of 8 is skipped whole, yet a
            // single name after it still fits.
            if (sprites <= static_cast<uint64_t>(kMaxSpritesPerList - r.sprites)) return true;
            r.errors.push_back(source + ": entry " + std::to_string(i) + " (" + std::to_string(sprites) +
                               " sprites) would take the list past " + std::to_string(kMaxSpritesPerList) +
                               " sprites and is skipped; check its count or split the list");
            return false;
        };
        if (e.is_string()) {
            if (!roomFor(1)) continue;
            into.RegisterSprite(e.get<std::string>());
            ++r.sprites;
            continue;
        }
        // The order matters: each contains() comes before the [] on that key, because [] on a
        // const object needs the key to exist. A count above the int64_t range turns negative in
        // get<int64_t>() and is refused here, so reading it as unsigned below is exact.
        bool folderOk = e.is_object() && e.contains("folder") && e["folder"].is_string() &&
                        e.contains("count") && e["count"].is_number_integer() &&
                        e["count"].get<int64_t>() >= 0 && (!e.contains("prefix") || e["prefix"].is_string());
        if (!folderOk) {
            r.errors.push_back(source + ": entry " + std::to_string(i) +
                               " is neither a sprite name nor {\"folder\", \"prefix\", \"count\"}");
            continue;
        }
        std::string folder = e["folder"].get<std::string>();
        std::string prefix = e.contains("prefix") ? e["prefix"].get<std::string>() : "";
        const uint64_t count = e["count"].get<uint64_t>();
        if (!roomFor(count)) continue;
        // Indexes start at 0 and are not padded: folder "FrameAnimations/Coin", prefix "Coin_" and
        // count 8 give Coin_0 to Coin_7. A count of 0 adds nothing and is no error. A repeated
        // name is registered once but counted each time.
        for (uint64_t k = 0; k < count; ++k) {
            into.RegisterSprite(folder + "/" + prefix + std::to_string(k));
            ++r.sprites;
        }
    }
    return r;
}

ResourceFolderReport LoadTextList(Resources& into, const std::string& text, const std::string& source) {
    return LoadEntries(
        text, source, "an object of text names to texts",
        [&into](const std::string& name, const json& value, ResourceFolderReport& r) -> std::string {
            // Numbers and other values are refused, not turned into text.
            if (!value.is_string()) return "text \"" + name + "\" is not a string";
            into.RegisterText(name, value.get<std::string>());
            ++r.texts;
            return "";
        });
}

ResourceFolderReport LoadResourceFolder(Resources& into, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    ResourceFolderReport report;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        report.errors.push_back(folder.string() + ": not a folder");
        return report;
    }
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, so sorting makes the outcome the same on every run. When two
    // lists share a name the later file wins: "clips-combat.json" sorts before "clips.json", as
    // '-' comes before '.', so clips.json has the last word.
    std::sort(files.begin(), files.end());
    for (auto& p : files) {
        std::string name = p.filename().string();
        // Only the start of the name counts, and a name that fits none gives a null loader and is
        // passed over without an error.
        auto loader = StartsWith(name, "clips")     ? &LoadClipList
                      : StartsWith(name, "sprites") ? &LoadSpriteList
                      : StartsWith(name, "texts")   ? &LoadTextList
                                                    : nullptr;
        if (!loader) continue;
        std::string text;
        if (!ReadTextFile(p, text)) {
            report.errors.push_back(name + ": cannot be read");
            continue;
        }
        Merge(report, loader(into, text, name));
    }

    // Handled after the lists, so a file here replaces a text of the same name from a texts*.json
    // list. The folder is optional, and its absence is not reported.
    fs::path texts = folder / "texts";
    if (fs::is_directory(texts, ec)) {
        std::vector<fs::path> textFiles;
        for (auto& e : fs::recursive_directory_iterator(texts, ec))
            if (e.is_regular_file()) textFiles.push_back(e.path());
        std::sort(textFiles.begin(), textFiles.end());
        for (auto& p : textFiles) {
            std::string text;
            fs::path rel = p.lexically_relative(texts);
            if (!ReadTextFile(p, text)) {
                report.errors.push_back("texts/" + rel.generic_string() + ": cannot be read");
                continue;
            }
            // Only the last extension is dropped, so "a/b.en.txt" becomes "a/b.en". Countries.csv
            // and Countries.txt both become "Countries", and the .txt, sorted later, stays. The
            // report above uses `rel` before this call changes it.
            into.RegisterText(rel.replace_extension().generic_string(), std::move(text));
            ++report.texts;
        }
    }
    return report;
}

std::filesystem::path DefaultResourceFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("ARENA_RESOURCES_DIR"); env && *env) return env;
    return InstallDataDir() / "resources";
}

std::filesystem::path InstallDataDir() {
    if (const char* env = std::getenv("ARENA_INSTALL_DIR"); env && *env) return env;
    // An installed program has its data beside it (bin/arena, share/arena); one in the build tree uses the
    // source tree's.
    static const std::filesystem::path found = [] {
        std::error_code ec;
        // This link names the running program on Linux. Where it cannot be read, `ec` is set and
        // the source tree's folder is used.
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            std::filesystem::path installed =
                (self.parent_path() / ARENA_INSTALLED_DATA_FROM_BIN).lexically_normal();
            // Looking for title-data inside, not just for the folder, keeps an unrelated folder at
            // that place from being taken for the data.
            if (std::filesystem::is_directory(installed / "title-data", ec)) return installed;
        }
        return std::filesystem::path(ARENA_SOURCE_DATA_DIR);
    }();
    return found;
}

// Binary mode keeps line ends as they are in the file. If the file cannot be opened, `out` is left
// unchanged; an empty file gives an empty string and true.
bool ReadTextFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace engine
