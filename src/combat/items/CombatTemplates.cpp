/*
 * Reads a JSON document of combat objects and registers a builder function in the resources for
 * each valid entry. RegisterFromJson walks the sections in order and hands each entry to its Read
 * function, which checks the fields first and registers only when they are all usable. The
 * builders run later, when a template is needed, so they hold copies of the values they use and
 * create the object, its children and its components in the world they are given. Problems are
 * gathered as texts and returned, so one bad entry does not stop the others.
 */
#include "combat/items/CombatTemplates.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "combat/input/DetectTouchItemUI.h"
#include "combat/input/ItemInMatchUI.h"
#include "combat/items/GoldDropController.h"
#include "combat/items/ItemBombController.h"
#include "combat/items/ItemRocketController.h"
#include "combat/items/ItemShowInMatchController.h"
#include "combat/weapons/BulletController.h"
#include "combat/weapons/Bullet_Explosition_Gun_12.h"
#include "combat/weapons/Bullet_Gun_07.h"
#include "combat/weapons/Bullet_Gun_08.h"
#include "combat/weapons/Bullet_Gun_12.h"
#include "combat/weapons/GunController.h"
#include "combat/weapons/Gun_09.h"
#include "combat/weapons/Gun_10.h"
#include "combat/weapons/Gun_11.h"
#include "combat/weapons/SecondWeaponController.h"
#include "core/framework/DetectCollision.h"
#include "core/ui/SimpleRotate.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ui/Image.h"

using engine::GameObject;
using engine::World;
using Json = nlohmann::json;

namespace {

// The gun kinds a template may name.
// clang-format off
#define GUN_KINDS(X) \
    X(GunController) \
    X(Gun_09) \
    X(Gun_10) \
    X(Gun_11)
// clang-format on

// The second-weapon kinds a template may name.
// clang-format off
#define SECOND_WEAPON_KINDS(X) \
    X(SwordController) \
    X(AxeController)
// clang-format on

// The bullet kinds a template may name.
// clang-format off
#define BULLET_KINDS(X) \
    X(BulletController) \
    X(Bullet_Gun_07) \
    X(Bullet_Gun_08) \
    X(Bullet_Gun_12)
// clang-format on

using AddBullet = std::function<BulletController*(GameObject*)>;

// Maps the class name as written in the JSON to a function that adds that component. The macro
// makes both key and type from the same word, so a new kind only needs a line in BULLET_KINDS and
// its include. These functions return the component, unlike those for guns and second weapons,
// because ReadBullet has to fill in its data.
const std::map<std::string, AddBullet>& BulletKinds() {
#define BULLET_KIND_ENTRY(Kind) \
    {#Kind, [](GameObject* go) -> BulletController* { return go->AddComponent<Kind>(); }},
    static const std::map<std::string, AddBullet> kinds{BULLET_KINDS(BULLET_KIND_ENTRY)};
#undef BULLET_KIND_ENTRY
    return kinds;
}

using AddComponent = std::function<void(GameObject*)>;

// Shared by the two maps below, whose callers do not need the added component back.
#define KIND_ENTRY(Kind) {#Kind, [](GameObject* go) { go->AddComponent<Kind>(); }},
const std::map<std::string, AddComponent>& GunKinds() {
    static const std::map<std::string, AddComponent> kinds{GUN_KINDS(KIND_ENTRY)};
    return kinds;
}

const std::map<std::string, AddComponent>& SecondWeaponKinds() {
    static const std::map<std::string, AddComponent> kinds{SECOND_WEAPON_KINDS(KIND_ENTRY)};
    return kinds;
}
#undef KIND_ENTRY

// Carries the target resources, the name of the source for messages and the errors found so far
// through the reading of one document. The static helpers only answer whether a field is usable;
// reporting is left to Each and One.
struct Reader {
    engine::Resources& into;
    std::string source;
    std::vector<std::string> errors;

    void Fail(const std::string& what) { errors.push_back(source + ": " + what); }

    // An empty string counts as missing, so names and ids that pass are never empty.
    static bool Text(const Json& j, const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return !out.empty();
    }
    // The value is written before it is compared, so out may hold 0 or a negative number when the
    // result is false; callers must drop it then.
    static bool Positive(const Json& j, const char* key, float& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return false;
        out = it->get<float>();
        return out > 0;
    }
    static bool Point(const Json& j, const char* key, engine::Vector3& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array() || it->size() != 3) return false;
        // All three are checked before the first is read, because get<float> throws on a value
        // that is not a number. On failure out keeps its old value.
        for (const Json& v : *it)
            if (!v.is_number()) return false;
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        return true;
    }
    // The list under key, each entry read by f; a missing list is reported.
    template <class F>
    void Each(const Json& doc, const char* key, F&& f) {
        // A missing list is an error, while an empty one is fine. A refused entry is reported by
        // its index counted from 0, such as "guns[2]", and the loop goes on.
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) return Fail(std::string("no list \"") + key + "\"");
        for (size_t i = 0; i < it->size(); ++i)
            if (!f((*it)[i]))
                Fail(std::string(key) + "[" + std::to_string(i) + "] is not a valid entry; skipped");
    }
    template <class F>
    void One(const Json& doc, const char* key, F&& f) {
        // For sections that hold a single object. The object check here is why ReadBomb,
        // ReadRocket and ReadGold don't make it themselves.
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_object() || !f(*it))
            Fail(std::string("\"") + key + "\" is missing or not valid");
    }
};

