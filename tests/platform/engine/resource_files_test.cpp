// Resource lists read from a data folder.
#include "platform/engine/ResourceFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/WorldTest.h"

using namespace engine;

namespace {

class ResourceFilesTest : public testsupport::WorldTest {
protected:
    // Parent folders are created first, so a nested name such as texts/Countries.txt works. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the load that follows.
    void Write(const std::string& rel, const std::string& text) {
        auto p = world().dataDir() / "res" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    std::filesystem::path folder() { return world().dataDir() / "res"; }
};

TEST_F(ResourceFilesTest, ReadsClipsSpritesAndTexts) {
    Write("clips.json", R"({"Audio/Sounds/snd_a": 0.5, "Audio/Sounds/snd_b": 1})");
    Write("clips-extra.json", R"({"Audio/Sounds/snd_c": 2.5})");
    Write("sprites.json", R"(["Icons/Gun_01_Icon", {"folder": "Anim/Coin", "prefix": "Coin_", "count": 3}])");
    Write("texts.json", R"({"Greeting": "hello"})");
    Write("texts/Countries.txt", "VN\nUS\n");
    // This text is not JSON, so the clean report below shows that the localization subfolder is
    // not read as a list.
    Write("localization/English.json", "not a list of ours");
    Resources r;
    auto report = LoadResourceFolder(r, folder());
    EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors[0]);
    // Counts add up over the whole folder: two clips from clips.json and one from
    // clips-extra.json. The sprites are one plain name plus a folder entry of 3, and the texts are
    // one JSON entry plus one .txt file.
    EXPECT_EQ(report.clips, 3);
    EXPECT_EQ(report.sprites, 4);
    EXPECT_EQ(report.texts, 2);
    EXPECT_FLOAT_EQ(*r.ClipLength("Audio/Sounds/snd_c"), 2.5f);
    EXPECT_TRUE(r.HasSprite("Icons/Gun_01_Icon"));
    // A folder entry expands to folder/prefix plus an index that starts at 0, so a count of 3 ends
    // at Coin_2.
    EXPECT_EQ(r.ListFolder("Anim/Coin"),
              (std::vector<std::string>{"Anim/Coin/Coin_0", "Anim/Coin/Coin_1", "Anim/Coin/Coin_2"}));
    EXPECT_EQ(*r.LoadText("Countries"), "VN\nUS\n");
    EXPECT_EQ(*r.LoadText("Greeting"), "hello");
}

TEST_F(ResourceFilesTest, BadFilesAndEntriesAreReportedAndTheRestLoads) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    // Each error is a fragment looked for in the first reported error only; entries are numbered
    // from 0, so the 5 after "ok" is entry 1.
    std::vector<Case> cases = {
        {"clips.json", "{\"a\": 1, ", "clips.json: not valid JSON"},
        {"clips.json", "[1, 2]", "clips.json: expected an object"},
        {"clips.json", R"({"a": "long", "b": -1, "ok": null})", "clip \"a\" needs a length"},
        {"sprites.json", R"(["ok", 5, {"folder": "F"}])", "sprites.json: entry 1 is neither"},
        {"texts.json", R"({"t": 3})", "text \"t\" is not a string"},
    };
    // The file name picks the loader and is also handed to it, since the messages start with it.
    for (auto& c : cases) {
        Resources r;
        auto report = (std::string(c.file) == "clips.json")     ? LoadClipList(r, c.text, c.file)
                      : (std::string(c.file) == "sprites.json") ? LoadSpriteList(r, c.text, c.file)
                                                                : LoadTextList(r, c.text, c.file);
        // This has to be an ASSERT: the next line reads errors[0], which does not exist in a
        // report without errors.
        ASSERT_FALSE(report.ok()) << c.text;
        EXPECT_NE(report.errors[0].find(c.error), std::string::npos) << report.errors[0];
    }
    Resources r;
    // Two of the three entries are bad, the number and the folder without a count. Each gets its
    // own error and "ok" still loads.
    auto report = LoadSpriteList(r, R"(["ok", 5, {"folder": "F"}])", "sprites.json");
    EXPECT_EQ(report.errors.size(), 2u);
    EXPECT_TRUE(r.HasSprite("ok"));
    EXPECT_FALSE(LoadResourceFolder(r, folder() / "missing").ok());
}

TEST_F(ResourceFilesTest, SizesBeyondTheLimitsAreRefusedBeforeAnythingIsMade) {
    Resources r;
    // A folder of a hundred million frames would make that many names: it is skipped, the rest loads.
    auto sprites = LoadSpriteList(
        r, R"(["a", {"folder": "F", "count": 100000000}, {"folder": "G", "prefix": "g", "count": 2}])",
        "sprites.json");
    // Only the oversized entry fails. "a" and the two frames of G make the 3 sprites counted
    // below, so a refused entry uses up none of the limit.
    ASSERT_EQ(sprites.errors.size(), 1u);
    EXPECT_NE(sprites.errors[0].find("entry 1 (100000000 sprites) would take the list past 65536 sprites"),
              std::string::npos)
        << sprites.errors[0];
    EXPECT_EQ(sprites.sprites, 3);
    EXPECT_TRUE(r.HasSprite("G/g1"));

    // 1e39 is a valid JSON number and fits a double, but it is beyond the largest float, about
    // 3.4e38, so it cannot serve as a length.
    auto clips = LoadClipList(r, R"({"far": 1e39, "ok": 2})", "clips.json");
    ASSERT_EQ(clips.errors.size(), 1u);
    EXPECT_NE(clips.errors[0].find("clip \"far\" needs a length"), std::string::npos);
    EXPECT_EQ(clips.clips, 1);

    // The brackets balance, so depth is the only thing wrong here. A parser that recursed once per
    // bracket would need 50000 nested calls.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    auto nested = LoadSpriteList(r, deep, "sprites.json");
    ASSERT_EQ(nested.errors.size(), 1u);
    EXPECT_EQ(nested.errors[0], "sprites.json: not valid JSON: nested deeper than 64 levels");
}

// Reads the default folder instead of the test's own data folder, so renaming or dropping one of
// these clips in the real lists fails here.
TEST_F(ResourceFilesTest, TheShippedClipListLoads) {
    Resources r;
    auto report = LoadResourceFolder(r, DefaultResourceFolder());
    EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors[0]);
    for (const char* name :
         {"Audio/Sounds/snd_click", "Audio/Sounds/snd_showHideDialog", "Audio/Musics/msc_menu",
          "Audio/Musics/bg_gameplay_1", "Audio/Musics/bg_gameplay_halloween",
          "Audio/Sounds/GunShoot/snd_Gun_01", "Audio/Sounds/SecondWeaponAttack/snd_axeAttack_3"})
        EXPECT_TRUE(r.ClipLength(name)) << name;
}

}  // namespace
