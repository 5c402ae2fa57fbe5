#pragma once

#include "core/framework/ConfiguredEvent.h"
#include "platform/engine/Component.h"

// Runs the listeners set on the object, by index; animation events and buttons call Execute.
class RunEvent : public engine::Component {
    ENGINE_CLASS_METHODS(RunEvent, engine::Component, ENGINE_METHOD(Execute))

    ConfiguredEvent events;

    // Sends listener `eventIndex`'s method to its target's object, with that object as the argument. A bad
    // index or a listener without a component target logs an error.
    void Execute(int eventIndex);
};
