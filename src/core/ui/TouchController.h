#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class Resources;
}  // namespace engine

// Touch dispatch: each frame the pointer becomes the messages "OnTouchIn", "OnTouching" and "OnTouchUp" to
// the objects whose colliders lie under it (rays from every camera), with the blocking rules of objects
// named "BlockTouch..." and the tags "CanNotBeBlockTouch" and "PriorityTouch"; touch and swipe callbacks run
// after the messages. The scenes hold it; no code creates it.
//
// Callbacks are registered with handles: Add* adds the callback unless `handle` already names an entry of
// that list, and leaves `handle` naming the entry; Remove* removes the entry `handle` names, when present.
class TouchController : public Singleton<TouchController> {
    ENGINE_CLASS(TouchController, Singleton<TouchController>)

    enum class TouchType { TouchIn = 0, TouchUp = 1, Touching = 2 };
    enum class SwipeType { SwipeUp = 0, SwipeRight = 1, SwipeDown = 2, SwipeLeft = 3 };
    using Events = engine::Event<>;
    using Callback = std::function<void()>;

    Events TouchInEvents;
    Events TouchUpEvents;
    Events TouchingEvents;
    Events SwipeUpEvents;
    Events SwipeRightEvents;
    Events SwipeDownEvents;
    Events SwipeLeftEvents;
    Callback SwipeUpEvent;
    Callback SwipeRightEvent;
    Callback SwipeDownEvent;
    Callback SwipeLeftEvent;
    bool isTouching = false;
    engine::Vector3 firstTouchPosition;
    bool isWaitingForSwipeEvent = true;

    // Objects under a screen position: per camera (the given ones, or every active camera when none are
    // given), the 3D hits of its ray in hit order, then the 2D hits of the ray reduced to x and y; each
    // object once.
    static std::vector<engine::GameObject*> GetGameObjectAtPosition(
        engine::Vector3 screenPos, const std::vector<engine::Camera*>* listCameras = nullptr);
    static std::vector<engine::GameObject*> GetGameObjectsAtMousePosition();
    // To the objects under the pointer, with the blocking rules.
    void SendMessengerToGameObjectAtMousePosition(const std::string& messenger,
                                                  const engine::MessageArg& parameter = {});
    // To every object at the main camera's screen point of a world position, without blocking rules.
    static void SendMessengerToGameObjectsAtPosition(const std::string& messenger, engine::Vector3 position,
                                                     const engine::MessageArg& parameter = {});
    bool isMouseAtGameObject(engine::GameObject* go);

    void AddTouchEvent(TouchType touchType, Events::Handle& handle, Callback ev);
    void RemoveTouchEvent(TouchType touchType, Events::Handle& handle);
    void AddSwipeEvent(SwipeType swipeType, Events::Handle& handle, Callback ev);
    void RunEvent(TouchType touchType);
    static void RunEvents(Events& listEvents);

    // true adds a screen-wide blocker (the resource "BlockTouchRoot"), false removes one.
    static void BlockTouch(bool isBlock = true);

    // Registers the template "BlockTouchRoot": an object of that name with a 2D collider over the whole view
    // (seen through cameras that look along z, as the UI camera does).
    static void RegisterTemplates(engine::Resources& resources);

protected:
    void Update() override;

private:
    Events* TouchList(TouchType t);
    Events* SwipeList(SwipeType t);
    void CheckSwipe();
    void Swipe(SwipeType t);
};
