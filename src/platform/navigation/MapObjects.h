#pragma once

#include <string>

#include "platform/navigation/MapLayout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace navigation {

// The physics layer of map obstacles; combat code tests it by name.
inline constexpr int kEnvironmentLayer = 8;

// Builds a map layout's objects in the scene being loaded: "Environment" (the root, holding the ground
// "Terrain" with its box collider tagged "Terrain" and each obstacle as a box collider on the layer and with
// the tag "Environment") and one empty object per named point ("CenterPoint", "OverHeadPosition",
// "UICamera", ...). It makes the layout's navigation mesh the active one and its path graph the one searched.
// `layoutText` is the file's text (the key of the cached mesh). Returns the root.
engine::GameObject* BuildMapObjects(engine::World& world, const MapLayout& layout,
                                    const std::string& layoutText);

}  // namespace navigation
