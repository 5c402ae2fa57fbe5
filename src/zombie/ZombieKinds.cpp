/*
 * Turns the JSON parameters of the "Zombie" templates into components, children and settings on
 * game objects. Register pairs kind names with their classes and hands BuildProjectile to the
 * template builders. ApplyTemplate works on a body that already stands: it checks and applies one
 * parameter after the other, with ReadClips and ReadChild for the nested lists, then wires the
 * melee box and the animator to the zombie. A wrong type travels up as false with its reason in
 * `why`, while BuildProjectile logs its own errors and returns null.
 */
#include "zombie/ZombieKinds.h"

#include "core/framework/DetectCollision.h"
#include "core/framework/Extension.h"
#include "core/ui/SimpleMove.h"
#include "core/ui/SimpleRotate.h"
#include "platform/bundles/Builders.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ui/SpriteRenderer.h"
#include "zombie/ZombieTemplates.h"
#include "zombie/Zombie_03.h"
#include "zombie/Zombie_04.h"
#include "zombie/Zombie_05.h"
#include "zombie/Zombie_05_Rock.h"
#include "zombie/Zombie_08.h"
#include "zombie/Zombie_09.h"
#include "zombie/Zombie_10.h"
#include "zombie/Zombie_12_Arrow.h"
#include "zombie/Zombie_13.h"
#include "zombie/Zombie_14.h"
#include "zombie/Zombie_15.h"

