/*
 * Runs an item button from press to release. Health, shield and magnet items act and are spent on
 * the press, while bombs and rockets start an aiming phase and are spent on release. During
 * aiming, the touch area follows the finger, and a ray through it finds the ground point that the
 * release uses. The flag startShowItemMarkInMap marks that phase and gates the stored drag and
 * release callbacks. Owned counts are read from ItemDataController, and Set copies them to the
 * display.
 */
#include "combat/input/ItemInMatchUI.h"

#include <algorithm>
#include <cctype>

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/input/CameraPlayerController.h"
#include "combat/input/DetectTouchItemUI.h"
#include "combat/input/OwnFighter.h"
#include "combat/weapons/BulletTargets.h"
#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Console.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/ui/RectTransformUtility.h"
#include "progression/AchievementDataController.h"
#include "progression/DailyQuestDataController.h"
#include "progression/ItemDataController.h"

using engine::GameObject;
using engine::Vector3;

namespace {
bool Has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// Returns null both when the child is missing and when it lacks the component, so callers need a
// single check.
template <class T>
T* ChildComponent(GameObject* root, const char* name) {
    GameObject* child = Extension::GetChildByName(root, name, true);
    return child ? child->GetComponent<T>() : nullptr;
}

void Progress(const std::string& dailyQuestID, const std::string& achievementID) {
    DailyQuestDataController::Instance()->IncreaseProgressDailyQuest(dailyQuestID, 1);
    AchievementDataController::Instance()->IncreaseProgressAchievement(achievementID, 1);
}

// Gives 0 for an unknown item or one without parameters; ShowBGSelecting starts no countdown for
// 0.
float FirstParameter(const std::string& itemID) {
    auto item = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    return item && item->Parameters && !item->Parameters->empty() ? (*item->Parameters)[0] : 0;
}
}  // namespace

// Asks anew on each call and may return null; OwnFighterDead covers that case.
CharacterControllerInMatch* ItemInMatchUI::characterController() const {
    return OwnFighter::Get();
}

void ItemInMatchUI::Awake() {
    GameObject* self = gameObject();
    AssignObjects& a = assignObjects;
    // References that are already set are kept; only empty ones are filled by child name.
    if (!a.bg) a.bg = ChildComponent<ui::Image>(self, "BG");
    if (!a.bgSelecing) a.bgSelecing = ChildComponent<ui::Image>(self, "BGSelecting");
    if (!a.icon) a.icon = ChildComponent<ui::Image>(self, "Icon");
    if (!a.quantityRoot) a.quantityRoot = Extension::GetChildByName(self, "QuantityRoot", true);
    if (!a.quantity) a.quantity = ChildComponent<ui::Text>(self, "Quantity");
    if (!a.detectTouch) a.detectTouch = ChildComponent<ui::RectTransform>(self, "DetectTouch");
    if (a.detectTouch) {
        // Remembered because aiming drags the area away, and OnPointerUp puts it back here.
        touchAreaHome_ = a.detectTouch->transform()->localPosition();
        if (auto* relay = a.detectTouch->gameObject()->GetComponent<DetectTouchItemUI>())
            relay->itemInMatchUI = this;
    }
    // Looked up by name in the whole world, not among this button's children, and hidden until
    // aiming starts.
    itemMarkInMap = world().Find(kItemMark, true);
    if (itemMarkInMap) itemMarkInMap->SetActive(false);
    HideBGSelecting();
    if (CameraPlayerController* rig = CameraPlayerController::Find()) gameplayCamera = rig->camera;
    // doUpdate is called by name, so the text must match the method. Its period must also equal
    // the step doUpdate subtracts, or countdowns run at the wrong speed.
    InvokeRepeating("doUpdate", kUpdatePeriod, kUpdatePeriod);
}

// Showing the item.

void ItemInMatchUI::Set(const std::string& id, bool alertAnimation) {
    // An empty id keeps the current item and just refreshes the display. This has to precede
    // OwnedQuantity, which looks up itemID.
    if (!id.empty()) itemID = id;
    if (assignObjects.icon) assignObjects.icon->set_sprite(ui::Sprite{itemID + "_Icon"});
    quantity = OwnedQuantity();
    if (assignObjects.quantity) assignObjects.quantity->set_text(std::to_string(quantity));
    // A disabled button is tinted, hides its count and ignores presses.
    isDisabled = quantity <= 0;
    const engine::Color tint = isDisabled ? disableColor : engine::Color::white();
    if (assignObjects.bg) assignObjects.bg->set_color(tint);
    if (assignObjects.icon) assignObjects.icon->set_color(tint);
    if (assignObjects.quantityRoot) assignObjects.quantityRoot->SetActive(!isDisabled);
    if (alertAnimation)
        if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("AlertScale", 0);
}

// Refreshes each button showing this item, with the alert animation; the empty id leaves their
// item as it is.
void ItemInMatchUI::RefreshButtons(const std::string& id) {
    for (ItemInMatchUI* button : engine::World::CurrentOrFail().FindObjectsOfType<ItemInMatchUI>())
        if (button->itemID == id) button->Set("", true);
}

