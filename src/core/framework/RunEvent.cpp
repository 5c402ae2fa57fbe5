/*
 * Turns an index into one configured listener and delivers that listener's method name as a
 * message to the object holding the target component.
 */
#include "core/framework/RunEvent.h"

#include "platform/engine/World.h"

void RunEvent::Execute(int eventIndex) {
    if (eventIndex < 0 || eventIndex >= events.GetPersistentEventCount()) {
        world().console().Error("RunEvent: no event " + std::to_string(eventIndex) + " on " + name());
        return;
    }
    const ConfiguredEvent::Listener& listener = events.listeners[eventIndex];
    engine::Component* target = listener.target.get();
    if (!target) {
        world().console().Error("RunEvent: event " + std::to_string(eventIndex) + " on " + name() +
                                " has no component as its target");
        return;
    }
    engine::GameObject* go = target->gameObject();
    // Only the method name is taken from the listener; the argument is the target's object, not
    // this one.
    go->SendMessage(listener.methodName, engine::MessageArg(go));
}
