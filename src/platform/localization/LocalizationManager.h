#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/localization/LanguageSource.h"

namespace engine {
class World;
}

namespace localization {

// The localisation of one device: the current language and term lookup in it. It reads the shipped tables
// unless given others. The language at the start is the one chosen before (kept in the local preference
// "localization.language"), else the device's system language when there is a table of that name or of its
// code ("French" finds the table "Français"), else "English", else the first language. A term the current
// language lacks answers the empty text.
class LocalizationManager {
public:
    explicit LocalizationManager(engine::World& world);

    static LocalizationManager& Of(engine::World& world);
    // Of the current world.
    static LocalizationManager& Current();
    // The current world's translation of a term, "" when missing.
    static std::string GetTermTranslation(const std::string& term);

    // Puts these tables in place; the current language stays when they have it. Their errors are logged.
    void UseSource(std::shared_ptr<const LanguageSource> source);
    const LanguageSource& source() const { return *source_; }

    std::string GetTranslation(const std::string& term) const;
    bool HasTerm(const std::string& term) const;

    const std::string& CurrentLanguage() const { return current_; }
    std::string CurrentLanguageCode() const;
    // Names of every language, in the tables' order.
    std::vector<std::string> GetAllLanguages() const;
    // "" for a language the tables do not have.
    std::string GetLanguageCode(const std::string& language) const;
    bool HasLanguage(const std::string& language) const;
    // Live switch: makes the language current, remembers it and runs onLanguageChanged; false (and nothing
    // changes) for an unknown language. Switching to the current language changes nothing.
    bool SetLanguage(const std::string& language);

    engine::Event<> onLanguageChanged;

private:
    void PickStartLanguage();

    engine::World& world_;
    std::shared_ptr<const LanguageSource> source_;
    std::string current_;
};

}  // namespace localization
