/*
 * Update reads the pointer once per frame and passes it on in two ways: as messages to the objects
 * found under it by ray casts, and as calls to the registered callback lists. CheckSwipe then
 * compares the pointer with the place of the last press and reports a swipe while the button is
 * still held. firstTouchPosition and isWaitingForSwipeEvent carry the state between frames.
 * BlockTouch works through the same ray casts, by placing an object whose name the message loop
 * recognises.
 */
#include "core/ui/TouchController.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Serves both as the distance a swipe must cover along its axis and as the limit it must stay
// under on the other axis, in the units of mousePosition.
constexpr float kSwipeDistance = 200;

bool Contains(const std::vector<GameObject*>& list, GameObject* go) {
    return std::find(list.begin(), list.end(), go) != list.end();
}

}  // namespace

std::vector<GameObject*> TouchController::GetGameObjectAtPosition(
    Vector3 screenPos, const std::vector<engine::Camera*>* listCameras) {
    engine::World& world = engine::World::CurrentOrFail();
    std::vector<engine::Camera*> cameras;
    if (listCameras && !listCameras->empty())
        cameras = *listCameras;
    else
        cameras = engine::Camera::allCameras(world);
    std::vector<GameObject*> out;
    for (engine::Camera* cam : cameras) {
        if (!cam) continue;
        engine::Ray ray = cam->ScreenPointToRay(screenPos);
        for (auto& hit : engine::Physics::Of(world).RaycastAll(ray))
            if (!Contains(out, hit.gameObject)) out.push_back(hit.gameObject);
        // The 2D query works in the x-y plane. For a ray parallel to z the direction becomes (0,
        // 0), which leaves a test of the single point at the origin.
        Vector2 origin{ray.origin.x, ray.origin.y};
        Vector2 direction{ray.direction.x, ray.direction.y};
        for (auto& hit : engine::Physics2D::Of(world).RaycastAll(origin, direction))
            if (!Contains(out, hit.gameObject)) out.push_back(hit.gameObject);
    }
    return out;
}

std::vector<GameObject*> TouchController::GetGameObjectsAtMousePosition() {
    Vector2 p = engine::Input::Of(engine::World::CurrentOrFail()).mousePosition();
    return GetGameObjectAtPosition({p.x, p.y, 0});
}

void TouchController::SendMessengerToGameObjectAtMousePosition(const std::string& messenger,
                                                               const engine::MessageArg& parameter) {
    // Held as Ref instead of raw pointers, because a message handler can destroy objects that are
    // still waiting in this list.
    std::vector<engine::Ref<GameObject>> list;
    for (GameObject* go : GetGameObjectsAtMousePosition()) list.emplace_back(go);
    bool blocked = false;
    for (auto& ref : list) {
        GameObject* go = ref.get();
        if (!go) continue;  // gone while an earlier one handled the message
        // Tested before the blocking rule, so a blocker earlier in the list does not stop it.
        // Objects ahead of it have had their turn; those after it get nothing.
        if (go->CompareTag("PriorityTouch")) {
            go->SendMessage(messenger, parameter);
            break;
        }
        // Blocking starts at the blocker itself and lasts to the end of the list. With A,
        // BlockTouchRoot, B and C in hit order, where only C has the tag "CanNotBeBlockTouch", A
        // and C get the message while the blocker and B do not.
        if (blocked || (go->activeInHierarchy() && go->name().find("BlockTouch") != std::string::npos)) {
            if (go->CompareTag("CanNotBeBlockTouch")) go->SendMessage(messenger, parameter);
            blocked = true;
            continue;
        }
        go->SendMessage(messenger, parameter);
    }
}

void TouchController::SendMessengerToGameObjectsAtPosition(const std::string& messenger, Vector3 position,
                                                           const engine::MessageArg& parameter) {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the world position has no screen point, so no message is sent.
    if (!cam) return;
    std::vector<engine::Ref<GameObject>> list;
    for (GameObject* go : GetGameObjectAtPosition(cam->WorldToScreenPoint(position))) list.emplace_back(go);
    for (auto& ref : list)
        if (GameObject* go = ref.get()) go->SendMessage(messenger, parameter);
}

// Casts the rays anew on each call and ignores the blocking rules, so an object behind a blocker
// still counts.
bool TouchController::isMouseAtGameObject(GameObject* go) {
    return Contains(GetGameObjectsAtMousePosition(), go);
}

TouchController::Events* TouchController::TouchList(TouchType t) {
    switch (t) {
        case TouchType::TouchIn:
            return &TouchInEvents;
        case TouchType::TouchUp:
            return &TouchUpEvents;
        case TouchType::Touching:
            return &TouchingEvents;
    }
    // Reached only by a value outside the enum; the callers test for null.
    return nullptr;
}

TouchController::Events* TouchController::SwipeList(SwipeType t) {
    switch (t) {
        case SwipeType::SwipeUp:
            return &SwipeUpEvents;
        case SwipeType::SwipeRight:
            return &SwipeRightEvents;
        case SwipeType::SwipeDown:
            return &SwipeDownEvents;
        case SwipeType::SwipeLeft:
            return &SwipeLeftEvents;
    }
    return nullptr;
}