namespace {

using Json = nlohmann::ordered_json;

// Local to the melee object: one up and one forward, so the box spans x -0.8 to 0.8, y 0 to 2 and
// z 0.2 to 1.8.
constexpr engine::Vector3 kMeleeCenter{0, 1, 1};
constexpr engine::Vector3 kMeleeSize{1.6f, 2, 1.6f};

// The class is fixed at compile time and the name at run time: the registered function adds K to
// whichever zombie object it is given and returns the new component.
template <class K>
void AddKind(const char* name) {
    ZombieTemplates::RegisterKind(name, [](engine::GameObject& zombie) { return zombie.AddComponent<K>(); });
}

// A missing key and a value that is no number both give the fallback without an error, so
// "radius": "big" counts as no radius. `find` on JSON that is not an object gives end(), so any
// value may be passed in.
float Number(const Json& params, const char* key, float fallback) {
    auto it = params.find(key);
    return it != params.end() && it->is_number() ? it->get<float>() : fallback;
}

// True only for a literal true; 1 or "true" counts as false.
bool Flag(const Json& params, const char* key) {
    auto it = params.find(key);
    return it != params.end() && it->is_boolean() && it->get<bool>();
}

// Missing, of another type and empty all come back as "", and the callers treat that as not given.
std::string Text(const Json& params, const char* key) {
    auto it = params.find(key);
    return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Writes `out` only when the value is a list of exactly three numbers; [0, 1] or [0, 1, "2"]
// leaves it untouched, which lets a caller keep a default in it.
bool Point(const Json& params, const char* key, engine::Vector3& out) {
    auto it = params.find(key);
    if (it == params.end() || !it->is_array() || it->size() != 3) return false;
    for (const Json& v : *it)
        if (!v.is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
}

// The result of Point is ignored on purpose: without a usable "direction" the vector stays
// forward.
engine::Vector3 Direction(const Json& params) {
    engine::Vector3 d = engine::Vector3::forward();
    Point(params, "direction", d);
    return d;
}

// The result is always false, so a check can store its reason and leave its function in one
// statement.
bool Fail(std::string& why, const std::string& what) {
    why = what;
    return false;
}

// Adds one animator state per entry and stops at the first broken one; the states added before it
// stay.
bool ReadClips(engine::Animator& animator, const Json& clips, std::string& why) {
    if (!clips.is_array()) return Fail(why, "\"clips\" is not a list");
    for (const Json& c : clips) {
        const std::string state = c.is_object() ? Text(c, "state") : std::string();
        auto length = c.is_object() ? c.find("length") : c.end();
        // The length must be above 0 because the event times are divided by it below.
        if (state.empty() || length == c.end() || !length->is_number() || length->get<float>() <= 0)
            return Fail(why, "a clip without its \"state\" or a \"length\" above 0");
        const float seconds = length->get<float>();
        // The state comes first because its events are attached to the reference AddState returns.
        // "loop" may be left out and then counts as false.
        engine::Animator::State& s = animator.AddState(state, seconds, Flag(c, "loop"));
        auto events = c.find("events");
        if (events == c.end()) continue;
        if (!events->is_array()) return Fail(why, "the events of \"" + state + "\" are not a list");
        for (const Json& e : *events) {
            const std::string method = e.is_object() ? Text(e, "method") : std::string();
            auto time = e.is_object() ? e.find("time") : e.end();
            if (method.empty() || time == e.end() || !time->is_number())
                return Fail(why, "an event of \"" + state + "\" without its \"time\" or \"method\"");
            // The state keeps an event as a fraction of its length, not in seconds: time 0.5 in a
            // clip of length 2 is stored as 0.25.
            s.AddEvent(time->get<float>() / seconds, method);
        }
    }
    return true;
}

// Creates the child under the root, then adds the parts its entry names; one child may have
// several. The child exists before its parts are checked, so a failure leaves it in place.
bool ReadChild(engine::World& w, engine::GameObject& root, ZombieController& zombie, const Json& c,
               std::string& why) {
    const std::string name = c.is_object() ? Text(c, "name") : std::string();
    if (name.empty()) return Fail(why, "a child without its \"name\"");
    engine::GameObject* child = w.CreateGameObject(name, &root);
    engine::Vector3 at;
    // "position" is relative to the root; without three numbers the child keeps the place it was
    // created with.
    if (Point(c, "position", at)) child->transform()->set_localPosition(at);
    if (auto trigger = c.find("trigger"); trigger != c.end()) {
        engine::Vector3 center, size;
        if (!Point(*trigger, "center", center) || !Point(*trigger, "size", size))
            return Fail(why, "the trigger of \"" + name + "\" lacks its \"center\" or \"size\"");
        auto* box = child->AddComponent<engine::BoxCollider>();
        box->set_center(center);
        box->set_size(size);
        box->set_isTrigger(true);
        // The relay passes the box's contacts to the zombie by method name, so the kind's
        // AttackHitObject handles them just as it does those of the melee swing.
        child->AddComponent<DetectCollision>()->onCollision.AddListener(&zombie, "AttackHitObject");
        child->SetActive(false);
    }
    // Unlike the box trigger, the capsule gets no collision relay here, but it does get a particle
    // system. "center" is required, while radius and height fall back to 0.5 and 2.
    if (auto capsule = c.find("capsule"); capsule != c.end()) {
        engine::Vector3 center;
        if (!Point(*capsule, "center", center))
            return Fail(why, "the capsule of \"" + name + "\" lacks its \"center\"");
        auto* shape = child->AddComponent<engine::CapsuleCollider>();
        shape->set_center(center);
        shape->set_radius(Number(*capsule, "radius", 0.5f));
        shape->set_height(Number(*capsule, "height", 2));
        shape->set_isTrigger(true);
        child->AddComponent<engine::ParticleSystem>();
        child->SetActive(false);
    }
    if (Flag(c, "particles")) child->AddComponent<engine::ParticleSystem>();
    if (Flag(c, "renderer")) child->AddComponent<ui::SpriteRenderer>();
    return true;
}

}  // namespace

// Each name is paired with its class by hand, so a new kind with a class of its own needs its own
// line here.
void ZombieKinds::Register() {
    AddKind<Zombie_03>("Zombie_03");
    AddKind<Zombie_04>("Zombie_04");
    AddKind<Zombie_05>("Zombie_05");
    AddKind<Zombie_08>("Zombie_08");
    AddKind<Zombie_09>("Zombie_09");
    AddKind<Zombie_10>("Zombie_10");
    AddKind<Zombie_13>("Zombie_13");
    AddKind<Zombie_14>("Zombie_14");
    AddKind<Zombie_15>("Zombie_15");
    bundles::Builders::Global().RegisterTemplateBuilder(kProjectileBuilder, BuildProjectile);
}

bool ZombieKinds::ApplyTemplate(engine::World& w, engine::GameObject& root, ZombieController& zombie,
                                const Json& params, std::string& why) {
    // An empty object still reaches the melee box and the event receiver at the end; a value that
    // is no object returns before them.
    if (!params.is_object()) return true;
    if (auto melee = params.find("listMeleeAttackAnimationName"); melee != params.end()) {
        if (!melee->is_array()) return Fail(why, "\"listMeleeAttackAnimationName\" is not a list");
        for (const Json& m : *melee) {
            if (!m.is_string())
                return Fail(why, "\"listMeleeAttackAnimationName\" holds a value that is no text");
            // Appended to whatever the list already holds, in the order of the template.
            zombie.listMeleeAttackAnimationName.push_back(m.get<std::string>());
        }
    }
    if (auto type = params.find("healthBarType"); type != params.end()) {
        // Only whole numbers pass: 2 is accepted, 2.0 is parsed as a float and refused.
        if (!type->is_number_integer()) return Fail(why, "\"healthBarType\" is not a whole number");
        zombie.healthBarType = type->get<int>();
    }
    if (auto locked = params.find("lockedMove"); locked != params.end()) {
        if (!locked->is_boolean()) return Fail(why, "\"lockedMove\" is not true or false");
        zombie.lockedMove = locked->get<bool>();
    }
    if (auto clips = params.find("clips"); clips != params.end()) {
        // The clips go to the animator of the child "Model". On a body without that child or its
        // animator they are skipped without an error.
        engine::GameObject* model = Extension::GetChildByName(&root, "Model", true);
        auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
        if (animator && !ReadClips(*animator, *clips, why)) return false;
    }
    if (auto children = params.find("children"); children != params.end()) {
        if (!children->is_array()) return Fail(why, "\"children\" is not a list");
        for (const Json& c : *children)
            if (!ReadChild(w, root, zombie, c, why)) return false;
    }
    if (auto settings = params.find("settings"); settings != params.end()) {
        if (!settings->is_object()) return Fail(why, "\"settings\" is not an object");
        zombie.kindSettings = *settings;
    }
    // The melee swing hurts in front of the zombie while its object is shown.
    if (engine::GameObject* melee = Extension::GetChildByName(&root, "MeleeAttackCollider", true)) {
        if (auto* box = melee->GetComponent<engine::BoxCollider>()) {
            box->set_center(kMeleeCenter);
            box->set_size(kMeleeSize);
            box->set_enabled(true);
        }
        melee->SetActive(false);
        if (auto* relay = melee->GetComponent<DetectCollision>())
            relay->onCollision.AddListener(&zombie, "AttackHitObject");
    }
    // The animator sits on "Model", so the root is named as the receiver of the methods that clip
    // events call.
    if (engine::GameObject* model = Extension::GetChildByName(&root, "Model", true))
        if (auto* animator = model->GetComponent<engine::Animator>()) animator->set_eventReceiver(&root);
    return true;
}

engine::GameObject* ZombieKinds::BuildProjectile(engine::World& w, const Json& params) {
    if (!params.is_object()) {
        w.console().Error("Zombie projectile: the parameters are not an object; nothing is built");
        return nullptr;
    }
    const std::string component = Text(params, "component");
    // Refused before anything is created, so a wrong name leaves no half-built object in the
    // world. An empty name is allowed and gives a plain projectile.
    if (!component.empty() && component != "Zombie_12_Arrow" && component != "Zombie_05_Rock") {
        w.console().Error("Zombie projectile: no component \"" + component + "\"; nothing is built");
        return nullptr;
    }
    engine::World::BuildScope scope(w);
    engine::GameObject* root = w.CreateGameObject(kProjectileName);
    engine::GameObject* main = w.CreateGameObject("Main", root);
    if (Flag(params, "spin")) main->AddComponent<SimpleRotate>();
    // Kinematic, so physics forces and gravity do not move the body; its path is left to
    // SimpleMove.
    root->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->set_radius(Number(params, "radius", 0.3f));
    sphere->set_isTrigger(true);
    auto* move = root->AddComponent<SimpleMove>();
    // Speed and direction are only stored here; the projectile rests until its status is changed.
    move->status = SimpleMove::Status::Idle;
    move->speed = Number(params, "speed", 100);
    move->direction = Direction(params);
    root->AddComponent<DetectCollision>();
    if (component == "Zombie_12_Arrow") root->AddComponent<Zombie_12_Arrow>();
    if (component == "Zombie_05_Rock") {
        root->AddComponent<Zombie_05_Rock>();
        // "colliderOn" is read for the rock alone; the other projectiles keep their trigger on.
        sphere->set_enabled(Flag(params, "colliderOn"));
    }
    return root;
}
