/*
 * Runs the gift center's dialog and builds its templates. BuildDialog makes the frame, a panel
 * with its component for each tab, and the tab buttons, whose clicks end in GoToPanel. Showing the
 * dialog redraws the panels, opens the online-time tab and starts CheckAlertButton, which asks the
 * data controller once a second which badges to light. The server time is redrawn on show and at
 * each signal that the online time was saved. Methods and builders meet through object names such
 * as "Main", "BG" and "DailyOnlinePanel", so a renamed object must be renamed in both places.
 */
#include "live/GiftCenterDialog.h"

#include "core/framework/Extension.h"
#include "live/DailyLoginGiftPanel.h"
#include "live/DailyOnlineGiftContainerItem.h"
#include "live/DailyOnlineGiftPanel.h"
#include "live/FacebookGiftPanel.h"
#include "live/GiftCenterDataController.h"
#include "live/LiveBuild.h"
#include "live/SocialGiftPanel.h"
#include "platform/engine/World.h"
#include "progression/DataControllerSupport.h"
#include "progression/StatsDataController.h"

using engine::GameObject;
using engine::World;

namespace {
// The server-time text drops the seconds' last characters.
constexpr size_t kCutFromServerTime = 3;
}  // namespace

void GiftCenterDialog::OnAwake() {
    DialogController::OnAwake();
    // The dialog is passed as the listener and comes back as d, so the handler captures nothing.
    // The signal keeps the shown server time moving while the dialog stays open.
    StatsDataController::onlineTimeSaved->Connect(this, [](GiftCenterDialog* d) { d->SetInfo(); });
}

void GiftCenterDialog::OnShowDialog() {
    LiveBuild::SetActive(assignObjects.main, true);
    World& w = World::CurrentOrFail();
    // The panels are looked up by type, and a missing one is skipped. Each is redrawn at every
    // show, because the record or the day may have changed since the last one.
    if (auto* p = w.FindObjectOfType<DailyOnlineGiftPanel>()) p->Set();
    if (auto* p = w.FindObjectOfType<DailyLoginGiftPanel>()) p->Set();
    if (auto* p = w.FindObjectOfType<FacebookGiftPanel>()) p->Set();
    if (auto* p = w.FindObjectOfType<SocialGiftPanel>()) p->Set();
    GoToPanel(assignObjects.panels.dailyOnlinePanel.get());
    SetInfo();
    // Cancelling first keeps a single repeating call when the dialog is shown again. The call goes
    // by name, starts at once and repeats every second.
    CancelInvoke("CheckAlertButton");
    InvokeRepeating("CheckAlertButton", 0, 1);
}

// Switches to one tab: hides the content of all four, then shows the chosen one, sets the title
// and lights its button. A null panel leaves all contents hidden and keeps the title, the lit
// button and currentPanel as they were.
void GiftCenterDialog::GoToPanel(GameObject* panel) {
    auto& p = assignObjects.panels;
    // Only the "Main" child is switched off, not the panel itself, so the object that carries the
    // tab's component keeps its own active state.
    for (auto* each : {&p.dailyOnlinePanel, &p.dailyLoginPanel, &p.facebookPanel, &p.socialPanel})
        if (GameObject* content = Extension::GetChildByName(each->get(), "Main", true))
            content->SetActive(false);
    if (!panel) return;
    if (GameObject* content = Extension::GetChildByName(panel, "Main", true)) content->SetActive(true);
    currentPanel = panel;
    auto& b = assignObjects.buttons;
    // The name given to Tab in BuildDialog selects the title and the button. A panel with another
    // name would still be shown, but under the previous title and button.
    const std::string& name = panel->name();
    if (name == "DailyOnlinePanel") {
        LiveBuild::SetText(assignObjects.title, Extension::ToUpper(LiveBuild::Term("Daily Online")));
        SetActiveButton(b.dailyOnlineButton.get());
    } else if (name == "DailyLoginPanel") {
        LiveBuild::SetText(assignObjects.title, Extension::ToUpper(LiveBuild::Term("Daily Login")));
        SetActiveButton(b.dailyLoginButton.get());
    } else if (name == "SocialPanel") {
        LiveBuild::SetText(assignObjects.title, Extension::ToUpper(LiveBuild::Term("Social")));
        SetActiveButton(b.socialButton.get());
    } else if (name == "FacebookPanel") {
        // This title is written in capitals and is not looked up as a term, unlike the other
        // three.
        LiveBuild::SetText(assignObjects.title, "FACEBOOK");
        SetActiveButton(b.facebookButton.get());
    }
}