// A trigger sphere on a kinematic body, so that it meets fighters, walls and other bodies.
void TriggerSphere(GameObject* go, float radius, bool body) {
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->set_radius(radius);
    sphere->set_isTrigger(true);
    // Bullets ask for a body of their own; pickups and gold get the trigger sphere alone.
    if (body) go->AddComponent<engine::Rigidbody>();
}

// The common base of muzzle flashes, explosions and plain effects; callers add sound or an
// animator to the returned object.
GameObject* Effect(World& w, const std::string& name) {
    GameObject* go = w.CreateGameObject(name);
    go->AddComponent<engine::ParticleSystem>();
    return go;
}

// A gun: its model "Body", the spawn points under "BulletSpawns" and, for the beam gun, the beam with its
// ends and flashes, reaching beamReach units ahead of spawn point 0.
bool ReadGun(Reader& r, const Json& e) {
    std::string id, kind;
    if (!e.is_object() || !Reader::Text(e, "id", id) || !Reader::Text(e, "component", kind)) return false;
    // The kind is looked up while reading, so an unknown component name is reported at load and
    // not when the gun is first built.
    auto add = GunKinds().find(kind);
    auto list = e.find("spawns");
    // At least one spawn point is required, because the beam below starts at spawns.front().
    if (add == GunKinds().end() || list == e.end() || !list->is_array() || list->empty()) return false;
    std::vector<engine::Vector3> spawns;
    for (const Json& p : *list) {
        engine::Vector3 v;
        // Point reads by key, so the bare array is wrapped in a small object first. One bad point
        // refuses the whole gun.
        if (!Reader::Point(Json{{"p", p}}, "p", v)) return false;
        spawns.push_back(v);
    }
    float reach = 0;
    // Only this kind has a beam, so beamReach is required for it and ignored for the others.
    const bool beam = kind == "Gun_11";
    if (beam && !Reader::Positive(e, "beamReach", reach)) return false;
    // Captured by value: the builder outlives this call and the JSON entry, so references to
    // either would dangle.
    r.into.RegisterTemplate(id, [=, make = add->second](World& w) {
        GameObject* go = w.CreateGameObject(id);
        w.CreateGameObject("Body", go);
        GameObject* points = w.CreateGameObject("BulletSpawns", go);
        // The children are named by their place in the list, Spawn_0, Spawn_1 and so on, so the
        // order in the JSON decides which point is number 0.
        for (size_t i = 0; i < spawns.size(); ++i)
            w.CreateGameObject("Spawn_" + std::to_string(i), points)
                ->transform()
                ->set_localPosition(spawns[i]);
        if (beam) {
            const engine::Vector3 start = spawns.front();
            // The beam runs along the gun's local z axis: a start of (0, 1, 2) with a reach of 20
            // ends at (0, 1, 22). The splash at the end, MaxEndPoint and EndPoint all begin at
            // this same point.
            const engine::Vector3 end = start + engine::Vector3{0, 0, reach};
            GameObject* ray = w.CreateGameObject("Beam", go);
            ray->AddComponent<engine::AudioSource>();
            auto* box = ray->AddComponent<engine::BoxCollider>();
            box->set_isTrigger(true);
            w.CreateGameObject("MuzzleSplashStart", go)->transform()->set_localPosition(start);
            w.CreateGameObject("MuzzleSplashEnd", go)->transform()->set_localPosition(end);
            w.CreateGameObject("MaxEndPoint", go)->transform()->set_localPosition(end);
            w.CreateGameObject("EndPoint", go)->transform()->set_localPosition(end);
        }
        // The gun component is added last, when the children above already exist.
        make(go);
        return go;
    });
    return true;
}

