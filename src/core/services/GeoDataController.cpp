/*
 * Settles a country code from several sources in turn: the network lookup's answer, the device's
 * region or system language when the lookup fails, and a random entry of the country list when the
 * code is still empty. GetGeoData loads that list, stores the callback and starts a coroutine,
 * which fills geoData and runs the callback as its last step. A caller should read geoData from
 * the callback, not right after GetGeoData returns.
 */
#include "core/services/GeoDataController.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "core/framework/Extension.h"
#include "core/services/LanguageHelper.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/geoip/GeoIp.h"

namespace {

// A member's value as text: a text as it is, anything else (numbers) as its JSON form.
std::string ValueText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void GeoDataController::GetGeoData(Action onComplete) {
    GetCountries();
    engine::Debug::Log("GetGeoData");
    onGetDeoDataComplete = std::move(onComplete);
    StartCoroutine(GetGeoDataRoutine());
}

engine::Routine GeoDataController::GetGeoDataRoutine() {
    // The coroutine holds its own shared pointer, so the result can still be read after the wait.
    std::shared_ptr<geoip::GeoIpLookup> lookup = world().Module<geoip::GeoIp>().Lookup();
    co_await std::static_pointer_cast<engine::AsyncOperation>(lookup);
    if (!lookup->succeeded) {
        engine::Debug::Log("Ooops, something went wrong...Try get GEO Data by System...");
        engine::Debug::Log("GeoDataController: " + lookup->error);
        const std::string& region = world().device().region;
        geoData.countryCode =
            !region.empty() ? region : LanguageHelper::Get2LetterISOCodeFromSystemLanguage();
    } else {
        TakeAnswer(lookup->text);
    }
    // Reached with an empty code after a lookup that succeeded but gave unusable text or no
    // countryCode; the failed branch ends with "EN" at the latest. If the country list is empty
    // too, the code stays "" and the callback still runs.
    if (geoData.countryCode.empty()) geoData.countryCode = RandomCountryCode();
    if (onGetDeoDataComplete) onGetDeoDataComplete();
}

void GeoDataController::TakeAnswer(const std::string& text) {
    // With exceptions switched off, bad JSON gives a discarded value, which is_object() turns away
    // together with arrays and plain values.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        engine::Debug::LogWarning("GeoDataController: the geolocation answer is no JSON object");
        return;
    }
    const std::pair<std::string_view, std::string*> members[] = {
        {"country", &geoData.country}, {"countryCode", &geoData.countryCode},
        {"city", &geoData.city},       {"timezone", &geoData.timezone},
        {"lat", &geoData.lat},         {"lon", &geoData.lon},
    };
    for (const auto& [name, field] : members) {
        const auto it = answer.find(name);
        // A null counts as missing. A number keeps its JSON form, so a lat of 52.5 is stored as
        // "52.5".
        if (it != answer.end() && !it->is_null()) *field = ValueText(*it);
    }
}

void GeoDataController::GetCountries() {
    const std::optional<std::string> text = world().resources().LoadText(COUNTRIESRESOURCE);
    if (!text) {
        engine::Debug::LogWarning("GeoDataController: there is no resource \"Countries\"");
        return;
    }
    json::Result<Countries> read = Extension::DeserializeObject<Countries>(*text);
    if (!read.ok()) {
        engine::Debug::LogError("GeoDataController: cannot read \"Countries\": " + read.error());
        return;
    }
    countries = std::move(read).value();
}

std::string GeoDataController::RandomCountryCode() {
    // Bots may be made before any lookup has read the list.
    if (countries.ListCountry.empty()) GetCountries();
    const auto& list = countries.ListCountry;
    if (list.empty()) return "";
    // The index relies on Range leaving out its upper bound: three entries give 0, 1 or 2.
    return list[static_cast<size_t>(world().random().Range(0, static_cast<int>(list.size())))].Code;
}
