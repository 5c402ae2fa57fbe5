#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "progression/ItemDataController.h"

class CharacterControllerInMatch;

// An in-match item object: held in a fighter's hand, thrown along an arc, or flying (the rocket).
class ItemInMatchController : public engine::Component {
    ENGINE_CLASS(ItemInMatchController, engine::Component)

public:
    static constexpr int kArcPoints = 15;
    // The arc's midpoint rises this much above the straight line.
    static constexpr float kArcHeight = 3;
    // A thrown item's step each frame, whatever the frame's time.
    static constexpr float kThrowStepPerFrame = 0.8f;

    struct ForThrowableItem {
        bool isThrow = false;
        std::vector<engine::Vector3> throwMovementPoints;
        int currentPointIndex = 0;
        std::function<void()> onCompleteMoveToPosition;
    };

    // Who threw or fired it, as that fighter was at that moment: kept so that an item whose thrower's object
    // goes mid-flight still lands for that id and team.
    struct Thrower {
        std::string ID;
        int Team = 0;
        bool isMine = false;
    };

    std::string itemID;
    engine::Ref<CharacterControllerInMatch> player;
    std::shared_ptr<ItemDataController::ItemData> data;
    ForThrowableItem forThrowableItem;
    Thrower thrower;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // Leaves the hand and flies its arc to the position.
    virtual void Throw(engine::Vector3 position);

    static std::vector<engine::Vector3> GetParabolicMovementPoints(engine::Vector3 startingPos,
                                                                   engine::Vector3 arrivingPos);

    // The thrower's id and team from `player` now.
    void KeepThrower();
    // `Parameters[0]` of the item's record when it is there and above 0; else logged, none.
    bool DesignValue(float& value) const;

protected:
    void Awake() override { OnAwake(); }
    void Start() override;
    void Update() override;

private:
    void FlyStep();
};
