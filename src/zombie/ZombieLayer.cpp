/*
 * Names the zombies' layer only while its name is empty.
 */
#include "zombie/ZombieLayer.h"

#include "platform/engine/Layers.h"

int ZombieLayer::Ensure() {
    if (engine::Layers::LayerToName(kLayer).empty()) engine::Layers::SetName(kLayer, kName);
    return kLayer;
}
