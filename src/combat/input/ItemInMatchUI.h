#pragma once

#include <functional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class CharacterControllerInMatch;

// One item button of the battle screen: a press on health, shield or magnet uses the item at once; a press on
// bomb or rocket starts aiming, the finger drags the aim mark over the ground and the release throws the bomb
// or fires the rocket there. The countdown overlay shows what is left of a shield or magnet.
class ItemInMatchUI : public engine::Component {
    ENGINE_CLASS_METHODS(ItemInMatchUI, engine::Component, ENGINE_METHOD(doUpdate))

public:
    static constexpr const char* kTemplate = "ItemInMatchUI";
    static constexpr const char* kItemMark = "ItemMarkInMap";
    static constexpr const char* kTerrainTag = "Terrain";
    static constexpr float kUpdatePeriod = 0.1f;
    // An overlay or bar this full counts as empty.
    static constexpr float kEmptyFill = 1e-4f;
    static constexpr float kAimRayLength = 1000;
    static constexpr float kBombMarkScale = 1;
    static constexpr float kRocketMarkScale = 1.3f;
    // The rocket's target search: a capsule of this radius, from half a unit below to half above the aim
    // point, swept along the world's forward axis.
    static constexpr float kRocketSearchRadius = 3.75f;
    static constexpr float kRocketSearchHalfHeight = 0.5f;
    static constexpr float kRocketSearchSweep = 10;
    static constexpr const char* kNoTarget = "No Target Found!!!";

    struct AssignObjects {
        engine::Ref<ui::Image> bg;
        engine::Ref<ui::Image> bgSelecing;
        engine::Ref<ui::Image> icon;
        engine::Ref<engine::GameObject> quantityRoot;
        engine::Ref<ui::Text> quantity;
        engine::Ref<ui::RectTransform> detectTouch;
    };

    AssignObjects assignObjects;
    engine::Color disableColor{1, 1, 1, 100.0f / 255};
    std::string itemID;
    int quantity = 0;
    bool isDisabled = false;
    engine::Ref<engine::GameObject> itemMarkInMap;
    engine::Vector3 mousePointOnMap;
    bool startShowItemMarkInMap = false;
    std::function<void()> onPointerDrag;
    std::function<void()> onPointerUp;
    bool isStartCountdown = false;
    float timeCountdown = 0;
    engine::Ref<engine::Camera> gameplayCamera;

    // The own fighter of the running battle.
    CharacterControllerInMatch* characterController() const;

    // "" keeps the stored id.
    void Set(const std::string& itemID, bool alertAnimation);
    void OnPointerDown(ui::PointerEventData& eventData);
    void OnPointerDrag(ui::PointerEventData& eventData);
    void OnPointerUp(ui::PointerEventData& eventData);
    void ShowItemMarkOnMap(float scale);
    void ShowBGSelecting(bool startCountdown, float timeCountdown);
    void HideBGSelecting();
    void doUpdate();

    // Every button of that id shows its new count with its alert animation (a pickup of the own fighter).
    static void RefreshButtons(const std::string& itemID);

protected:
    void Awake() override;

private:
    bool OwnFighterDead() const;
    // The owned count now; the button never spends what the player no longer has.
    int OwnedQuantity() const;
    void ConsumeOne();
    void MoveTouchAreaTo(engine::Vector2 screenPoint);
    void BombRelease();
    void RocketRelease();
    void StartAiming(float markScale, std::function<void()> release);

    engine::Vector3 touchAreaHome_;
};