// Works like ReadGun without spawn points or beam: an entry needs only an id and a known
// component, and the id becomes the template's name.
bool ReadSecondWeapon(Reader& r, const Json& e) {
    std::string id, kind;
    if (!e.is_object() || !Reader::Text(e, "id", id) || !Reader::Text(e, "component", kind)) return false;
    auto add = SecondWeaponKinds().find(kind);
    if (add == SecondWeaponKinds().end()) return false;
    r.into.RegisterTemplate(id, [=, make = add->second](World& w) {
        GameObject* go = w.CreateGameObject(id);
        w.CreateGameObject("Body", go);
        make(go);
        return go;
    });
    return true;
}

bool ReadBullet(Reader& r, const Json& e) {
    std::string gun, kind, bulletID;
    float speed = 0, radius = 0;
    // Looking up a key in a JSON value that is not an object just gives end(), so this may stand
    // before the is_object check.
    auto anim = e.find("PlayHitAnimationWhenHit");
    if (!e.is_object() || !Reader::Text(e, "gun", gun) || !Reader::Text(e, "component", kind) ||
        !Reader::Text(e, "BulletID", bulletID) || !Reader::Positive(e, "MoveSpeed", speed) ||
        !Reader::Positive(e, "radius", radius) || anim == e.end() || !anim->is_boolean())
        return false;
    auto add = BulletKinds().find(kind);
    if (add == BulletKinds().end()) return false;
    bool playHit = anim->get<bool>();
    // The template is named after the gun, not after BulletID: a gun "X" gets "Bullet_X". Two
    // entries for the same gun would therefore register the same name.
    r.into.RegisterTemplate("Bullet_" + gun, [=, make = add->second](World& w) {
        GameObject* go = w.CreateGameObject("Bullet_" + gun);
        TriggerSphere(go, radius, true);
        // The base pointer lets the same three lines fill the data of each bullet kind. The data
        // is set after the component has been added, so a constructor cannot rely on it.
        BulletController* bullet = make(go);
        bullet->bulletData.BulletID = bulletID;
        bullet->bulletData.MoveSpeed = speed;
        bullet->bulletData.PlayHitAnimationWhenHit = playHit;
        return go;
    });
    return true;
}

// The entry is just a string, and the template's name is that string behind "MuzzleSplash_".
bool ReadMuzzle(Reader& r, const Json& e) {
    if (!e.is_string() || e.get<std::string>().empty()) return false;
    std::string name = "MuzzleSplash_" + e.get<std::string>();
    r.into.RegisterTemplate(name, [name](World& w) { return Effect(w, name); });
    return true;
}

bool ReadExplosion(Reader& r, const Json& e) {
    std::string name, sound;
    if (!e.is_object() || !Reader::Text(e, "name", name) || !Reader::Text(e, "sound", sound)) return false;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = Effect(w, name);
        auto* source = go->AddComponent<engine::AudioSource>();
        // The clip is loaded when the explosion is built, as it needs the world; a wrong sound
        // name is therefore not among the errors returned at registration.
        source->set_clip(engine::AudioClip::Load(w, sound));
        go->AddComponent<Bullet_Explosition_Gun_12>();
        return go;
    });
    return true;
}

