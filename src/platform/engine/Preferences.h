#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Local preferences of one device: ints, floats and texts by key, kept in a file of the world's data folder.
// Set changes memory; Save writes the file (also done when the world closes).
//
// The file is a JSON object of entries {"int": n}, {"float": x} or {"string": "text"}; a float that is not
// finite is written as the text "NaN", "Infinity" or "-Infinity". A file that cannot be read whole is kept
// beside it (preferences.json.bad, then .bad.2, .bad.3, ...) before anything overwrites it, and the reason is
// in lastError for the log.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // What a preferences text holds. Entries of another shape, or beyond the range of their type, are left
    // out and named in `problems`; `readable` is false when the text is no JSON object at all.
    struct Contents {
        bool readable = false;
        std::map<std::string, Value> values;
        std::vector<std::string> problems;
    };
    static Contents Read(std::string_view text);

    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Writes the file; false (and the reason in lastError) when it cannot, or when an unreadable file could
    // not be kept aside and would be lost by the write.
    bool Save();

    const std::string& lastError() const { return lastError_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void KeepAside(const Contents& read);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::string lastError_;
    bool holdSaves_ = false;
};

}  // namespace engine
