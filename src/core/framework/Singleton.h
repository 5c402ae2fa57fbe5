#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"

namespace singleton_detail {
template <class T>
std::string ClassNameOf() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}
}  // namespace singleton_detail

// The single instance of a component class, reached through the class: `AudioController::Instance()`.
// The instance a loaded scene holds is taken first; only when there is none is a kept object made.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        engine::World& world = engine::World::CurrentOrFail();
        engine::Ref<T>& slot = Slot().Get();
        if (!slot) slot = world.FindObjectOfType<T>();
        if (!slot) {
            engine::GameObject* go = world.CreateGameObject("New Game Object");
            T* created = go->AddComponent<T>();
            go->set_name("(singleton) " + singleton_detail::ClassNameOf<T>());
            world.DontDestroyOnLoad(go);
            // Creation steps may already have reached Instance and found it.
            if (!slot) slot = created;
        }
        return slot.get();
    }

    // The instance when one exists, without making one.
    static T* Find() {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        engine::Ref<T>& slot = Slot().Get();
        if (!slot) slot = world->FindObjectOfType<T>();
        return slot.get();
    }

protected:
    void OnDestroy() override {
        CancelInvoke();
        StopAllCoroutines();
    }

private:
    static engine::WorldLocal<engine::Ref<T>>& Slot() {
        static engine::WorldLocal<engine::Ref<T>> slot;
        return slot;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};
