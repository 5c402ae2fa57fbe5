/*
 * Shows the day's quests and a point bar whose thresholds unlock gift packs. Set redraws both
 * halves; SetPointReward can also run alone, as it does after a quest or a gift pack is claimed.
 * Gift packs are tied together by index: threshold, claimed flag, icon and label at position i
 * belong to the pack numbered i + 1. The templates at the end build the dialog and the quest row,
 * and their object and animation names are relied on by the methods above.
 */
#include "live/DailyQuestDialog.h"

#include <cstdio>

#include "core/framework/Extension.h"
#include "core/ui/ButtonController.h"
#include "live/DailyQuestItem.h"
#include "live/LiveBuild.h"
#include "live/OpenGiftPackDialog.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "progression/DailyQuestDataController.h"

using engine::GameObject;
using engine::World;

namespace {

// Pads to two digits: 1 gives "GiftPack_01". ClaimGiftPackReward later reads the number back out
// of this name.
std::string GiftPackName(size_t n) {
    char name[16];
    std::snprintf(name, sizeof name, "GiftPack_%02zu", n);
    return name;
}

}  // namespace

void DailyQuestDialog::OnAwake() {
    DialogController::OnAwake();
    // SetQuests makes its rows from this template, so it has to be loaded before the dialog is
    // first drawn.
    dailyQuestItem = World::CurrentOrFail().LoadTemplate("DailyQuestItem");
}

void DailyQuestDialog::Set() {
    SetPointReward();
    SetQuests();
}

void DailyQuestDialog::SetPointReward() {
    auto* data = DailyQuestDataController::Instance();
    const int points = data->dataOnServer.CurrentPoint;
    const int maxPoint = data->baseData.MaxPoint;
    LiveBuild::SetText(currentPoint, std::to_string(points));
    // The casts avoid integer division: 50 of 200 points fill 0.25 of the bar. A maximum of 0
    // shows a full bar instead of dividing by zero.
    LiveBuild::SetFill(progressPointBar,
                       maxPoint > 0 ? static_cast<float>(points) / static_cast<float>(maxPoint) : 1);
    const std::vector<int>& at = data->baseData.GiftAtPoint;
    const std::vector<bool>& claimed = data->dataOnServer.GiftPackRewardClaimed;
    // Stops at the shorter of the two lists, so extra thresholds without an icon are ignored.
    for (size_t i = 0; i < at.size() && i < giftPackIcons.size(); ++i) {
        if (i < giftPoints.size()) LiveBuild::SetText(giftPoints[i], std::to_string(at[i]));
        ui::Image* icon = giftPackIcons[i].get();
        // The button and animator sit on the icon's parent, so an icon without a parent is
        // skipped.
        GameObject* control =
            icon && icon->transform()->parent() ? icon->transform()->parent()->gameObject() : nullptr;
        if (!control) continue;
        const std::string n = std::to_string(i + 1);
        // A pack with no saved flag counts as unopened.
        const bool opened = i < claimed.size() && claimed[i];
        // Reaching the threshold exactly is enough: 40 points open a pack set at 40.
        const bool claimable = !opened && points >= at[i];
        // The literal 0 plus n gives "GiftPack_01_Icon" for the first pack, which suits
        // single-digit numbers.
        icon->set_sprite(ui::Sprite::Load("GiftPack_0" + n + (opened ? "_Opened_Icon" : "_Icon")));
        if (auto* button = control->GetComponent<ButtonController>()) button->Enable(claimable);
        // Both state names must match the ones added in BuildDialog.
        if (auto* anim = control->GetComponent<engine::Animator>())
            anim->Play(claimable ? "AlertLoop" : "No-Animation");
    }
}

void DailyQuestDialog::SetQuests() {
    GameObject* root = listDailyQuestRoot.get();
    if (!root) return;
    Extension::ClearAllChilds(root);
    for (const auto& quest : DailyQuestDataController::Instance()->listDailyQuestData) {
        GameObject* row = Extension::AddChild(root, dailyQuestItem);
        if (auto* item = row ? row->GetComponent<DailyQuestItem>() : nullptr) item->Set(quest->ID);
    }
}

// The pack's object name carries all that is needed: the whole name goes to the opening dialog,
// and the number after the underscore selects the flag.
void DailyQuestDialog::ClaimGiftPackReward(GameObject* giftPack) {
    if (!giftPack) return;
    const std::string id = giftPack->name();
    GameObject* go = DialogController::Show("OpenGiftPackDialog");
    if (auto* dialog = go ? go->GetComponent<OpenGiftPackDialog>() : nullptr) dialog->Set(id);
    const size_t cut = id.find('_');
    // "GiftPack_02" is cut at index 8, leaving "02", which parses to 2 and marks claimed[1].
    const std::optional<int> n =
        cut == std::string::npos ? std::nullopt : engine::Culture::ParseInt(id.substr(cut + 1));
    auto* data = DailyQuestDataController::Instance();
    std::vector<bool>& claimed = data->dataOnServer.GiftPackRewardClaimed;
    // Names without a number, a 0, or a number beyond the list leave the flags untouched.
    if (n && *n >= 1 && static_cast<size_t>(*n) <= claimed.size())
        claimed[static_cast<size_t>(*n - 1)] = true;
    data->SaveDataOnServer(nullptr, nullptr);
    // Redraws from the new flag, so the pack shows as opened and its button is disabled.
    SetPointReward();
}

