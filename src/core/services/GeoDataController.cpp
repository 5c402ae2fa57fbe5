#include "core/services/GeoDataController.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/framework/Extension.h"
#include "core/services/LanguageHelper.h"
#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/geoip/GeoAnswer.h"
#include "platform/geoip/GeoIp.h"

void GeoDataController::GetGeoData(Action onComplete) {
    GetCountries();
    engine::Debug::Log("GetGeoData");
    onGetDeoDataComplete = std::move(onComplete);
    StartCoroutine(GetGeoDataRoutine());
}

engine::Routine GeoDataController::GetGeoDataRoutine() {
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
    if (geoData.countryCode.empty()) geoData.countryCode = RandomCountryCode();
    if (onGetDeoDataComplete) onGetDeoDataComplete();
}

void GeoDataController::TakeAnswer(const std::string& text) {
    std::string problem;
    if (!ReadAnswer(text, geoData, problem))
        engine::Debug::LogWarning("GeoDataController: the geolocation answer is not used: " + problem);
}

bool GeoDataController::ReadAnswer(std::string_view text, GeoData& out, std::string& problem) {
    std::map<std::string, std::string> read;
    if (!geoip::GeoAnswer::Read(text, read, problem)) return false;
    const std::pair<std::string, std::string*> members[] = {
        {"country", &out.country}, {"countryCode", &out.countryCode},
        {"city", &out.city},       {"timezone", &out.timezone},
        {"lat", &out.lat},         {"lon", &out.lon},
    };
    for (const auto& [name, field] : members)
        if (auto it = read.find(name); it != read.end()) *field = it->second;
    return true;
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
    return list[static_cast<size_t>(world().random().Range(0, static_cast<int>(list.size())))].Code;
}
