/*
 * Keeps one world's current language and looks terms up in the tables it holds. UseSource installs
 * the tables and picks a start language when they lack the current one; SetLanguage changes it
 * later, saves the choice and tells the listeners. Only the language's name is kept, and each
 * lookup finds its table again, so swapping the tables leaves no stale pointer behind.
 */
#include "platform/localization/LocalizationManager.h"

#include "platform/engine/World.h"

namespace localization {

namespace {
constexpr const char* kLanguagePref = "localization.language";
}

LocalizationManager::LocalizationManager(engine::World& world) : world_(world) {
    UseSource(LanguageSource::Default());
}

LocalizationManager& LocalizationManager::Of(engine::World& world) {
    return world.Module<LocalizationManager>();
}

LocalizationManager& LocalizationManager::Current() {
    return Of(engine::World::CurrentOrFail());
}

std::string LocalizationManager::GetTermTranslation(const std::string& term) {
    return Current().GetTranslation(term);
}

void LocalizationManager::UseSource(std::shared_ptr<const LanguageSource> source) {
    // From here on source_ is not null: a null argument becomes an empty source, which the other
    // methods can dereference without a test.
    source_ = source ? std::move(source) : std::make_shared<LanguageSource>();
    for (const std::string& e : source_->errors()) world_.console().Error("Localization: " + e);
    if (!source_->Find(current_)) PickStartLanguage();
}

void LocalizationManager::PickStartLanguage() {
    // With no language in the tables the name stays empty, and lookups then answer "".
    current_.clear();
    const std::string& system = world_.device().systemLanguage;
    // Candidates are tried in order of preference. A saved "German" without a table falls through
    // to the system language, which is tried by name and then by code before "English" gets its
    // turn.
    for (const std::string& candidate :
         {world_.prefs().GetString(kLanguagePref, ""), system, std::string("English")}) {
        if (!candidate.empty() && source_->Find(candidate)) {
            current_ = candidate;
            return;
        }
        // A table named in its own language ("Français") is the device's language by its code.
        if (candidate == system)
            if (const LanguageSource::Language* l =
                    source_->FindByCode(engine::DeviceSettings::CodeOfLanguage(system))) {
                // The table's own name is stored, not the device's, because lookups go by table
                // name.
                current_ = l->name;
                return;
            }
    }
    if (!source_->languages().empty()) current_ = source_->languages().front().name;
}

std::string LocalizationManager::GetTranslation(const std::string& term) const {
    const LanguageSource::Language* l = source_->Find(current_);
    if (!l) return "";
    auto it = l->terms.find(term);
    return it == l->terms.end() ? std::string() : it->second;
}

bool LocalizationManager::HasTerm(const std::string& term) const {
    const LanguageSource::Language* l = source_->Find(current_);
    return l && l->terms.count(term) > 0;
}

std::string LocalizationManager::CurrentLanguageCode() const {
    return GetLanguageCode(current_);
}

std::vector<std::string> LocalizationManager::GetAllLanguages() const {
    std::vector<std::string> out;
    for (const auto& l : source_->languages()) out.push_back(l.name);
    return out;
}

std::string LocalizationManager::GetLanguageCode(const std::string& language) const {
    const LanguageSource::Language* l = source_->Find(language);
    return l ? l->code : std::string();
}

bool LocalizationManager::HasLanguage(const std::string& language) const {
    return source_->Find(language) != nullptr;
}

bool LocalizationManager::SetLanguage(const std::string& language) {
    if (!source_->Find(language)) return false;
    // Choosing the current language again counts as success but neither saves nor notifies.
    if (language == current_) return true;
    current_ = language;
    // The name and the preference are set before the event runs, so a listener that asks for a
    // term already gets the new language's text.
    world_.prefs().SetString(kLanguagePref, language);
    onLanguageChanged.Invoke();
    return true;
}

}  // namespace localization
