/*
 * Turns a bundle's JSON parameters into a zombie object. Register puts the default behaviour into
 * a table of kinds and hooks Build up as the template builder. Build then reads the parameters
 * over a set of defaults, looks up the kind, creates the tree of body parts and physics
 * components, and lets the kind add its behaviour last. Wrong parameters or an unknown kind are
 * caught before anything is created, while a failure in the kind's own settings destroys the tree
 * again. Kinds must therefore be registered before a template that names them is built.
 */
#include "zombie/ZombieTemplates.h"

#include <map>

#include "core/framework/DetectCollision.h"
#include "platform/bundles/Builders.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/minimap/MapMarker.h"
#include "platform/navigation/NavMeshAgent.h"
#include "zombie/ZombieController.h"
#include "zombie/ZombieKinds.h"

namespace {
using Json = nlohmann::ordered_json;

// The table is a local static, created at the first call, so a kind can be registered from any
// place without depending on the order in which globals are set up.
std::map<std::string, ZombieTemplates::AddKind>& Kinds() {
    static std::map<std::string, ZombieTemplates::AddKind> kinds;
    return kinds;
}

// The shared behaviour's states and their lengths in seconds.
// clang-format off
constexpr std::pair<const char*, float> kStates[] = {
    {"Spawn", 1.5f},
    {"Idle", 1.0f},
    {"Run", 0.8f},
    {"Walk", 1.0f},
    {"GetHit", 0.4f},
    {"Die", 1.2f},
    {"Attack1", 1.0f},
};
// clang-format on

struct Settings {
    std::string zombieID = "Zombie_01";
    std::string kind = ZombieTemplates::kDefaultKind;
    float radius = 0.5f;
    float height = 2;
    bool lockWhenGetHit = true;
    bool adjustHealthByPlayerAmount = false;
};

// The settings of the parameters; false with the reason for a wrong one.
bool Read(const Json& params, Settings& s, std::string& why) {
    // Null parameters are valid and leave every default in place. On a failure some settings may
    // already be overwritten, so the caller must drop them, as Build does.
    if (params.is_null()) return true;
    if (!params.is_object()) return (why = "the parameters are not an object"), false;
    if (auto id = params.find("zombieID"); id != params.end()) {
        if (!id->is_string()) return (why = "\"zombieID\" is not a text"), false;
        s.zombieID = id->get<std::string>();
    }
    if (auto kind = params.find("kind"); kind != params.end()) {
        if (!kind->is_string()) return (why = "\"kind\" is not a text"), false;
        s.kind = kind->get<std::string>();
    }
    for (auto [key, value] : {std::pair{"radius", &s.radius}, std::pair{"height", &s.height}}) {
        auto v = params.find(key);
        if (v == params.end()) continue;
        // The type is tested before the value is read, since get<float>() throws on a text. Zero
        // is refused along with negative numbers.
        if (!v->is_number() || v->get<float>() <= 0)
            return (why = "\"" + std::string(key) + "\" is not a number above 0"), false;
        *value = v->get<float>();
    }
    for (auto [key, value] : {std::pair{"lockWhenGetHit", &s.lockWhenGetHit},
                              std::pair{"adjustHealthByPlayerAmount", &s.adjustHealthByPlayerAmount}}) {
        auto v = params.find(key);
        if (v == params.end()) continue;
        if (!v->is_boolean()) return (why = "\"" + std::string(key) + "\" is not true or false"), false;
        *value = v->get<bool>();
    }
    return true;
}

// Names the zombie in an error about its parameters. It reads the raw JSON because the settings
// would show the default "Zombie_01" when no id was given, which would point to the wrong
// template.
std::string IdOf(const Json& params) {
    if (params.is_object())
        if (auto id = params.find("zombieID"); id != params.end() && id->is_string())
            return id->get<std::string>();
    return "(no zombieID)";
}
}  // namespace

void ZombieTemplates::Register() {
    // The layer is named just when no layer has that name yet, so a repeated call leaves the
    // existing name alone.
    if (engine::Layers::NameToLayer(ZombieController::kLayerName) < 0)
        engine::Layers::SetName(ZombieController::kLayer, ZombieController::kLayerName);
    RegisterKind(kDefaultKind,
                 [](engine::GameObject& zombie) { return zombie.AddComponent<ZombieController>(); });
    bundles::Builders::Global().RegisterTemplateBuilder(kBuilderName, Build);
    ZombieKinds::Register();
}

void ZombieTemplates::RegisterKind(const std::string& name, AddKind add) {
    // Registering a name again replaces the earlier behaviour.
    Kinds()[name] = std::move(add);
}

// Returns the finished root, or null after logging the reason. The kind is looked up before the
// first object is made, so an early failure leaves nothing in the world to remove.
engine::GameObject* ZombieTemplates::Build(engine::World& w, const Json& params) {
    Settings s;
    std::string why;
    if (!Read(params, s, why)) {
        w.console().Error("Zombie template of \"" + IdOf(params) + "\": " + why + "; the zombie is skipped");
        return nullptr;
    }
    auto kind = Kinds().find(s.kind);
    if (kind == Kinds().end()) {
        w.console().Error("Zombie template of \"" + s.zombieID + "\": no zombie kind \"" + s.kind +
                          "\" in this build; the zombie is skipped");
        return nullptr;
    }
    engine::World::BuildScope scope(w);
    engine::GameObject* root = w.CreateGameObject(s.zombieID);
    root->set_tag(ZombieController::kTag);
    root->set_layer(ZombieController::kLayer);
    w.CreateGameObject("Main", root);
    w.CreateGameObject("OtherObjects", root);
    engine::GameObject* model = w.CreateGameObject("Model", root);
    auto* animator = model->AddComponent<engine::Animator>();
    for (const auto& [state, length] : kStates) animator->AddState(state, length, false);
    w.CreateGameObject("Shadow", root);
    w.CreateGameObject("LockedTarget", root)->SetActive(false);
    engine::GameObject* melee = w.CreateGameObject("MeleeAttackCollider", root);
    auto* box = melee->AddComponent<engine::BoxCollider>();
    box->set_isTrigger(true);
    // The melee collider starts switched off, so it reports no contact until other code enables it
    // for an attack.
    box->set_enabled(false);
    melee->AddComponent<DetectCollision>();
    // A kinematic body is moved by code and is not pushed by forces or gravity.
    root->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    // Half the height puts the capsule's foot at the root's origin: with the default height of 2
    // the centre is at 1 and the capsule spans 0 to 2.
    capsule->set_center({0, s.height / 2, 0});
    capsule->set_radius(s.radius);
    capsule->set_height(s.height);
    root->AddComponent<navigation::NavMeshAgent>()->set_enabled(false);
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<minimap::MapMarker>()->set_picture("zombie_marker");
    // The behaviour comes after the children and components, so it can find them when it is added.
    // A kind may return null, and the tree is then returned without a behaviour, which
    // ZombieMatchController::InitZombie detects and destroys.
    ZombieController* zombie = kind->second(*root);
    if (zombie) {
        zombie->zombieID = s.zombieID;
        zombie->lockWhenGetHit = s.lockWhenGetHit;
        zombie->adjustHealthByPlayerAmount = s.adjustHealthByPlayerAmount;
        if (!ZombieKinds::ApplyTemplate(w, *root, *zombie, params, why)) {
            w.console().Error("Zombie template of \"" + s.zombieID + "\": " + why +
                              "; the zombie is skipped");
            // The tree already exists at this point, so it has to be destroyed before null is
            // returned, or a half-configured zombie would stay in the world.
            w.Destroy(root);
            return nullptr;
        }
    }
    return root;
}