bool ReadPickup(Reader& r, const Json& e) {
    std::string item;
    float radius = 0;
    if (!e.is_object() || !Reader::Text(e, "item", item) || !Reader::Positive(e, "radius", radius))
        return false;
    // The template's name is the item id plus the suffix shared with ItemShowInMatchController,
    // while the component below gets the bare id.
    std::string name = item + ItemShowInMatchController::kTemplateSuffix;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = w.CreateGameObject(name);
        w.CreateGameObject("Main", go);
        TriggerSphere(go, radius, false);
        go->AddComponent<ItemShowInMatchController>()->itemID = item;
        return go;
    });
    return true;
}

bool ReadBomb(Reader& r, const Json& e) {
    std::string name;
    engine::Vector3 center;
    float height = 0, radius = 0;
    if (!Reader::Text(e, "name", name) || !Reader::Point(e, "center", center) ||
        !Reader::Positive(e, "height", height) || !Reader::Positive(e, "radius", radius))
        return false;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = w.CreateGameObject(name);
        // The model starts with its rotation idle; nothing in this builder sets it turning.
        w.CreateGameObject("Main", go)->AddComponent<SimpleRotate>()->status = SimpleRotate::Status::Idle;
        // The blast's shape only, switched off so that it touches nothing in the hand or in flight.
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->set_center(center);
        capsule->set_height(height);
        capsule->set_radius(radius);
        capsule->set_isTrigger(true);
        capsule->set_enabled(false);
        // The bomb's template name is also its item id, so changing the name in the JSON changes
        // both.
        go->AddComponent<ItemBombController>()->itemID = name;
        return go;
    });
    return true;
}

// The name is the only field read; the rocket gets no collider here.
bool ReadRocket(Reader& r, const Json& e) {
    std::string name;
    if (!Reader::Text(e, "name", name)) return false;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = w.CreateGameObject(name);
        w.CreateGameObject("Main", go);
        go->AddComponent<ItemRocketController>();
        return go;
    });
    return true;
}

bool ReadGold(Reader& r, const Json& e) {
    std::string name;
    float radius = 0;
    if (!Reader::Text(e, "name", name) || !Reader::Positive(e, "radius", radius)) return false;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = w.CreateGameObject(name);
        w.CreateGameObject("Main", go);
        TriggerSphere(go, radius, false);
        auto* coin = go->AddComponent<GoldDropController>();
        // The handler is bound by its name as text, so renaming CollisionEnter in
        // GoldDropController has to be matched here. The coin component is added first because the
        // listener needs its pointer.
        go->AddComponent<DetectCollision>()->onCollision.AddListener(coin, "CollisionEnter");
        return go;
    });
    return true;
}

// Registers the effect under the entry's own text, with no prefix. The name must differ from those
// of other sections, since they all go into the same resources.
bool ReadEffect(Reader& r, const Json& e) {
    if (!e.is_string() || e.get<std::string>().empty()) return false;
    std::string name = e.get<std::string>();
    r.into.RegisterTemplate(name, [name](World& w) { return Effect(w, name); });
    return true;
}

