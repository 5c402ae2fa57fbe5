#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// An event whose listeners are set on an object or template: each names a target and a method. The target
// is meant to be a component; a listener left without one (or aimed at a bare object) is a setting error
// that the users of the event report.
class ConfiguredEvent {
public:
    struct Listener {
        engine::Ref<engine::Component> target;
        // Set instead of `target` when the listener was aimed at an object, not at a component.
        engine::Ref<engine::GameObject> targetObject;
        std::string methodName;
    };

    void AddListener(engine::Component* target, std::string methodName) {
        listeners.push_back({target, nullptr, std::move(methodName)});
    }
    void AddObjectListener(engine::GameObject* target, std::string methodName) {
        listeners.push_back({nullptr, target, std::move(methodName)});
    }
    int GetPersistentEventCount() const { return static_cast<int>(listeners.size()); }

    std::vector<Listener> listeners;
};
