/*
 * Shows the player's VIP progress and one selected level's rewards and benefits, and lets the
 * daily reward be claimed. Showing the dialog runs Set, which selects the player's own level and
 * draws the progress, the details and the level buttons. A level button changes currentVIPIndex
 * and redraws the last two. SetVIPDetail also fills listReward, which ClaimReward grants, so the
 * claim depends on the details having been drawn. Register builds the objects that these methods
 * update.
 */
#include "live/VIPDialog.h"

#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "core/ui/RewardItem.h"
#include "live/LiveBuild.h"
#include "live/TopUpDataController.h"
#include "live/VIPDataController.h"
#include "platform/engine/World.h"

using engine::GameObject;

namespace {

// The highest level whose threshold the table holds: no threshold past the list is read.
int HighestLevel(const VIPDataController& vip) {
    // MaxVip 5 with four thresholds gives 4.
    return std::min(vip.baseData.MaxVip, static_cast<int>(vip.baseData.TopUpValueOfEachVIP.size()));
}

}  // namespace

void VIPDialog::Set() {
    const int level = VIPDataController::Instance()->dataOnServer.CurrentVIP;
    // The index is one below the level. A player without VIP sees level 1 as a preview.
    currentVIPIndex = level > 0 ? level - 1 : 0;
    SetVIPProgress();
    SetVIPDetail();
    SetVIPButton();
}

void VIPDialog::SetVIPProgress() {
    const VIPDataController& vip = *VIPDataController::Instance();
    const int level = vip.dataOnServer.CurrentVIP;
    const bool atTop = level >= vip.baseData.MaxVip || level >= HighestLevel(vip);
    LiveBuild::SetActive(assignObjects.progress, !atTop);
    LiveBuild::SetActive(assignObjects.maxVIP, atTop);
    // At the top there is no next threshold, so returning here also keeps the index below inside
    // the list.
    if (atTop) return;
    const int total = TopUpDataController::Instance()->dataOnServer.CurrentTopUpValue;
    // Entry k belongs to level k + 1, so the current level indexes the next one's threshold: level
    // 2 reads entry 2, which is 1000 by default.
    const int next = vip.baseData.TopUpValueOfEachVIP[static_cast<size_t>(std::max(level, 0))];
    LiveBuild::SetText(assignObjects.currentVIP, std::to_string(level));
    LiveBuild::SetText(assignObjects.nextVIP, std::to_string(level + 1));
    LiveBuild::SetText(assignObjects.topUpValue, std::to_string(total) + "/" + std::to_string(next));
    // The fill counts from zero, not from the current level's threshold: 600 of 1000 fills 0.6. A
    // threshold of 0 shows a full bar instead of dividing by it.
    LiveBuild::SetFill(assignObjects.progressBar,
                       next > 0 ? static_cast<float>(total) / static_cast<float>(next) : 1);
}

void VIPDialog::SetVIPDetail() {
    VIPDataController* vip = VIPDataController::Instance();
    GameObject* root = assignObjects.listRewardRoot.get();
    // Each call adds new reward cells, so the old ones go first.
    if (root) Extension::ClearAllChilds(root);
    // All three start hidden; a level other than the player's own leaves them so.
    LiveBuild::SetActive(assignObjects.claimButton, false);
    LiveBuild::SetActive(assignObjects.claimedButton, false);
    LiveBuild::SetActive(assignObjects.notReachButton, false);
    for (const auto& line : assignObjects.benefit) LiveBuild::SetText(line, "");
    const auto shown = vip->GetVIPBaseDataOfLevel(currentVIPIndex + 1);
    if (!shown) {
        engine::Debug::LogWarning("VIPDialog: \"VIPBaseData\" has no level " +
                                  std::to_string(currentVIPIndex + 1) +
                                  " in ListVIP; the dialog shows no rewards or benefits for it");
        // Drops the rewards of the level shown before, so that ClaimReward cannot grant them under
        // this one.
        listReward.clear();
        return;
    }
    listReward = shown->ListReward;
    const engine::TemplatePtr cell = engine::World::CurrentOrFail().LoadTemplate("RewardItem");
    for (const auto& reward : listReward) {
        GameObject* go = root ? Extension::AddChild(root, cell, kRewardScale) : nullptr;
        if (auto* item = go ? go->GetComponent<RewardItem>() : nullptr) item->Set(reward, true, true);
    }
    // The claim belongs to the player's current level alone; other levels are for viewing.
    if (currentVIPIndex + 1 == vip->dataOnServer.CurrentVIP) {
        const bool claimable = vip->IsCanClaimReward();
        LiveBuild::SetActive(assignObjects.claimButton, claimable);
        LiveBuild::SetActive(assignObjects.claimedButton, !claimable);
    }
    // Stops at the shorter of the table's list and the dialog's text lines. Terms count from 1, so
    // entry 0 uses the one ending in _1.
    for (size_t j = 0; j < shown->ListBenefit.size() && j < assignObjects.benefit.size(); ++j) {
        std::string text = LiveBuild::Term("VIPBenifit/VIPBenifit_" + std::to_string(j + 1));
        text = LiveBuild::Replace(text, "<value>", LiveBuild::Decimal(shown->ListBenefit[j].Value));
        text = LiveBuild::Replace(text, "<GreenColor>", GameContrants::Colors::Green_Hex);
        LiveBuild::SetText(assignObjects.benefit[j], text);
    }
}

