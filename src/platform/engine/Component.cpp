/*
 * Connects a component to its surroundings: name and transform are read from its game object,
 * while timed invocations and routines are handed to the world with this component as their host.
 * Named calls are looked up in the table of the component's actual class, through the virtual
 * Methods().
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::set_enabled(bool on) {
    // Only a real change reaches the world, and the flag is already updated when it does.
    if (enabled_ == on) return;
    enabled_ = on;
    world_->EnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

// Returns false after logging one error, either for a name the table lacks or for an argument the
// method's entry rejects.
bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
    const MethodEntry* e = Methods().Find(name);
    if (!e) {
        world_->console().Error("Trying to call method: " + std::string(ClassName()) + "." +
                                std::string(name) + " couldn't be called.");
        return false;
    }
    if (!e->call(*this, arg)) {
        world_->console().Error("Method " + std::string(ClassName()) + "." + std::string(name) +
                                ": the argument does not fit.");
        return false;
    }
    return true;
}

void Component::Invoke(std::string_view method, float delay) {
    // A one-off invocation has no period, hence the 0 and the false that InvokeRepeating replaces.
    world_->ScheduleInvoke(this, method, delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    world_->ScheduleInvoke(this, method, delay, period, true);
}

void Component::CancelInvoke(std::string_view method) {
    world_->CancelInvokes(this, method, false);
}

void Component::CancelInvoke() {
    // The true flag asks for all of this component's invocations, so the name does not select
    // anything.
    world_->CancelInvokes(this, "", true);
}

bool Component::IsInvoking(std::string_view method) const {
    return world_->IsInvoking(this, method, false);
}

bool Component::IsInvoking() const {
    return world_->IsInvoking(this, "", true);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return world_->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    // The handle alone identifies the routine; this component is not passed along, unlike in
    // StopAllCoroutines.
    world_->StopRoutine(routine);
}

void Component::StopAllCoroutines() {
    world_->StopRoutinesOf(this);
}

}  // namespace engine
