// Where the player's data folder is, and what makes one unusable.
#include "app/arena/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AppTestSupport.h"

namespace {

// For the three variables, nullopt means unset and an empty string means set to nothing; the cases
// need both. An empty asked stands for no folder given.
struct Case {
    const char* name;
    const char* asked;
    std::optional<std::string> arenaDataDir, xdgDataHome, home;
    const char* expected;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ResolveDataFolderTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResolveDataFolderTest, TakesTheFirstThatIsSet) {
    const Case& c = GetParam();
    // Each case sets or unsets all three, so nothing from the tester's own environment decides the
    // result.
    apptest::ScopedEnv a("ARENA_DATA_DIR", c.arenaDataDir);
    apptest::ScopedEnv x("XDG_DATA_HOME", c.xdgDataHome);
    apptest::ScopedEnv h("HOME", c.home);
    EXPECT_EQ(arena::ResolveDataFolder(c.asked), std::filesystem::path(c.expected));
}

// Each case drops the source that won before it, which shows the order. Empty variables and a
// relative XDG_DATA_HOME are passed over. The names become part of the test names, so they must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ResolveDataFolderTest,
                         ::testing::Values(Case{"Asked", "/asked", "/env", "/xdg", "/home/p", "/asked"},
                                           Case{"Environment", "", "/env", "/xdg", "/home/p", "/env"},
                                           Case{"EmptyEnvironment", "", "", "/xdg", "/home/p", "/xdg/arena"},
                                           Case{"Xdg", "", std::nullopt, "/xdg", "/home/p", "/xdg/arena"},
                                           Case{"RelativeXdgIsIgnored", "", std::nullopt, "xdg", "/home/p",
                                                "/home/p/.local/share/arena"},
                                           Case{"Home", "", std::nullopt, std::nullopt, "/home/p",
                                                "/home/p/.local/share/arena"},
                                           Case{"Nothing", "", std::nullopt, std::nullopt, std::nullopt, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrepareDataFolderTest, MakesAMissingFolderAndLeavesNothingBehind) {
    apptest::TempFolder t;
    // An empty string means success; otherwise the text says what is wrong.
    EXPECT_EQ(arena::PrepareDataFolder(t / "a"), "");
    EXPECT_TRUE(std::filesystem::is_directory(t / "a"));
    EXPECT_TRUE(std::filesystem::is_empty(t / "a"));
    // ResolveDataFolder gives an empty path when nothing is set, so that must be refused here.
    EXPECT_NE(arena::PrepareDataFolder(""), "");
}

}  // namespace
