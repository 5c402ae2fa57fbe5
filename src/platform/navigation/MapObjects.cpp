/*
 * Turns a parsed layout into scene objects: a ground slab and obstacle boxes under one root, and
 * an object for each named point. It then activates the navigation mesh, which is requested from
 * the layout and its text and not from these objects, and selects a path graph where the layout
 * names another one.
 */
#include "platform/navigation/MapObjects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/navigation/Navigation.h"
#include "platform/pathgraph/Pathfinder.h"

namespace navigation {

engine::GameObject* BuildMapObjects(engine::World& world, const MapLayout& layout,
                                    const std::string& layoutText) {
    // A name the layer already has is kept.
    if (engine::Layers::LayerToName(kEnvironmentLayer).empty())
        engine::Layers::SetName(kEnvironmentLayer, "Environment");
    engine::World::BuildScope scope(world);
    engine::GameObject* root = world.CreateGameObject("Environment");

    engine::GameObject* ground = world.CreateGameObject("Terrain", root);
    ground->set_tag("Terrain");
    ground->transform()->set_position(layout.groundCenter);
    auto* groundBox = ground->AddComponent<engine::BoxCollider>();
    // The box is 1 thick and centred 0.5 below its object, so its top lies at the ground centre's
    // height: for y = 0 it spans -1 to 0. NavMesh::Build uses the same slab, and the two must
    // agree.
    groundBox->set_center({0, -0.5f, 0});
    groundBox->set_size({layout.groundWidth, 1.0f, layout.groundDepth});

    for (const auto& o : layout.obstacles) {
        engine::GameObject* go = world.CreateGameObject(o.name, root);
        go->set_tag("Environment");
        go->set_layer(kEnvironmentLayer);
        go->transform()->set_position(o.center);
        go->AddComponent<engine::BoxCollider>()->set_size(o.size);
    }
    // Points are created without a parent, so they are not under the returned root.
    for (const auto& p : layout.points) world.CreateGameObject(p.name)->transform()->set_position(p.position);

    Navigation::Of(world).SetActiveMesh(Navigation::Of(world).MeshFor(layout, layoutText));
    // When the names match, the finder's active graph is left as it is.
    if (layout.pathGraph != world.activeSceneName()) {
        auto& finder = pathgraph::Pathfinder::Of(world);
        finder.set_activeGraph(finder.FindGraph(layout.pathGraph));
    }
    return root;
}

}  // namespace navigation
