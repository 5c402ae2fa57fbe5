/*
 * Carries a thrown item from the hand to its landing point. Throw records the thrower, lays out
 * the arc and raises isThrow; Update then advances the item each frame until FlyStep lowers the
 * flag and runs the completion callback. Start loads the item's record, which DesignValue later
 * reads for the damage.
 */
#include "combat/items/ItemInMatchController.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/items/ParabolicArc.h"
#include "core/framework/Extension.h"
#include "core/ui/SimpleRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using engine::Vector3;

void ItemInMatchController::Start() {
    if (!itemID.empty()) data = ItemDataController::Instance()->GetItemDataByID(itemID, false);
    OnStart();
}

void ItemInMatchController::Update() {
    if (forThrowableItem.isThrow) FlyStep();
    OnUpdate();
}

void ItemInMatchController::FlyStep() {
    ForThrowableItem& f = forThrowableItem;
    if (!StepAlongArc(transform(), f.throwMovementPoints, f.currentPointIndex, kThrowStepPerFrame)) return;
    f.isThrow = false;
    // Moved out and cleared before the call, so the callback may store a new one or start another
    // throw without this step wiping it afterwards.
    auto done = std::move(f.onCompleteMoveToPosition);
    f.onCompleteMoveToPosition = nullptr;
    if (done) done();
}

void ItemInMatchController::Throw(Vector3 position) {
    KeepThrower();
    // Detached so that the hand's further movement does not drag the item off its arc.
    transform()->SetParent(nullptr);
    forThrowableItem.throwMovementPoints = GetParabolicMovementPoints(transform()->position(), position);
    forThrowableItem.currentPointIndex = 0;
    forThrowableItem.isThrow = true;
    if (engine::GameObject* main = Extension::GetChildByName(gameObject(), "Main"))
        if (auto* spin = main->GetComponent<SimpleRotate>()) spin->status = SimpleRotate::Status::Rotating;
}

std::vector<Vector3> ItemInMatchController::GetParabolicMovementPoints(Vector3 startingPos,
                                                                       Vector3 arrivingPos) {
    return ParabolicArc(startingPos, arrivingPos, kArcPoints, kArcHeight);
}

void ItemInMatchController::KeepThrower() {
    // With no player the earlier thrower values stay as they are.
    if (CharacterControllerInMatch* p = player.get()) thrower = {p->data->ID, p->data->Team, p->isMine};
}

bool ItemInMatchController::DesignValue(float& value) const {
    // Each test guards the next, and value is left untouched when the answer is false.
    if (data && data->Parameters && !data->Parameters->empty() && (*data->Parameters)[0] > 0) {
        value = (*data->Parameters)[0];
        return true;
    }
    world().console().Warning(ClassName().data() + std::string(": the item ") + itemID +
                              " has no Parameters[0] above 0; it deals no damage");
    return false;
}