// An item button of the battle screens: background, countdown overlay, icon, count and the touch area that
// follows the finger; its animator plays "AlertScale" when a pickup refreshes it.
bool ReadItemButton(Reader& r, const Json& e) {
    std::string name;
    auto size = e.find("size");
    // The size must be exactly two numbers, checked before they are read below; both must also be
    // above 0, because the parts of the button are laid out from them.
    if (!e.is_object() || !Reader::Text(e, "name", name) || size == e.end() || !size->is_array() ||
        size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number())
        return false;
    const engine::Vector2 box{(*size)[0].get<float>(), (*size)[1].get<float>()};
    if (!(box.x > 0) || !(box.y > 0)) return false;
    r.into.RegisterTemplate(name, [=](World& w) {
        GameObject* go = UiBuild::Node(w, name, nullptr, box);
        UiBuild::Stretched(w, "BG", go)->AddComponent<ui::Image>();
        auto* overlay = UiBuild::Stretched(w, "BGSelecting", go)->AddComponent<ui::Image>();
        overlay->set_type(ui::Image::Type::Filled);
        UiBuild::Stretched(w, "Icon", go)->AddComponent<ui::Image>();
        // The count takes half the width and a third of the height, moved right and down: a button
        // of 120 by 90 gets a count of 60 by 30 at an offset of (30, -30).
        GameObject* count =
            UiBuild::Node(w, "QuantityRoot", go, {box.x / 2, box.y / 3}, {box.x / 4, -box.y / 3});
        UiBuild::Label(w, "Quantity", count, {box.x / 2, box.y / 3}, {}, "0", 18);
        GameObject* touch = UiBuild::Stretched(w, "DetectTouch", go);
        // The clear colour keeps the touch area invisible over the icon while it still has an
        // image.
        touch->AddComponent<ui::Image>()->set_color(engine::Color::clear());
        touch->AddComponent<DetectTouchItemUI>();
        go->AddComponent<engine::Animator>()->AddState("AlertScale", 0.3f);
        // Added after the children and the animator, so they are in place when the button
        // component arrives.
        go->AddComponent<ItemInMatchUI>();
        return go;
    });
    return true;
}

// An effect whose animator shows it by "ScaleShow".
bool ReadScaleShowEffect(Reader& r, const Json& e) {
    if (!e.is_string() || e.get<std::string>().empty()) return false;
    std::string name = e.get<std::string>();
    r.into.RegisterTemplate(name, [name](World& w) {
        GameObject* go = Effect(w, name);
        // The state name is what code has to pass to the animator to show the effect; it is the
        // only difference from ReadEffect.
        go->AddComponent<engine::Animator>()->AddState("ScaleShow", 0.3f);
        return go;
    });
    return true;
}

}  // namespace

// Uses templates.json in the combat folder under the default resource folder.
std::vector<std::string> CombatTemplates::Register(engine::Resources& into) {
    return Register(into, engine::DefaultResourceFolder() / "combat" / "templates.json");
}

std::vector<std::string> CombatTemplates::Register(engine::Resources& into,
                                                   const std::filesystem::path& file) {
    std::string text;
    // An unreadable file gives this single error and registers nothing.
    if (!engine::ReadTextFile(file, text)) return {file.string() + ": cannot be read"};
    return RegisterFromJson(into, text, file.string());
}

// The returned list is empty when the whole document was usable. Templates from valid entries stay
// registered even when others are reported, so a caller that needs them all must check the list.
std::vector<std::string> CombatTemplates::RegisterFromJson(engine::Resources& into, const std::string& text,
                                                           const std::string& source) {
    Reader r{into, source, {}};
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next line reports.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return {source + ": not a JSON object"};
    r.Each(doc, "guns", [&](const Json& e) { return ReadGun(r, e); });
    r.Each(doc, "secondWeapons", [&](const Json& e) { return ReadSecondWeapon(r, e); });
    r.Each(doc, "bullets", [&](const Json& e) { return ReadBullet(r, e); });
    r.Each(doc, "muzzles", [&](const Json& e) { return ReadMuzzle(r, e); });
    r.Each(doc, "explosions", [&](const Json& e) { return ReadExplosion(r, e); });
    r.Each(doc, "pickups", [&](const Json& e) { return ReadPickup(r, e); });
    r.Each(doc, "effects", [&](const Json& e) { return ReadEffect(r, e); });
    r.Each(doc, "scaleShowEffects", [&](const Json& e) { return ReadScaleShowEffect(r, e); });
    r.Each(doc, "itemButtons", [&](const Json& e) { return ReadItemButton(r, e); });
    // These three are single objects rather than lists, so a missing or refused one gives one
    // message without an index.
    r.One(doc, "bomb", [&](const Json& e) { return ReadBomb(r, e); });
    r.One(doc, "rocket", [&](const Json& e) { return ReadRocket(r, e); });
    r.One(doc, "gold", [&](const Json& e) { return ReadGold(r, e); });
    return r.errors;
}