void VIPDialog::SetVIPButton() {
    for (size_t i = 0; i < assignObjects.vipButton.size(); ++i) {
        GameObject* icon = Extension::GetChildByName(assignObjects.vipButton[i].get(), "Icon");
        if (auto* image = icon ? icon->GetComponent<ui::Image>() : nullptr)
            image->set_color(static_cast<int>(i) == currentVIPIndex ? engine::Color::white()
                                                                    : engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
}

void VIPDialog::ClaimReward() {
    RewardDataController::Instance()->GotRewards(listReward, true);
    // Must come before SetVIPDetail, which asks IsCanClaimReward again and would otherwise bring
    // the claim button back.
    VIPDataController::Instance()->SetClaimedRewardToday();
    LiveBuild::SetActive(assignObjects.claimButton, false);
    LiveBuild::SetActive(assignObjects.notReachButton, false);
    LiveBuild::SetActive(assignObjects.claimedButton, true);
    SetVIPDetail();
    SetVIPButton();
}

void VIPDialog::VIPButtonOnClick(GameObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    const size_t cut = name.find('_');
    // The level comes from the object's name: "VIPButton_3" gives 3 and index 2. A name without an
    // underscore or a number after it is ignored.
    const auto n = cut == std::string::npos ? std::nullopt : engine::Culture::ParseInt(name.substr(cut + 1));
    if (!n) return;
    currentVIPIndex = *n - 1;
    SetVIPDetail();
    SetVIPButton();
}

void VIPDialog::TopUpButtonOnClick() {
    DialogController::Show("TopUpDialog");
}

void VIPDialog::Register(engine::Resources& into) {
    into.RegisterTemplate("VIPDialog", [](engine::World& w) {
        GameObject *root, *main;
        auto* d = UiBuild::DialogFrame<VIPDialog>(w, "VIPDialog", root, main, {900, 660});
        auto& a = d->assignObjects;
        UiBuild::Label(w, "Title", main, {800, 60}, {0, 290}, "VIP", 44);
        a.progress = UiBuild::Node(w, "Progress", main, {700, 60}, {0, 220});
        a.currentVIP = UiBuild::Label(w, "CurrentVIP", a.progress.get(), {80, 40}, {-320, 0}, "", 28);
        a.progressBar = LiveBuild::Bar(w, "ProgressBar", a.progress.get(), {500, 20}, {0, 0});
        a.topUpValue = UiBuild::Label(w, "TopUpValue", a.progress.get(), {300, 30}, {0, 0}, "", 22);
        a.nextVIP = UiBuild::Label(w, "NextVIP", a.progress.get(), {80, 40}, {320, 0}, "", 28);
        a.maxVIP = UiBuild::Label(w, "MaxVIP", main, {700, 60}, {0, 220}, "MAX VIP", 32)->gameObject();
        engine::Ref<VIPDialog> self = d;
        // The count comes from a default-constructed BaseData, so five buttons are built whatever
        // the loaded table says. They run from x -320 for level 1 to x 200 for level 5.
        for (int level = 1; level <= VIPDataController::BaseData{}.MaxVip; ++level) {
            ButtonController* b =
                LiveBuild::BareButton(w, "VIPButton_" + std::to_string(level), main,
                                      {-320.0f + 130.0f * static_cast<float>(level - 1), 150}, {110, 50},
                                      "VIP " + std::to_string(level));
            UiBuild::Picture(UiBuild::Node(w, "Icon", b->gameObject(), {30, 30}, {-40, 0}), w, "");
            engine::Ref<GameObject> go = b->gameObject();
            // A lambda is used because the handler needs the clicked button. It holds Refs and
            // checks the dialog before calling it.
            b->onClick.Add([self, go] {
                if (self) self->VIPButtonOnClick(go.get());
            });
            a.vipButton.push_back(go);
        }
        a.listRewardRoot = LiveBuild::List(w, "ListReward", main, {800, 130}, {0, 50}, {120, 120}, 6);
        // One line for each Benefit value, at y -50, -85, -120 and -155.
        for (int j = 0; j < 4; ++j)
            a.benefit.push_back(UiBuild::Label(w, "Benefit_" + std::to_string(j + 1), main, {760, 30},
                                               {0, -50.0f - 35.0f * static_cast<float>(j)}, "", 22));
        // The claim button and the two labels after it share one position, so SetVIPDetail must
        // leave at most one visible.
        a.claimButton = UiBuild::MethodButton(w, "ClaimVIPButton", main, {160, -240}, "btn_yes", "Claim", d,
                                              "ClaimReward");
        a.claimedButton =
            UiBuild::Label(w, "ClaimedButton", main, {160, 50}, {160, -240}, "Claimed", 26)->gameObject();
        a.notReachButton =
            UiBuild::Label(w, "NotReachButton", main, {160, 50}, {160, -240}, "Locked", 26)->gameObject();
        UiBuild::MethodButton(w, "TopUpButton", main, {-160, -240}, "btn_menu", "Top Up", d,
                              "TopUpButtonOnClick");
        LiveBuild::Close(w, main, d, {0, -300});
        return root;
    });
}
