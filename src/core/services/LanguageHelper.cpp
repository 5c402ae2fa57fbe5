/*
 * Turns the language name the current world's device reports into a code by a linear search
 * through a fixed table, with one default for names that are not found.
 */
#include "core/services/LanguageHelper.h"

#include <string_view>
#include <utility>

#include "platform/engine/World.h"

namespace {

// Names must match the device's spelling exactly, case included. Hebrew and Indonesian carry the
// older codes IW and IN, so a comparison with HE or ID would not match them.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"Afrikaans", "AF"},  {"Arabic", "AR"},     {"Basque", "EU"},    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},  {"Catalan", "CA"},    {"Chinese", "ZH"},   {"Czech", "CS"},
    {"Danish", "DA"},     {"Dutch", "NL"},      {"English", "EN"},   {"Estonian", "ET"},
    {"Faroese", "FO"},    {"Finnish", "FI"},    {"French", "FR"},    {"German", "DE"},
    {"Greek", "EL"},      {"Hebrew", "IW"},     {"Hungarian", "HU"}, {"Icelandic", "IS"},
    {"Indonesian", "IN"}, {"Italian", "IT"},    {"Japanese", "JA"},  {"Korean", "KO"},
    {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"}, {"Polish", "PL"},
    {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},   {"Serbo-Croatian", "SH"},
    {"Slovak", "SK"},     {"Slovenian", "SL"},  {"Spanish", "ES"},   {"Swedish", "SV"},
    {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UK"}, {"Vietnamese", "VI"},
};

}  // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    // This method is static and has no world() of its own, so it needs a current world to exist.
    const std::string& language = engine::World::CurrentOrFail().device().systemLanguage;
    for (const auto& [name, code] : kCodes)
        if (name == language) return std::string(code);
    return "EN";
}
