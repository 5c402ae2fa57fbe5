/*
 * Static helpers the match screens share; they keep no state, and each works on the objects, lists
 * and counters its caller passes in. The row builders clear their root and refill it from the
 * player's data controllers, so calling them again rebuilds the row instead of lengthening it. The
 * respawn panel is a cycle spread over calls: ShowRespawning starts it, FillRespawnBar and
 * CountRespawnDown advance it by frame and by second, and ShowRespawning(false) ends it. Missing
 * scene parts are skipped, in some cases with a warning that names the calling screen.
 */
#include "match/screens/ScreenParts.h"

#include <algorithm>
#include <cctype>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/ItemInMatchUI.h"
#include "core/backend/GameContrants.h"
#include "core/framework/Extension.h"
#include "core/ui/UiBuild.h"
#include "match/realtime/RealtimeNetworkManager.h"
#include "match/screens/ReadyCountdowns.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/minimap/MapMarker.h"
#include "platform/realtime/Client.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"
#include "progression/ItemDataController.h"

using engine::GameObject;

namespace {

// The id is lowered first, so the match ignores case and position: "BigEnergyPack" becomes
// "bigenergypack" and is found.
bool ContainsEnergy(const std::string& id) {
    return Extension::ToLower(id).find("energy") != std::string::npos;
}

}  // namespace

void ScreenParts::SetItemButtons(GameObject* root, const std::string& screen) {
    if (!root) return;
    // Cleared before the list is looked at, so a player without an item list gets an empty row,
    // not the old one.
    Extension::ClearAllChilds(root);
    const auto& items = ItemDataController::Instance()->listItem;
    if (!items) return;
    // Loaded once for the whole row. If it is missing, the loop still runs and warns once for each
    // item that would have had a button.
    const engine::TemplatePtr button = engine::World::CurrentOrFail().LoadTemplate(ItemInMatchUI::kTemplate);
    for (const auto& item : *items) {
        if (!item || ContainsEnergy(item->ID)) continue;
        GameObject* go = button ? Extension::AddChild(root, button) : nullptr;
        auto* itemButton = go ? go->GetComponent<ItemInMatchUI>() : nullptr;
        if (!itemButton) {
            engine::Debug::LogWarning(screen + ": no item button template \"" +
                                      std::string(ItemInMatchUI::kTemplate) + "\"; no button for " +
                                      item->ID);
            continue;
        }
        itemButton->Set(item->ID, false);
    }
}

GameObject* ScreenParts::AddGameplayElement(GameObject* root, std::vector<engine::Ref<GameObject>>& elements,
                                            const engine::TemplatePtr& ui) {
    GameObject* element = ui ? Extension::AddChild(root, ui) : nullptr;
    // Only an element that was really made enters the list; without a template the caller gets
    // null and the list is unchanged.
    if (element) elements.emplace_back(element);
    return element;
}

void ScreenParts::BackToMenu(engine::World& world) {
    // Without a client there is no room to leave, and the menu loads all the same.
    if (realtime::Client* client = RealtimeNetworkManager::Client()) client->LeaveRoom(true);
    world.LoadScene("Menu");
}

void ScreenParts::SetBuffIcons(GameObject* root, const std::string& screen) {
    if (!root) return;
    Extension::ClearAllChilds(root);
    // The in-match record must already exist here; only its list of buffs in use may be absent.
    const auto& inUse = CharacterDataController::Instance()->currentCharacterDataInMatch->BuffItemsUsing;
    if (!inUse) return;
    const engine::TemplatePtr icon = engine::World::CurrentOrFail().LoadTemplate("ItemIcon");
    for (const auto& buff : *inUse) {
        if (!buff) continue;
        GameObject* go = icon ? Extension::AddChild(root, icon, kBuffIconScale) : nullptr;
        GameObject* picture = go ? Extension::GetChildByName(go, "Icon", true) : nullptr;
        auto* image = picture ? picture->GetComponent<ui::Image>() : nullptr;
        if (!image) {
            engine::Debug::LogWarning(
                screen + ": the template \"ItemIcon\" or its \"Icon\" is missing; no icon for " + buff->ID);
            continue;
        }
        // The sprite's name is built from the item id: a buff "Shield" needs a sprite
        // "Shield_Icon".
        image->set_sprite(ui::Sprite::Load(buff->ID + "_Icon"));
    }
}