// Greys all four buttons and then whitens the given one; in the reverse order the chosen button
// would end up grey too. Null leaves all of them grey.
void GiftCenterDialog::SetActiveButton(ButtonController* button) {
    auto& b = assignObjects.buttons;
    // The color goes to the image of the button's "BG" child. A missing button, child or image is
    // passed over.
    const auto tint = [](ButtonController* each, engine::Color c) {
        GameObject* bg = each ? Extension::GetChildByName(each->gameObject(), "BG") : nullptr;
        if (auto* image = bg ? bg->GetComponent<ui::Image>() : nullptr) image->set_color(c);
    };
    for (auto* each : {&b.dailyOnlineButton, &b.dailyLoginButton, &b.facebookButton, &b.socialButton})
        tint(each->get(), {0.5f, 0.5f, 0.5f, 1});
    tint(button, engine::Color::white());
}

void GiftCenterDialog::SetInfo() {
    std::string text =
        StatsDataController::Instance()->serverTime.ToString(DataControllerSupport::DeviceCulture());
    // The size test keeps the unsigned subtraction from wrapping on a shorter text. What is cut
    // depends on the device culture's format: a text ending in "15:04:05" then ends in "15:04".
    if (text.size() >= kCutFromServerTime) text.resize(text.size() - kCutFromServerTime);
    LiveBuild::SetText(assignObjects.serverTime, text);
}

void GiftCenterDialog::CheckAlertButton() {
    auto* gifts = GiftCenterDataController::Instance();
    auto& a = assignObjects.alertButtons;
    const bool invite = gifts->IsCanGetInviteFriendsGift();
    // One badge stands for both gifts of the Facebook tab, so it goes out only when neither the
    // share nor the invite gift is open.
    const bool social = gifts->IsCanGetShareFacebookGift() || invite;
    LiveBuild::SetActive(a.dailyOnlineGift, gifts->IsCanGetDailyOnlineGift());
    LiveBuild::SetActive(a.dailyLoginGift, gifts->IsCanGetDailyLoginReward());
    LiveBuild::SetActive(a.facebookGift, social);
    LiveBuild::SetActive(a.socialGift, gifts->IsCanGetSocialGift());
    engine::Debug::Log(std::string("Facebook IS: ") + (social ? "True" : "False") + " - " +
                       (invite ? "True" : "False"));
}

// Templates.

