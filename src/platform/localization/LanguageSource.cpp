/*
 * Reads a folder of JSON language files into a list of term tables and answers lookups by name or
 * code. LoadFolder passes each file's text to AddLanguageText, which adds a table, replaces one of
 * the same name, or records in errors_ why it could not. Default keeps the result of one such load
 * and shares it read-only between callers. Find and FindByCode scan the list in order, so the
 * first match wins.
 */
#include "platform/localization/LanguageSource.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/ResourceFiles.h"

namespace localization {

namespace fs = std::filesystem;

std::shared_ptr<const LanguageSource> LanguageSource::LoadFolder(const fs::path& folder) {
    auto src = std::make_shared<LanguageSource>();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        src->errors_.push_back(folder.string() + ": no localisation folder");
        return src;
    }
    std::vector<fs::path> files;
    // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting gives the same language order, and the same
    // "first language", on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        src->AddLanguageText(ss.str(), f.filename().string(), f.stem().string());
    }
    return src;
}

void LanguageSource::AddLanguageText(const std::string& text, const std::string& source,
                                     const std::string& defaultName) {
    // With exceptions turned off, a syntax error yields a discarded value to test instead of a
    // throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        errors_.push_back(source + ": not valid JSON");
        return;
    }
    // contains comes before operator[] for each key, because [] on a non-const object would insert
    // a missing key as null.
    if (!j.is_object() || !j.contains("code") || !j["code"].is_string() || !j.contains("terms") ||
        !j["terms"].is_object()) {
        errors_.push_back(source + ": expected {\"code\": text, \"terms\": {term: text}}");
        return;
    }
    Language lang;
    lang.code = j["code"].get<std::string>();
    lang.name = defaultName;
    if (j.contains("name")) {
        if (j["name"].is_string())
            lang.name = j["name"].get<std::string>();
        else
            errors_.push_back(source + ": \"name\" is not a text; the file name is used");
    }
    for (auto& [term, value] : j["terms"].items()) {
        if (!value.is_string()) {
            errors_.push_back(source + ": term \"" + term + "\" is not a text");
            continue;
        }
        lang.terms[term] = value.get<std::string>();
    }
    auto same =
        std::find_if(languages_.begin(), languages_.end(), [&](auto& l) { return l.name == lang.name; });
    // Names stay unique. If A.json and B.json both say "English", B's table takes A's place in the
    // list, and the two term sets are not merged.
    if (same != languages_.end()) {
        errors_.push_back(source + ": language \"" + lang.name +
                          "\" is already defined; this file replaces it");
        *same = std::move(lang);
        return;
    }
    languages_.push_back(std::move(lang));
}

std::shared_ptr<const LanguageSource> LanguageSource::Default() {
    static std::once_flag once;
    static std::shared_ptr<const LanguageSource> source;
    // Callers that arrive during the first load wait for it, so none sees a null source.
    std::call_once(once, [] { source = LoadFolder(engine::DefaultResourceFolder() / "localization"); });
    return source;
}

// The pointer goes into languages_, so it holds only while the source lives and no language is
// added.
const LanguageSource::Language* LanguageSource::Find(const std::string& name) const {
    for (const Language& l : languages_)
        if (l.name == name) return &l;
    return nullptr;
}

const LanguageSource::Language* LanguageSource::FindByCode(const std::string& code) const {
    // A file may carry an empty "code", so an empty query is refused before it could match one.
    if (code.empty()) return nullptr;
    for (const Language& l : languages_)
        if (l.code == code) return &l;
    return nullptr;
}

}  // namespace localization
