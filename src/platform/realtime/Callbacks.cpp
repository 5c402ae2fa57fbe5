/*
 * Ties a component's place in the world's registry to its being enabled: enabling adds it,
 * disabling or destroying takes it out.
 */
#include "platform/realtime/Callbacks.h"

#include "platform/engine/World.h"
#include "platform/realtime/Registry.h"

namespace realtime {

void Callbacks::OnEnable() {
    engine::World::CurrentOrFail().Module<Registry>().Add(this);
}
void Callbacks::OnDisable() {
    engine::World::CurrentOrFail().Module<Registry>().Remove(this);
}
void Callbacks::OnDestroy() {
    engine::World::CurrentOrFail().Module<Registry>().Remove(this);
}

}  // namespace realtime
