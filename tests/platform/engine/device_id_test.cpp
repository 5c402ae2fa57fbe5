// The device id in the data folder: kept with a copy and checksums, read back after every kind of damage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/DataFolder.h"

namespace fs = std::filesystem;
using engine::DataFolder;

namespace {

// Each test works on its own folder. Files are changed directly through Write or the damage
// functions, and the outcome is seen through Read, which returns the id, its state and a problem
// text.
class DeviceIdTest : public ::testing::Test {
protected:
    DataFolder temp{""};  // a fresh folder, removed with the test
    // Must be declared after temp, since members are initialised in order and this one uses temp's
    // path.
    fs::path dir = temp.path() / "device";

    // Builds a new DataFolder on the same path each time, so every call acts as a new start and
    // can know the id only from the files.
    DataFolder::IdRead Read() { return DataFolder(dir).DeviceId(); }
    // Binary mode keeps line ends exactly as given on every platform.
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Each damage done to one of the two files.
const std::pair<const char*, std::function<void(const fs::path&)>> kDamages[] = {
    {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }},
    {"truncated",
     [](const fs::path& p) {
         std::string t;
         std::getline(std::ifstream(p), t);
         // 20 characters are fewer than the 32 of the id, so the file cannot hold a whole one.
         std::ofstream(p, std::ios::trunc) << t.substr(0, 20);
     }},
    {"CRLF",
     [](const fs::path& p) {
         std::string t;
         std::getline(std::ifstream(p), t);
         // Binary mode writes exactly one CR and one LF; text mode on Windows would add another
         // CR.
         std::ofstream(p, std::ios::binary | std::ios::trunc) << t << "\r\n";
     }},
    {"one digit changed",
     [](const fs::path& p) {
         std::string t;
         std::getline(std::ifstream(p), t);
         // Whatever stood there, the new character differs from it and is still a valid digit, so
         // the length and form of the line give no hint of the damage.
         t[5] = t[5] == '0' ? '1' : '0';
         std::ofstream(p, std::ios::trunc) << t << "\n";
     }},
    {"a megabyte", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << std::string(1 << 20, '7'); }},
    {"missing", [](const fs::path& p) { fs::remove(p); }},
    {"a folder",
     [](const fs::path& p) {
         fs::remove(p);
         // The inner folder makes this one non-empty, so a plain remove or a rename over it fails.
         fs::create_directories(p / "inside");
     }},
};

}  // namespace

TEST_F(DeviceIdTest, AFirstStartMakesOneAndLaterStartsKeepIt) {
    const DataFolder::IdRead first = Read();
    EXPECT_EQ(DataFolder::IdState::Made, first.state);
    EXPECT_EQ(32u, first.id.size());
    EXPECT_TRUE(first.problem.empty());
    const DataFolder::IdRead again = Read();
    EXPECT_EQ(DataFolder::IdState::Kept, again.state);
    EXPECT_EQ(first.id, again.id);
    // Both files hold the same bytes, so either can replace the other.
    EXPECT_EQ(Text(dir / "device-id"), Text(dir / "device-id.copy"));
    EXPECT_FALSE(fs::exists(dir / "device-id.tmp"));
}

TEST_F(DeviceIdTest, EveryDamageToEitherFileIsReadFromTheOther) {
    // The first read creates both files; every later round must give back this id.
    const std::string id = Read().id;
    for (const char* file : {"device-id", "device-id.copy"}) {
        for (const auto& [what, damage] : kDamages) {
            SCOPED_TRACE(std::string(file) + ": " + what);
            damage(dir / file);
            const DataFolder::IdRead read = Read();
            EXPECT_EQ(id, read.id);
            // Only damage to the main file must be reported as Restored; for the copy, just the id
            // is checked here.
            if (std::string(file) == "device-id") {
                EXPECT_EQ(DataFolder::IdState::Restored, read.state);
                EXPECT_NE(std::string::npos, read.problem.find("read from its copy")) << read.problem;
            }
            // Clears what a round may leave behind, the damaged file set aside or a folder in the
            // file's place, so the next damage meets the normal layout.
            fs::remove_all(dir / "device-id.damaged");
            if (fs::is_directory(dir / file)) fs::remove_all(dir / file);
            // This read puts back whatever is still missing, and so the next one must find nothing
            // to repair.
            EXPECT_EQ(id, Read().id);
            EXPECT_EQ(DataFolder::IdState::Kept, Read().state) << "both files are sound again";
        }
    }
}

TEST_F(DeviceIdTest, BothLostInAUsedFolderIsToldNotHidden) {
    const std::string id = Read().id;
    // Other data shows that the folder was in use. Without it, two missing id files would look
    // like a first start and give Made.
    Write(dir / "preferences.json", "{}");
    fs::remove(dir / "device-id");
    fs::remove(dir / "device-id.copy");
    const DataFolder::IdRead lost = Read();
    EXPECT_EQ(DataFolder::IdState::Lost, lost.state);
    EXPECT_NE(id, lost.id);
    EXPECT_NE(std::string::npos, lost.problem.find("a new one was made"));

    // Damaged both, without preferences: damage alone shows the folder was used.
    fs::remove(dir / "preferences.json");
    Write(dir / "device-id", "x\n");
    Write(dir / "device-id.copy", "");
    EXPECT_EQ(DataFolder::IdState::Lost, Read().state);
}

// The old bare form is accepted as it is; taking it for damage would give the device a new id.
// Reading it also creates the copy.
TEST_F(DeviceIdTest, AnIdWrittenWithoutAChecksumIsKeptAndGetsOne) {
    fs::create_directories(dir);
    const std::string old = "0123456789abcdef0123456789abcdef";
    Write(dir / "device-id", old + "\n");
    const DataFolder::IdRead read = Read();
    EXPECT_EQ(old, read.id);
    EXPECT_EQ(DataFolder::IdState::Kept, read.state);
    EXPECT_NE(old + "\n", Text(dir / "device-id")) << "written again with its checksum";
    EXPECT_EQ(Text(dir / "device-id"), Text(dir / "device-id.copy"));
}
