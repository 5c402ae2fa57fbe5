#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace localization {

// The term tables of every language, read from a folder with one JSON file per language:
//   English.json: {"code": "en", "name": "English", "terms": {"AlertDialog/Connect fail": "Connection
//   failed"}}
// "name" (the text a player reads) defaults to the file's name without ".json". Languages come in the order
// of their file names. A file that is not valid JSON or not of this shape is skipped and reported; a term
// whose value is not a text is skipped and reported.
class LanguageSource {
public:
    struct Language {
        std::string name;
        std::string code;
        std::map<std::string, std::string> terms;
    };

    static std::shared_ptr<const LanguageSource> LoadFolder(const std::filesystem::path& folder);
    // One language file's text; `source` names it in error texts.
    void AddLanguageText(const std::string& json, const std::string& source, const std::string& defaultName);

    // The shipped tables (the resource folder's "localization"), read once per process.
    static std::shared_ptr<const LanguageSource> Default();

    const std::vector<Language>& languages() const { return languages_; }
    const Language* Find(const std::string& name) const;
    const Language* FindByCode(const std::string& code) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<Language> languages_;
    std::vector<std::string> errors_;
};

}  // namespace localization
