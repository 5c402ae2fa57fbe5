/*
 * Checks the notices that open as dialogs when the menu comes up after a login. Open prepares the
 * player, the country and the notice list, raises the static checkNotice flag, loads the menu and
 * returns the dialogs found after the first checks. That flag is the state that links one menu
 * load to the next: the checks lower it, so a later load shows nothing until Open raises it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MenuTest.h"
#include "shell/menu/NoticeDataController.h"
#include "shell/menu/NoticeDialog.h"

namespace {

using menutest::MenuTest;
using Notice = NoticeDataController::Notice;

class NoticeTest : public MenuTest {
protected:
    // Opens the menu of a login with these notices, the menu tutorials done unless `tutorials` says else.
    std::vector<NoticeDialog*> Open(std::vector<Notice> notices, const std::string& country = "US",
                                    const std::string& tutorials = AllMenuTutorialsDone()) {
        Returning({{"TutorialData", tutorials}});
        CharacterDataController::Instance()->currentCharacterData.CountryCode = country;
        NoticeDataController::Instance()->notices.listNotice = std::move(notices);
        *UIMenuController::checkNotice = true;
        // Loaded last, since the menu reads the notices, the country and the flag during the
        // checks that follow its opening.
        world().LoadScene("Menu");
        RunFor(0.7f);
        return world().FindObjectsOfType<NoticeDialog>();
    }
    // Within this class the name hides the Active that other suites use to test an object, so the
    // tests here call activeSelf directly.
    static Notice Active(const std::string& content, const std::string& region = "") {
        Notice n;
        n.Content = content;
        n.Region = region;
        n.IsActive = true;
        return n;
    }
};

TEST_F(NoticeTest, EachActiveNoticeOpensItsOwnDialogTheLaterOnTopOnceALogin) {
    Notice inactive = Active("off");
    inactive.IsActive = false;
    std::vector<NoticeDialog*> dialogs = Open({Active("first"), inactive, Active("second")});
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Text(dialogs[0]->assignObjects.content), "first");
    EXPECT_EQ(Text(dialogs[1]->assignObjects.content), "second");
    // List order is kept, and a higher sibling index is drawn later, which puts "second" on top.
    EXPECT_GT(dialogs[1]->transform()->GetSiblingIndex(), dialogs[0]->transform()->GetSiblingIndex());
    EXPECT_FALSE(*UIMenuController::checkNotice);

    // Back in the menu within the same login: nothing again.
    world().LoadScene("Menu");
    RunFor(0.7f);
    EXPECT_TRUE(world().FindObjectsOfType<NoticeDialog>().empty());
}

TEST_F(NoticeTest, ARegionMatchesTheCountryInAnyCase) {
    struct Case {
        const char* country;
        size_t shown;
    };
    for (const Case c : {Case{"vn", 1}, Case{"US", 0}}) {
        SCOPED_TRACE(c.country);
        // Open loads the scene afresh, so the dialog of the "vn" round is gone when the "US" round
        // counts 0.
        EXPECT_EQ(Open({Active("xin chao", "VN")}, c.country).size(), c.shown);
    }
}

TEST_F(NoticeTest, ABlankNoticeOpensAnEmptyDialog) {
    // Blank text does not hold a notice back; it just leaves the text, the picture and the loading
    // sign hidden.
    std::vector<NoticeDialog*> dialogs = Open({Active("   ")});
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0]->assignObjects.content->gameObject()->activeSelf());
    EXPECT_FALSE(dialogs[0]->assignObjects.image->gameObject()->activeSelf());
    EXPECT_FALSE(dialogs[0]->assignObjects.loadingAlert->activeSelf());
}

TEST_F(NoticeTest, ATutorialOnScreenSkipsTheNoticesOfThisLogin) {
    // With only the training done, the first checks show a tutorial. The flag is lowered all the
    // same, so the notices are dropped and not put off to the next menu load.
    EXPECT_TRUE(Open({Active("first")}, "US", R"({"ListTutorialDone":["Tutorial_Training"]})").empty());
    EXPECT_FALSE(*UIMenuController::checkNotice);
}

TEST_F(NoticeTest, APictureShowsWhenItComesAndStaysHiddenWhenItDoesNot) {
    const std::filesystem::path picture = world().dataDir() / "notice.png";
    std::ofstream(picture, std::ios::binary) << "\x89PNG....";
    Notice shown = Active("with picture");
    shown.ImageLink = "file://" + picture.string();
    shown.AccessLink = "https://arena.example.org/event";
    Notice missing = Active("without");
    // No such file is written, so this download fails.
    missing.ImageLink = "file://" + (world().dataDir() / "none.png").string();
    std::vector<NoticeDialog*> dialogs = Open({shown, missing});
    ASSERT_EQ(dialogs.size(), 2u);
    // The loading sign must go away after success and failure alike, so both dialogs are awaited
    // together.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !dialogs[0]->assignObjects.loadingAlert->activeSelf() &&
                   !dialogs[1]->assignObjects.loadingAlert->activeSelf();
        },
        300));
    EXPECT_TRUE(dialogs[0]->assignObjects.image->gameObject()->activeSelf());
    EXPECT_EQ(dialogs[0]->assignObjects.image->sprite().path(), shown.ImageLink);
    EXPECT_FALSE(dialogs[1]->assignObjects.image->gameObject()->activeSelf());
    dialogs[0]->ImageClick();
    EXPECT_EQ(world().openedUrls().back(), shown.AccessLink);
}

}  // namespace
