#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/json/Json.h"

// The player's country, looked up once per login by the device's network address, and the app's list of
// countries that bots and unnamed ranking rows draw their codes from.
class GeoDataController : public Singleton<GeoDataController> {
    ENGINE_CLASS(GeoDataController, Singleton<GeoDataController>)

    using Action = std::function<void()>;

    // The lookup's answer; each text "" until an answer sets it. `countryCode` is what the game reads.
    struct GeoData {
        std::string city = "";
        std::string country = "";
        std::string countryCode = "";
        std::string lat = "";
        std::string lon = "";
        std::string timezone = "";
    };

    struct CountryData {
        std::string Name;
        std::string Code;
        JSON_RECORD(CountryData, JSON_FIELD(Name, ToString), JSON_FIELD(Code, ToString))
    };

    // The resource text "Countries".
    struct Countries {
        std::vector<CountryData> ListCountry;
        JSON_RECORD(Countries, JSON_FIELD(ListCountry))
    };

    static inline const std::string COUNTRIESRESOURCE = "Countries";

    GeoData geoData;
    Countries countries;
    Action onGetDeoDataComplete;

    // Settles geoData.countryCode and then calls onComplete; never fails towards the caller.
    void GetGeoData(Action onComplete);
    // Reads the resource "Countries"; a missing or unreadable text leaves the list as it was.
    void GetCountries();
    // The code of a random entry of the list, read first when it is empty; "" when it stays empty.
    std::string RandomCountryCode();

private:
    engine::Routine GetGeoDataRoutine();
    // The answer's six members; a member the answer lacks keeps its field.
    void TakeAnswer(const std::string& text);
};