namespace {

// Builds the template of one online-time gift row, with its references already filled for the
// component to use.
GameObject* BuildOnlineRow(World& w) {
    GameObject* go = UiBuild::Node(w, "DailyOnlineGiftContainerItem", nullptr, {760, 100});
    auto* row = go->AddComponent<DailyOnlineGiftContainerItem>();
    auto& a = row->assignObjects;
    a.bg = UiBuild::Picture(go, w, "bg_reward_item");
    a.onlineTimeRequire = UiBuild::Label(w, "OnlineTimeRequire", go, {120, 40}, {-310, 0}, "", 28);
    a.rewardRoot = LiveBuild::List(w, "RewardRoot", go, {360, 100}, {-40, 0}, {90, 90}, 4);
    a.rewardItem = w.LoadTemplate("RewardItem");
    // The claim button and the two labels share this place and size, so showing two of them at
    // once would draw one over the other.
    const engine::Vector2 at{290, 0}, size{140, 50};
    a.claimButton = LiveBuild::Button(w, "ClaimGiftButton", go, at, size, "Claim", row,
                                      &DailyOnlineGiftContainerItem::ClaimGift)
                        ->gameObject();
    // Label takes the size before the position, while LiveBuild::Button above takes the position
    // first. Both are Vector2, so swapped arguments would still compile.
    a.claimedButton = UiBuild::Label(w, "ClaimedButton", go, size, at, "Claimed", 24)->gameObject();
    a.notReachButton = UiBuild::Label(w, "NotReachButton", go, size, at, "Not yet", 24)->gameObject();
    return go;
}

// Returns the panel, which is to carry the tab's component, and hands out its "Main" child through
// content. Visible parts belong under content: anything placed directly on the panel would stay in
// view when GoToPanel changes tabs.
GameObject* Tab(World& w, const std::string& name, GameObject* parent, GameObject*& content) {
    GameObject* panel = UiBuild::Node(w, name, parent, {780, 440}, {0, -40});
    content = UiBuild::Stretched(w, "Main", panel);
    return panel;
}

void BuildOnline(World& w, GameObject* content, DailyOnlineGiftPanel* p) {
    p->assignObjects.onlineTime = UiBuild::Label(w, "OnlineTime", content, {700, 40}, {0, 190}, "", 24);
    // The list's cells are 760 by 100, the size of the row that BuildOnlineRow makes; change the
    // two together.
    p->assignObjects.listOnlineTimeItemRoot =
        LiveBuild::List(w, "ListOnlineTimeItem", content, {760, 360}, {0, -20}, {760, 100});
    p->assignObjects.onlineTimeItem = w.LoadTemplate("DailyOnlineGiftContainerItem");
}

void BuildLogin(World& w, GameObject* content, DailyLoginGiftPanel* p) {
    p->assignObjects.listRewardRoot =
        LiveBuild::List(w, "ListReward", content, {760, 300}, {0, 40}, {140, 160}, 5);
    p->assignObjects.rewardItem = w.LoadTemplate("RewardItemInDailyLogin");
    p->assignObjects.checkInButton = LiveBuild::Button(w, "CheckInButton", content, {0, -180}, {200, 60},
                                                       "Check In", p, &DailyLoginGiftPanel::CheckIn)
                                         ->gameObject();
    // The label lies exactly over the check-in button, so the panel has to show one or the other.
    p->assignObjects.checkedInButton =
        UiBuild::Label(w, "CheckedInButton", content, {200, 60}, {0, -180}, "Checked In", 26)->gameObject();
}

// Builds the block of either Facebook gift. b refers to the panel's own Block, so the references
// stored here are the ones ShowBlock later switches; action is the panel method that the button
// runs. The blocks are 360 wide and sit at x -190 and 190, which leaves a gap of 20 between them.
void BuildSocialBlock(World& w, GameObject* content, const std::string& name, float x,
                      const std::string& label, FacebookGiftPanel* p, void (FacebookGiftPanel::*action)(),
                      FacebookGiftPanel::Block& b) {
    GameObject* block = UiBuild::Node(w, name, content, {360, 400}, {x, 0});
    b.giftPackIcon = UiBuild::Picture(UiBuild::Node(w, "GiftPackIcon", block, {140, 140}, {0, 80}), w, "");
    b.button =
        LiveBuild::Button(w, name + "Button", block, {0, -60}, {200, 60}, label, p, action)->gameObject();
    b.doneButton =
        UiBuild::Label(w, name + "DoneButton", block, {200, 60}, {0, -60}, "Done", 26)->gameObject();
    b.alert = UiBuild::Label(w, "Alert", block, {340, 40}, {0, -130}, "Come back tomorrow", 22);
}

GameObject* BuildDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<GiftCenterDialog>(w, "GiftCenterDialog", root, main, {940, 660});
    auto& a = d->assignObjects;
    a.main = main;
    a.title = UiBuild::Label(w, "Title", main, {600, 60}, {0, 290}, "", 40);
    a.serverTime = UiBuild::Label(w, "ServerTime", main, {360, 30}, {260, 250}, "", 20);
    // Each call of Tab overwrites this pointer, so a tab's parts must be built before the next tab
    // is made.
    GameObject* content = nullptr;
    a.panels.dailyOnlinePanel = Tab(w, "DailyOnlinePanel", main, content);
    BuildOnline(w, content, a.panels.dailyOnlinePanel->AddComponent<DailyOnlineGiftPanel>());
    a.panels.dailyLoginPanel = Tab(w, "DailyLoginPanel", main, content);
    BuildLogin(w, content, a.panels.dailyLoginPanel->AddComponent<DailyLoginGiftPanel>());
    a.panels.facebookPanel = Tab(w, "FacebookPanel", main, content);
    auto* facebook = a.panels.facebookPanel->AddComponent<FacebookGiftPanel>();
    BuildSocialBlock(w, content, "Share", -190, "Share", facebook, &FacebookGiftPanel::Share,
                     facebook->assignObjects.shareFacebook);
    BuildSocialBlock(w, content, "Invite", 190, "Invite", facebook, &FacebookGiftPanel::InviteFriends,
                     facebook->assignObjects.inviteFriends);
    a.panels.socialPanel = Tab(w, "SocialPanel", main, content);
    auto* social = a.panels.socialPanel->AddComponent<SocialGiftPanel>();
    social->assignObjects.giftPackIcon =
        UiBuild::Picture(UiBuild::Node(w, "GiftPackIcon", content, {160, 160}, {0, 60}), w, "");
    social->assignObjects.likeButton = LiveBuild::Button(w, "LikeButton", content, {0, -90}, {200, 60},
                                                         "Like", social, &SocialGiftPanel::LikePage)
                                           ->gameObject();
    social->assignObjects.likedAlert =
        UiBuild::Label(w, "LikedAlert", content, {300, 40}, {0, -160}, "Thanks!", 24)->gameObject();
    engine::Ref<GiftCenterDialog> self = d;
    // Makes a tab button with its badge and stores both through the reference parameters, which
    // point into the dialog's assignObjects. The panels must exist by now, since each is copied
    // into its button's click handler.
    const auto tab = [&](const char* name, const char* label, float x, engine::Ref<ButtonController>& button,
                         engine::Ref<GameObject> panel, engine::Ref<GameObject>& badge) {
        ButtonController* b = LiveBuild::BareButton(w, name, main, {x, 220}, {180, 56}, label);
        // The handler outlives this function, so it holds its own copies of the two Refs and does
        // nothing once the dialog is gone.
        b->onClick.Add([self, panel] {
            if (self) self->GoToPanel(panel.get());
        });
        button = b;
        badge = UiBuild::Label(w, "Alert", b->gameObject(), {30, 30}, {75, 20}, "(!)", 20)->gameObject();
    };
    tab("DailyOnlineButton", "Online", -330, a.buttons.dailyOnlineButton, a.panels.dailyOnlinePanel,
        a.alertButtons.dailyOnlineGift);
    tab("DailyLoginButton", "Check-in", -130, a.buttons.dailyLoginButton, a.panels.dailyLoginPanel,
        a.alertButtons.dailyLoginGift);
    tab("FacebookButton", "Facebook", 70, a.buttons.facebookButton, a.panels.facebookPanel,
        a.alertButtons.facebookGift);
    tab("SocialButton", "Social", 270, a.buttons.socialButton, a.panels.socialPanel,
        a.alertButtons.socialGift);
    LiveBuild::Close(w, main, d, {0, -300});
    return root;
}

}  // namespace

void GiftCenterDialog::Register(engine::Resources& into) {
    // BuildOnline loads the row under this name, so the two strings must stay equal.
    into.RegisterTemplate("DailyOnlineGiftContainerItem", BuildOnlineRow);
    into.RegisterTemplate("GiftCenterDialog", BuildDialog);
}
