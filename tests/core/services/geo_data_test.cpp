// The country lookup by IP: the answer's members, the device fallbacks, the list fallback and the timeout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/services/GeoDataController.h"
#include "core/services/LanguageHelper.h"
#include "platform/geoip/GeoIp.h"
#include "platform/web/LoopbackServer.h"
#include "support/WorldTest.h"

namespace {

constexpr const char* kCountries =
    R"({"ListCountry":[{"Name":"Vietnam","Code":"VN"},{"Name":"Japan","Code":"JP"}]})";

class GeoDataTest : public testsupport::WorldTest {
protected:
    GeoDataTest() { world().resources().RegisterText("Countries", kCountries); }

    GeoDataController* geo() { return GeoDataController::Instance(); }
    geoip::GeoIpSettings& settings() { return world().Module<geoip::GeoIp>().settings(); }

    // An answer file in the world's data folder, and its address.
    std::string AnswerFile(const std::string& text) {
        const std::filesystem::path path = world().dataDir() / "geo.json";
        std::ofstream(path) << text;
        return "file://" + path.string();
    }

    // Runs one lookup to its end; the number of times the caller was called back.
    int Lookup() {
        int calls = 0;
        geo()->GetGeoData([&] { ++calls; });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }, 600));
        Step(3);
        return calls;
    }
};

TEST_F(GeoDataTest, AnAnswerFillsTheSixFieldsWithNumbersAsTheirText) {
    settings().address =
        AnswerFile(R"({"country":"Vietnam","countryCode":"VN","city":"Hanoi","timezone":"Asia/Ho_Chi_Minh",)"
                   R"("lat":21.0245,"lon":105.841,"isp":"ignored"})");
    EXPECT_EQ(Lookup(), 1);
    const GeoDataController::GeoData& g = geo()->geoData;
    EXPECT_EQ(g.country, "Vietnam");
    EXPECT_EQ(g.countryCode, "VN");
    EXPECT_EQ(g.city, "Hanoi");
    EXPECT_EQ(g.timezone, "Asia/Ho_Chi_Minh");
    EXPECT_EQ(g.lat, "21.0245");
    EXPECT_EQ(g.lon, "105.841");
    EXPECT_EQ(geo()->countries.ListCountry.size(), 2u);
    EXPECT_TRUE(log().Contains("GetGeoData"));
}

TEST_F(GeoDataTest, AFailedLookupTakesTheRegionThenTheLanguageAndKeepsTheOtherFields) {
    settings().address = AnswerFile(R"({"country":"Japan","countryCode":"JP","city":"Osaka"})");
    Lookup();
    struct Case {
        std::string address;  // "" or a file that does not exist
        std::string region;
        std::string language;
        std::string code;
    };
    const Case cases[] = {
        {"", "DE", "English", "DE"},
        {"file:///no/such/geo.json", "BR", "English", "BR"},
        {"", "", "French", "FR"},
        {"", "", "Vietnamese", "VI"},
        {"", "", "ChineseSimplified", "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + " " + c.region + " " + c.language);
        settings().address = c.address;
        world().device().region = c.region;
        world().device().systemLanguage = c.language;
        EXPECT_EQ(Lookup(), 1);
        EXPECT_EQ(geo()->geoData.countryCode, c.code);
        EXPECT_EQ(geo()->geoData.country, "Japan");
        EXPECT_EQ(geo()->geoData.city, "Osaka");
    }
    EXPECT_TRUE(log().Contains("Ooops, something went wrong...Try get GEO Data by System..."));
}

TEST_F(GeoDataTest, AnEmptyCodeTakesOneOfTheListAndAnEmptyListLeavesItEmpty) {
    for (const char* answer : {R"({"countryCode":""})", R"({"country":"Nowhere"})", "not json"}) {
        SCOPED_TRACE(answer);
        settings().address = AnswerFile(answer);
        geo()->geoData.countryCode = "";
        EXPECT_EQ(Lookup(), 1);
        const std::string& code = geo()->geoData.countryCode;
        EXPECT_TRUE(code == "VN" || code == "JP") << code;
    }
    world().resources().RegisterText("Countries", R"({"ListCountry":[]})");
    settings().address = AnswerFile(R"({"countryCode":""})");
    EXPECT_EQ(Lookup(), 1);
    EXPECT_EQ(geo()->geoData.countryCode, "");
}

TEST_F(GeoDataTest, AServiceThatNeverAnswersTimesOutIntoTheFallbacks) {
    webtest::LoopbackServer server([](const std::string&) {
        return webtest::LoopbackServer::Answer{"", "", true};
    });
    settings().address = server.Url("/json");
    settings().timeoutSeconds = 1.0f;
    world().device().region = "VN";
    bool done = false;
    geo()->GetGeoData([&] { done = true; });
    Step(20);
    EXPECT_FALSE(done);
    ASSERT_TRUE(RunUntil([&] { return done; }, 60));
    EXPECT_EQ(geo()->geoData.countryCode, "VN");
}

TEST_F(GeoDataTest, ASecondLookupReplacesTheCallbackAndEachEndCallsWhatIsRemembered) {
    settings().address = "";
    int first = 0;
    int second = 0;
    geo()->GetGeoData([&] { ++first; });
    geo()->GetGeoData([&] { ++second; });
    Step(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

}  // namespace