// Templates.

namespace {

GameObject* BuildRow(World& w) {
    GameObject* go = UiBuild::Node(w, "DailyQuestItem", nullptr, {820, 100});
    auto* row = go->AddComponent<DailyQuestItem>();
    row->icon = UiBuild::Picture(UiBuild::Node(w, "Icon", go, {80, 80}, {-360, 0}), w, "");
    row->name = UiBuild::Label(w, "Name", go, {300, 36}, {-150, 25}, "", 26);
    row->description = UiBuild::Label(w, "Description", go, {300, 30}, {-150, -10}, "", 20);
    row->progressBar = LiveBuild::Bar(w, "ProgressBar", go, {260, 16}, {-150, -35});
    row->progressValue = UiBuild::Label(w, "ProgressValue", go, {160, 30}, {-150, -35}, "", 20);
    row->point = UiBuild::Label(w, "Point", go, {80, 36}, {40, 0}, "", 26);
    row->listRewardRoot = LiveBuild::List(w, "ListReward", go, {220, 100}, {170, 0}, {90, 90}, 3);
    row->rewardItem = w.LoadTemplate("RewardItem");
    // The go, claim and done controls share one spot; DailyQuestItem::Set shows one of them at a
    // time.
    const engine::Vector2 at{340, 0}, size{120, 50};
    row->goButton =
        LiveBuild::Button(w, "GoButton", go, at, size, "Go", row, &DailyQuestItem::GoButton)->gameObject();
    row->claimButton = LiveBuild::Button(w, "ClaimQuestButton", go, at, size, "Claim", row,
                                         &DailyQuestItem::ClaimQuestReward)
                           ->gameObject();
    // A plain label without a click handler, despite its name.
    row->completeButton = UiBuild::Label(w, "CompleteButton", go, size, at, "Done", 24)->gameObject();
    return go;
}

GameObject* BuildDialog(World& w) {
    GameObject *root, *main;
    auto* d = UiBuild::DialogFrame<DailyQuestDialog>(w, "DailyQuestsDialog", root, main, {900, 660});
    UiBuild::Label(w, "Title", main, {800, 60}, {0, 290}, "DAILY QUESTS", 44);
    d->currentPoint = UiBuild::Label(w, "CurrentPoint", main, {100, 40}, {-390, 220}, "", 30);
    d->progressPointBar = LiveBuild::Bar(w, "ProgressPointBar", main, {640, 20}, {0, 220});
    // The click handlers capture Refs, not the raw pointer, and test the dialog's before calling
    // it.
    engine::Ref<DailyQuestDialog> self = d;
    for (size_t i = 0; i < DailyQuestDataController::kGiftPacks; ++i) {
        // Centres are 160 apart, starting at the left: -240, -80, 80 and so on.
        const float x = -240.0f + 160.0f * static_cast<float>(i);
        ButtonController* control =
            LiveBuild::BareButton(w, GiftPackName(i + 1), main, {x, 170}, {70, 70}, "");
        engine::Ref<GameObject> pack = control->gameObject();
        control->onClick.Add([self, pack] {
            if (self) self->ClaimGiftPackReward(pack.get());
        });
        auto* anim = control->gameObject()->AddComponent<engine::Animator>();
        anim->AddState("No-Animation", 1.0f);
        anim->AddState("AlertLoop", 1.0f, true);
        anim->SetDefaultState("No-Animation");
        // Pushed in pack order, so index i matches GiftAtPoint[i]. The icon must be a direct child
        // of the control, because SetPointReward finds the button through its parent.
        d->giftPackIcons.push_back(
            UiBuild::Picture(UiBuild::Node(w, "Icon", control->gameObject(), {60, 60}), w, ""));
        d->giftPoints.push_back(
            UiBuild::Label(w, "Point", control->gameObject(), {70, 24}, {0, -45}, "", 20));
    }
    d->listDailyQuestRoot = LiveBuild::List(w, "ListDailyQuest", main, {840, 420}, {0, -70}, {820, 100});
    LiveBuild::Close(w, main, d, {0, -300});
    return root;
}

}  // namespace

void DailyQuestDialog::Register(engine::Resources& into) {
    // OnAwake loads the row template by this exact name.
    into.RegisterTemplate("DailyQuestItem", BuildRow);
    into.RegisterTemplate("DailyQuestsDialog", BuildDialog);
}