int ItemInMatchUI::OwnedQuantity() const {
    auto item = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    return item ? item->Quantity : 0;
}

// Spends one if any is left and refreshes the button either way, so a stale count corrects itself.
void ItemInMatchUI::ConsumeOne() {
    if (OwnedQuantity() <= 0) {
        engine::Debug::LogWarning("ItemInMatchUI: no " + itemID + " left to spend; nothing is spent");
    } else {
        ItemDataController::Instance()->ConsumeItem(itemID, 0, true, nullptr, nullptr);
    }
    Set("", false);
}

// A missing fighter counts as dead, so a false result also guarantees that characterController is
// not null.
bool ItemInMatchUI::OwnFighterDead() const {
    CharacterControllerInMatch* own = characterController();
    return !own || own->action == CharacterControllerInMatch::Actions::Dead;
}

// The finger.

void ItemInMatchUI::MoveTouchAreaTo(engine::Vector2 screenPoint) {
    // The area stays where it is when the screen point can't be projected onto its plane.
    ui::RectTransform* area = assignObjects.detectTouch.get();
    Vector3 point;
    if (area && ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(area, screenPoint,
                                                                             gameplayCamera.get(), point))
        area->transform()->set_position(point);
}

void ItemInMatchUI::StartAiming(float markScale, std::function<void()> release) {
    // Called once at the start, so a press without any drag can already set an aim point.
    ShowItemMarkOnMap(markScale);
    onPointerDrag = [this, markScale] {
        ShowItemMarkOnMap(markScale);
        ShowBGSelecting(false, -1);
    };
    // Kept until the finger lifts; the release clears startShowItemMarkInMap, so a later lift
    // can't fire it again.
    onPointerUp = std::move(release);
    startShowItemMarkInMap = true;
    if (itemMarkInMap) itemMarkInMap->SetActive(true);
}

void ItemInMatchUI::OnPointerDown(ui::PointerEventData& eventData) {
    if (isDisabled || OwnFighterDead()) return;
    // What a pickup added or another button spent since the last Set decides, not the count shown.
    if (OwnedQuantity() <= 0) {
        Set("", false);
        return;
    }
    // Has to come before aiming starts, because ShowItemMarkOnMap casts its ray through the touch
    // area's position.
    MoveTouchAreaTo(eventData.position);
    // Not null here, since OwnFighterDead has ruled out a missing fighter.
    CharacterControllerInMatch* own = characterController();
    const std::string id = Extension::ToLower(itemID);
    // The kind of item is told by a word within the lowercased id. The tests are separate ifs, so
    // an id should hold just one of these words.
    if (Has(id, "health")) {
        own->GetHeal(-1);
        ConsumeOne();
        Progress("DailyQuest_UsingItem_Health", "Achievement_UsingItem_Health");
    }
    if (Has(id, "shield")) {
        const float time = FirstParameter(itemID);
        own->GetShield(-1);
        ConsumeOne();
        ShowBGSelecting(true, time);
        Progress("DailyQuest_UsingItem_Shield", "Achievement_UsingItem_Shield");
    }
    if (Has(id, "bomb")) {
        if (Battle* battle = Battle::Current(world())) battle->BombAimed();
        // Nothing is spent yet; BombRelease does that once the throw is made.
        StartAiming(kBombMarkScale, [this] { BombRelease(); });
        own->HoldItem(itemID);
    }
    if (Has(id, "rocket")) StartAiming(kRocketMarkScale, [this] { RocketRelease(); });
    if (Has(id, "magnet")) {
        const float time = FirstParameter(itemID);
        own->UseMagnet(-1);
        ConsumeOne();
        ShowBGSelecting(true, time);
        Progress("DailyQuest_UsingItem_Magnet", "Achievement_UsingItem_Magnet");
    }
}

void ItemInMatchUI::OnPointerDrag(ui::PointerEventData& eventData) {
    // Moves the area first, so the callback aims from the new position.
    MoveTouchAreaTo(eventData.position);
    if (startShowItemMarkInMap && onPointerDrag) onPointerDrag();
}

void ItemInMatchUI::OnPointerUp(ui::PointerEventData&) {
    // Putting the area back doesn't disturb the aim: the release reads mousePointOnMap, which was
    // stored earlier.
    if (assignObjects.detectTouch) assignObjects.detectTouch->transform()->set_localPosition(touchAreaHome_);
    if (startShowItemMarkInMap && onPointerUp) onPointerUp();
}

// The aim mark on the ground under the finger.