void ScreenParts::ShowTextAlert(engine::Component& owner, const engine::Ref<GameObject>& alert,
                                const std::string& text) {
    if (!alert) return;
    alert->SetActive(true);
    if (GameObject* label = Extension::GetChildByName(alert.get(), "Text", true))
        if (auto* t = label->GetComponent<ui::Text>()) t->set_text(text);
    if (auto* animator = alert->GetComponent<engine::Animator>()) animator->Play("TextAlertInMatch");
    Extension::WaitAndDo(
        kTextAlertSeconds,
        [alert] {
            // The callback holds its own Ref and tests it again, because the alert may have been
            // destroyed during the wait.
            if (alert) alert->SetActive(false);
        },
        &owner, true);
}

GameObject* ScreenParts::BuildTextAlert(engine::World& w, GameObject* parent) {
    GameObject* text = UiBuild::Node(w, "TextAlert", parent, {600, 60}, {0, 200});
    auto* textAnimator = text->AddComponent<engine::Animator>();
    // ShowTextAlert plays this state and looks up the child "Text" by name, so both names must
    // stay the same in the two methods.
    textAnimator->AddState("TextAlertInMatch", 0.5f);
    textAnimator->SetDefaultState("");
    UiBuild::Label(w, "Text", text, {600, 60}, {}, "", 32);
    text->SetActive(false);
    return text;
}

void ScreenParts::ShowRespawning(engine::Component& owner, const RespawnPanel& panel, bool isShow,
                                 int seconds, int& currentRespawningTime) {
    auto* animator = panel.root ? panel.root->GetComponent<engine::Animator>() : nullptr;
    // Cancelled on opening as well as on closing; otherwise opening an already open panel would
    // leave two repeating calls, and the number would drop by two each second.
    owner.CancelInvoke("IntervalRespawning");
    if (!isShow) {
        if (panel.countdown) panel.countdown->set_text("0");
        if (animator) animator->Play("CloseRespawning");
        return;
    }
    if (animator) animator->Play("ShowRespawning");
    if (panel.bar) panel.bar->set_fillAmount(0);
    if (panel.countdown) panel.countdown->set_text(std::to_string(seconds));
    currentRespawningTime = seconds;
    // The first tick comes after a full step, so 5 stays on screen for one second before 4
    // replaces it. The owner needs a method invocable by this name, which should call
    // CountRespawnDown.
    owner.InvokeRepeating("IntervalRespawning", kRespawnStepSeconds, kRespawnStepSeconds);
}

bool ScreenParts::FillRespawnBar(const engine::Ref<ui::Image>& bar, int seconds, float dt) {
    // A respawn time of 0 or less fills the bar at once rather than dividing by it.
    const float fill = seconds > 0 && bar ? bar->fillAmount() + dt / static_cast<float>(seconds) : 1;
    // The bar's own fill is the only record of elapsed time: with 5 seconds and a dt of 0.1, each
    // call adds 0.02. Without a bar nothing can be accumulated, so fill is 1 and the wait counts
    // as over at once.
    if (bar) bar->set_fillAmount(std::min(fill, 1.0f));
    return fill >= 1;
}

void ScreenParts::CountRespawnDown(const engine::Ref<ui::Text>& countdown, int& currentRespawningTime) {
    // Does not stop by itself at 0; the ticks end when ShowRespawning cancels them.
    --currentRespawningTime;
    if (countdown) countdown->set_text(std::to_string(currentRespawningTime));
}

void ScreenParts::ColorMarkers(const std::vector<CharacterControllerInMatch*>& fighters, int ownTeam) {
    // Fighters without a marker are skipped; one that has a marker must also have its data set.
    for (CharacterControllerInMatch* fighter : fighters)
        if (fighter && fighter->mapMarker)
            fighter->mapMarker->set_color(fighter->data->Team == ownTeam ? GameContrants::Colors::Green
                                                                         : GameContrants::Colors::Red);
}

void ScreenParts::ShowReadyDialog(engine::World& world, std::function<void()> onComplete,
                                  const std::string& screen) {
    auto* dialog = world.FindObjectOfType<ReadyDialog>(true);
    if (!dialog) {
        engine::Debug::LogWarning(screen + ": the scene has no ReadyDialog; the match goes on at once");
        // Runs inside this call, so a caller must be ready for its continuation before
        // ShowReadyDialog returns.
        if (onComplete) onComplete();
        return;
    }
    // The dialog is filled before it is shown, and the continuation is moved into it, which leaves
    // this method's copy spent.
    dialog->Set();
    dialog->Show(std::move(onComplete));
}