namespace {
// Once per handle. Null entries are kept (their handle names them) and skipped when run.
void AddOnce(TouchController::Events* list, TouchController::Events::Handle& handle,
             TouchController::Callback ev) {
    // While the handle names a live entry, a second add is ignored and the first callback stays in
    // place.
    if (!list || list->Contains(handle)) return;
    handle = list->Add(ev ? std::move(ev) : [] {});
}
}  // namespace

void TouchController::AddTouchEvent(TouchType touchType, Events::Handle& handle, Callback ev) {
    AddOnce(TouchList(touchType), handle, std::move(ev));
}

void TouchController::RemoveTouchEvent(TouchType touchType, Events::Handle& handle) {
    Events* list = TouchList(touchType);
    // The handle is cleared only when an entry was really removed, so it can then be used for a
    // new add.
    if (list && list->Remove(handle)) handle = 0;
}

void TouchController::AddSwipeEvent(SwipeType swipeType, Events::Handle& handle, Callback ev) {
    AddOnce(SwipeList(swipeType), handle, std::move(ev));
}

void TouchController::RunEvent(TouchType touchType) {
    if (Events* list = TouchList(touchType)) RunEvents(*list);
}

void TouchController::RunEvents(Events& listEvents) {
    listEvents.Invoke();
}

void TouchController::Update() {
    engine::Input& input = engine::Input::Of(world());
    isTouching = input.GetMouseButton(0);
    // The held state is handled before the press, so in a frame that reports both, "OnTouching"
    // goes out ahead of "OnTouchIn".
    if (isTouching) {
        SendMessengerToGameObjectAtMousePosition("OnTouching");
        RunEvent(TouchType::Touching);
    }
    if (input.GetMouseButtonDown(0)) {
        Vector2 p = input.mousePosition();
        firstTouchPosition = {p.x, p.y, 0};
        // Each press arms the swipe check again, measured from this new position.
        isWaitingForSwipeEvent = true;
        SendMessengerToGameObjectAtMousePosition("OnTouchIn");
        RunEvent(TouchType::TouchIn);
    }
    if (input.GetMouseButtonUp(0)) {
        SendMessengerToGameObjectAtMousePosition("OnTouchUp");
        RunEvent(TouchType::TouchUp);
    }
    CheckSwipe();
}

void TouchController::CheckSwipe() {
    engine::Input& input = engine::Input::Of(world());
    // Swipe clears the flag, so holding the button after a swipe does not report it again in the
    // next frame.
    if (!input.GetMouseButton(0) || !isWaitingForSwipeEvent) return;
    Vector2 p = input.mousePosition();
    float dx = p.x - firstTouchPosition.x;
    float dy = p.y - firstTouchPosition.y;
    // A drag of dx 250 and dy 50 is a swipe to the right. With dx 250 and dy 220 neither axis is
    // within its band, so nothing is reported and the check goes on in later frames.
    bool inBandY = dy > -kSwipeDistance && dy < kSwipeDistance;
    bool inBandX = dx > -kSwipeDistance && dx < kSwipeDistance;
    if (dx >= kSwipeDistance && inBandY)
        Swipe(SwipeType::SwipeRight);
    else if (dx <= -kSwipeDistance && inBandY)
        Swipe(SwipeType::SwipeLeft);
    else if (dy >= kSwipeDistance && inBandX)
        Swipe(SwipeType::SwipeUp);
    else if (dy <= -kSwipeDistance && inBandX)
        Swipe(SwipeType::SwipeDown);
}

void TouchController::Swipe(SwipeType t) {
    // Cleared before any callback runs, so a callback that sets the flag again is not overruled.
    isWaitingForSwipeEvent = false;
    // A copy, so the handler may replace its own field while it runs. The single callback runs
    // ahead of the list.
    Callback single = t == SwipeType::SwipeUp      ? SwipeUpEvent
                      : t == SwipeType::SwipeRight ? SwipeRightEvent
                      : t == SwipeType::SwipeDown  ? SwipeDownEvent
                                                   : SwipeLeftEvent;
    if (single) single();
    if (Events* list = SwipeList(t)) RunEvents(*list);
}

void TouchController::BlockTouch(bool isBlock) {
    engine::World& world = engine::World::CurrentOrFail();
    if (isBlock) {
        // The name matters: the removal below finds the blocker by it, and the message loop looks
        // for "BlockTouch" in it. Each call adds another blocker, so two calls with true need two
        // with false.
        if (GameObject* go = world.Instantiate("BlockTouchRoot")) go->set_name("BlockTouchRoot");
        return;
    }
    GameObject* blocker = world.Find("BlockTouchRoot");
    if (!blocker) return;
    // Destruction waits for the end of the frame: taken out of sight now, so that a second call in the same
    // frame finds the next blocker.
    blocker->SetActive(false);
    world.Destroy(blocker);
}

void TouchController::RegisterTemplates(engine::Resources& resources) {
    // The collider is what lets the 2D ray query hit this object; without it the message loop
    // would not meet the blocker.
    resources.RegisterTemplate("BlockTouchRoot", [](engine::World& w) {
        GameObject* go = w.CreateGameObject("BlockTouchRoot");
        go->AddComponent<engine::BoxCollider2D>()->set_size({100000, 100000});
        return go;
    });
}