void ItemInMatchUI::ShowItemMarkOnMap(float scale) {
    CharacterControllerInMatch* own = characterController();
    if (OwnFighterDead()) {
        if (itemMarkInMap) itemMarkInMap->SetActive(false);
        return;
    }
    if (!gameplayCamera || !assignObjects.detectTouch) return;
    // Takes the area's world position back to the screen to get a ray from the camera through the
    // finger's place.
    const Vector3 screen =
        gameplayCamera->WorldToScreenPoint(assignObjects.detectTouch->transform()->position());
    const engine::Ray ray = gameplayCamera->ScreenPointToRay(screen);
    for (const engine::RaycastHit& hit : engine::Physics::Of(world()).RaycastAll(ray, kAimRayLength)) {
        // Objects without the terrain tag are passed over, so they can't catch the aim mark.
        if (!hit.gameObject || !hit.gameObject->CompareTag(kTerrainTag)) continue;
        mousePointOnMap = hit.point;
        if (itemMarkInMap) {
            engine::Transform* mark = itemMarkInMap->transform();
            // Follows the hit in x and z but keeps the mark's own height.
            mark->set_position({hit.point.x, mark->position().y, hit.point.z});
            mark->set_localScale({scale, 1, scale});
        }
        const Vector3 toAim = mousePointOnMap - own->transform()->position();
        // A zero vector has no direction to look along, which happens when the aim point equals
        // the fighter's position.
        if (toAim != Vector3{}) own->Rotate(engine::Quaternion::LookRotation(toAim));
    }
}

// Releases.

void ItemInMatchUI::BombRelease() {
    // Aiming is ended before the death check, so a fighter who died while aiming leaves no mark
    // behind and spends nothing.
    HideBGSelecting();
    startShowItemMarkInMap = false;
    if (itemMarkInMap) itemMarkInMap->SetActive(false);
    if (OwnFighterDead()) return;
    characterController()->ThrowItem(mousePointOnMap);
    ConsumeOne();
}

void ItemInMatchUI::RocketRelease() {
    if (itemMarkInMap) itemMarkInMap->SetActive(false);
    startShowItemMarkInMap = false;
    HideBGSelecting();
    if (OwnFighterDead()) return;
    CharacterControllerInMatch* own = characterController();
    // The two ends form an upright capsule centred on the aim point, which the cast below sweeps
    // forward.
    const Vector3 low = mousePointOnMap - Vector3{0, kRocketSearchHalfHeight, 0};
    const Vector3 high = mousePointOnMap + Vector3{0, kRocketSearchHalfHeight, 0};
    const std::string& myID = CharacterDataController::Instance()->currentCharacterDataInMatch->ID;
    int fired = 0;
    for (const engine::RaycastHit& hit : engine::Physics::Of(world()).CapsuleCastAll(
             low, high, kRocketSearchRadius, Vector3::forward(), kRocketSearchSweep)) {
        GameObject* obj = hit.gameObject;
        if (CharacterControllerInMatch* fighter = BulletTargets::FighterOf(obj)) {
            // Skips the player's own fighter and teammates.
            if (fighter->data->ID == myID || fighter->data->Team == own->data->Team) continue;
            // Fighters are targeted by ID, zombies by their object.
            own->FireRocket(fighter->data->ID);
            ++fired;
        } else if (BulletTargets::IsZombie(obj)) {
            own->FireRocket(obj);
            ++fired;
        }
    }
    // One item covers the whole volley: hits on two enemy fighters and a zombie fire three rockets
    // but cost one item and count as one use. With no target the item is kept and an alert is
    // shown.
    if (fired > 0) {
        Progress("DailyQuest_UsingItem_Rocket", "Achievement_UsingItem_Rocket");
        ConsumeOne();
        return;
    }
    if (BattleScreen* screen = BattleScreen::Current(world())) screen->ShowNoTargetAlert(kNoTarget);
}

// The countdown overlay.

void ItemInMatchUI::ShowBGSelecting(bool startCountdown, float time) {
    if (!assignObjects.bgSelecing) return;
    assignObjects.bgSelecing->gameObject()->SetActive(true);
    assignObjects.bgSelecing->set_fillAmount(1);
    // Aiming stops here with a full overlay, as it has no time to run down.
    if (!startCountdown) return;
    // Written as a negation so that NaN is refused as well as 0 and below; doUpdate divides by
    // this time.
    if (!(time > 0)) {
        engine::Debug::LogWarning("ItemInMatchUI: " + itemID + " has no seconds above 0 to count down");
        isStartCountdown = false;
        return;
    }
    timeCountdown = time;
    isStartCountdown = true;
}

void ItemInMatchUI::HideBGSelecting() {
    if (assignObjects.bgSelecing) assignObjects.bgSelecing->gameObject()->SetActive(false);
}

void ItemInMatchUI::doUpdate() {
    if (!isStartCountdown || !assignObjects.bgSelecing) return;
    ui::Image* overlay = assignObjects.bgSelecing.get();
    // Each step takes kUpdatePeriod / timeCountdown of the fill, so a 5 second countdown loses a
    // fifth of it per second and is empty after 5 seconds.
    overlay->set_fillAmount(overlay->fillAmount() - kUpdatePeriod / timeCountdown);
    // The steps' float sum may stop a hair above 0 after the last step.
    if (overlay->fillAmount() <= kEmptyFill) isStartCountdown = false;
}
