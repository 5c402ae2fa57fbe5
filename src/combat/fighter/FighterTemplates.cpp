/*
 * Reads the fighter description file into one FighterData and turns it into templates that build
 * fighters, the head element, the emoji and effects on demand. Read checks the whole text first,
 * and RegisterAll runs only once that has passed. Each registered builder holds a shared pointer
 * to the same data, so nothing may change it after registration. Skin models go the other way
 * round: their existing template is loaded, wrapped and registered again under the same name.
 * Named brains live in a separate table that is looked up when a fighter is built, not when the
 * file is read.
 */
#include "combat/fighter/FighterTemplates.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "combat/bot/CharacterAIController.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/CharacterControllerInMatchOffline.h"
#include "combat/fighter/CharacterControllerInMatchOnline.h"
#include "combat/fighter/CharacterControllerInTraining.h"
#include "combat/fighter/SmoothMovement.h"
#include "core/framework/DetectCollision.h"
#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/minimap/MapMarker.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/realtime/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/CharacterModels.h"

namespace {
using nlohmann::json;

// One "fighters" entry; the name serves as both template name and object name. The flags may
// overlap, and Fighter settles it: a named brain wins over bot, and training wins over networked
// when the controller is chosen.
struct FighterKind {
    std::string name;
    bool networked = false;
    bool bot = false;
    bool training = false;
    // A brain registered by name (RegisterBrain); none for the PvP brain or none at all.
    std::string brain;
};

// The table is a local static, so it is constructed on first use and RegisterBrain works even when
// called during another file's static initialisation.
std::map<std::string, FighterTemplates::AddBrain>& Brains() {
    static std::map<std::string, FighterTemplates::AddBrain> brains;
    return brains;
}

// One animator state; layer is an index into FighterData::layers, and each event pairs a time with
// the method name handed to the animator.
struct StateRow {
    std::string name;
    int layer = 0;
    float length = 0;
    bool loop = false;
    std::vector<std::pair<float, std::string>> events;
};

// What the file describes, read once.
struct FighterData {
    std::vector<FighterKind> kinds;
    // The values set here are the defaults: Read overwrites one only when the file gives its key,
    // so a file may leave out whole sections.
    std::string tag = "Player";
    engine::Vector3 capsuleCenter{0, 1, 0};
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2;
    engine::Vector3 swingCenter{0, 1, 1};
    engine::Vector3 swingSize{1, 2, 1};
    engine::Vector2 headSize{160, 60};
    std::vector<std::string> alerts;
    engine::Vector2 emojiSize{48, 48};
    std::vector<std::string> effects;
    std::vector<std::string> layers;
    std::vector<StateRow> states;
};

// Accepts exactly three numbers, whole or fractional, so [0, 1, 0] passes and [0, 1] does not. On
// failure out keeps its value.
bool Vec3(const json& j, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

bool Vec2(const json& j, engine::Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Lenient where Vec3 is strict: anything but an array gives an empty list, and entries that are
// not text are skipped, so ["A", 3, "B"] gives A and B.
std::vector<std::string> Names(const json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const json& n : j)
            if (n.is_string()) out.push_back(n.get<std::string>());
    return out;
}

// Returns false with the reason in error at the first bad entry. By then d may be half filled, so
// the caller must throw it away.
bool Read(const std::string& text, FighterData& d, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next test along with arrays and plain numbers.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return (error = "not a JSON object"), false;
    for (const json& f : doc.value("fighters", json::array())) {
        if (!f.is_object() || !f.contains("template") || !f["template"].is_string())
            return (error = "a fighter entry has no \"template\" name"), false;
        if (f.contains("brain") && !f["brain"].is_string())
            return (error = "the fighter \"" + f["template"].get<std::string>() +
                            "\" names its brain with something that is not a text"),
                   false;
        d.kinds.push_back({f["template"].get<std::string>(), f.value("networked", false),
                           f.value("bot", false), f.value("training", false),
                           f.value("brain", std::string())});
    }
    const json body = doc.value("body", json::object());
    d.tag = body.value("tag", d.tag);
    const json capsule = body.value("capsule", json::object());
    // Asking contains first separates a missing key, which keeps the default, from a malformed
    // one, which fails the read. The other vectors below follow the same pattern.
    if (capsule.contains("center") && !Vec3(capsule["center"], d.capsuleCenter))
        return (error = "body.capsule.center is not three numbers"), false;
    d.capsuleRadius = capsule.value("radius", d.capsuleRadius);
    d.capsuleHeight = capsule.value("height", d.capsuleHeight);
    const json swing = body.value("secondWeaponCollider", json::object());
    if ((swing.contains("center") && !Vec3(swing["center"], d.swingCenter)) ||
        (swing.contains("size") && !Vec3(swing["size"], d.swingSize)))
        return (error = "body.secondWeaponCollider needs three numbers for center and size"), false;
    const json head = doc.value("headElement", json::object());
    if (head.contains("size") && !Vec2(head["size"], d.headSize))
        return (error = "headElement.size is not two numbers"), false;
    d.alerts = Names(head.value("alerts", json::array()));
    if (doc.contains("emojiSize") && !Vec2(doc["emojiSize"], d.emojiSize))
        return (error = "emojiSize is not two numbers"), false;
    d.effects = Names(doc.value("effects", json::array()));
    const json anim = doc.value("animator", json::object());
    d.layers = Names(anim.value("layers", json::array()));
    for (const json& s : anim.value("states", json::array())) {
        // A missing "length" comes back as null, which is not a number, so one test covers both an
        // absent and a mistyped length.
        if (!s.is_object() || !s.contains("state") || !s["state"].is_string() ||
            !s.value("length", json()).is_number())
            return (error = "an animator state needs a \"state\" name and a \"length\""), false;
        StateRow row{s["state"].get<std::string>(),
                     s.value("layer", 0),
                     s["length"].get<float>(),
                     s.value("loop", false),
                     {}};
        // Layer 0 is allowed even when the file lists no layers, hence the floor of 1. With two
        // layers listed, 0 and 1 pass and 2 is refused.
        if (row.layer < 0 || row.layer >= static_cast<int>(std::max<size_t>(d.layers.size(), 1)))
            return (error = "the state \"" + row.name + "\" names a layer the animator lacks"), false;
        // A malformed event is skipped without failing the read, unlike a malformed state.
        for (const json& e : s.value("events", json::array()))
            if (e.is_object() && e.value("time", json()).is_number() && e.value("method", json()).is_string())
                row.events.emplace_back(e["time"].get<float>(), e["method"].get<std::string>());
        d.states.push_back(std::move(row));
    }
    return true;
}

// Builds a new fighter from the shared data each time its template is used. The order of
// components matters where one looks for another.
engine::GameObject* Fighter(engine::World& w, const FighterKind& kind, const FighterData& d) {
    engine::GameObject* root = w.CreateGameObject(kind.name);
    root->set_tag(d.tag);
    for (const char* child : {"ModelRoot", "EffectRoot", "LockedTarget"}) w.CreateGameObject(child, root);
    engine::GameObject* swing = w.CreateGameObject("SecondWeaponCollider", root);
    auto* box = swing->AddComponent<engine::BoxCollider>();
    box->set_center(d.swingCenter);
    box->set_size(d.swingSize);
    // A trigger reports overlaps without pushing bodies apart; DetectCollision sits on the same
    // object as the collider.
    box->set_isTrigger(true);
    swing->AddComponent<DetectCollision>();
    // Kinematic, so physics forces don't move the fighter.
    root->AddComponent<engine::Rigidbody>()->isKinematic = true;
    root->AddComponent<engine::AudioSource>();
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->set_center(d.capsuleCenter);
    capsule->set_radius(d.capsuleRadius);
    capsule->set_height(d.capsuleHeight);
    // The agent is present but starts disabled; whatever steers by it has to enable it first.
    root->AddComponent<navigation::NavMeshAgent>()->set_enabled(false);
    root->AddComponent<minimap::MapMarker>()->set_picture("player_marker");
    // Added ahead of SmoothMovement, whose Awake looks the View up on this object and streams
    // nothing without it.
    if (kind.networked) root->AddComponent<realtime::View>();
    if (!kind.brain.empty()) {
        auto brain = Brains().find(kind.brain);
        if (brain != Brains().end()) {
            brain->second(*root);
        } else {
            // An unknown brain name is reported but does not stop the build, so the fighter still
            // gets a controller to steer it.
            w.console().Error("Fighter template " + kind.name + ": no brain \"" + kind.brain +
                              "\" in this build; it plays with the PvP brain");
            root->AddComponent<CharacterAIController>();
        }
    } else if (kind.bot) {
        root->AddComponent<CharacterAIController>();
    }
    // Exactly one controller is added. A training fighter that is also networked keeps its View
    // but gets neither the online controller nor SmoothMovement.
    if (kind.training) {
        root->AddComponent<CharacterControllerInTraining>();
    } else if (kind.networked) {
        root->AddComponent<CharacterControllerInMatchOnline>();
        root->AddComponent<SmoothMovement>();
    } else {
        root->AddComponent<CharacterControllerInMatchOffline>();
    }
    return root;
}

engine::GameObject* HeadElement(engine::World& w, const FighterData& d) {
    engine::GameObject* root =
        UiBuild::Node(w, CharacterControllerInMatch::kHeadElement, nullptr, d.headSize);
    engine::GameObject* info = UiBuild::Node(w, "PlayerInfo", root, d.headSize);
    // Offsets follow the head size: at the default 160 by 60 the name takes a 160 by 30 strip
    // raised by 15, and the emoji and alert nodes sit 60 up.
    UiBuild::Label(w, "PlayerName", info, {d.headSize.x, d.headSize.y / 2}, {0, d.headSize.y / 4}, "", 18);
    engine::GameObject* bar = UiBuild::Node(w, "HealthBarForceground", info, {d.headSize.x, 10}, {0, -10});
    auto* fill = bar->AddComponent<ui::Image>();
    fill->set_type(ui::Image::Type::Filled);
    fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
    // Starts full; horizontal fill lets health be shown by changing this one amount.
    fill->set_fillAmount(1);
    UiBuild::Node(w, "Emoji", root, d.emojiSize, {0, d.headSize.y});
    engine::GameObject* alert = UiBuild::Node(w, "Alert", root, d.headSize, {0, d.headSize.y});
    for (const std::string& name : d.alerts) UiBuild::Node(w, name, alert, {32, 32});
    return root;
}

engine::GameObject* Emoji(engine::World& w, const FighterData& d) {
    engine::GameObject* root =
        UiBuild::Node(w, CharacterControllerInMatch::kEmojiTemplate, nullptr, d.emojiSize);
    UiBuild::Node(w, "Image", root, d.emojiSize)->AddComponent<ui::Image>();
    root->AddComponent<engine::Animator>()->AddState("Show", 0.3f);
    return root;
}

// Brings an existing animator in line with the file; layers must exist before the states that
// refer to them are added.
void AddStates(engine::Animator& animator, const FighterData& d) {
    // Starts at 1 because layer 0 is taken as present. With two layers listed, an animator holding
    // one gains the second, while one that has two already is left alone; names are not compared.
    for (size_t i = 1; i < d.layers.size(); ++i)
        if (animator.layerCount() <= static_cast<int>(i)) animator.AddLayer(d.layers[i]);
    for (const StateRow& row : d.states) {
        engine::Animator::State& state = animator.AddState(row.name, row.length, row.loop, row.layer);
        // Cleared first, so the state ends up with just the events of its row.
        state.events.clear();
        for (const auto& [time, method] : row.events) state.AddEvent(time, method);
    }
}

void RegisterAll(engine::Resources& into, const std::shared_ptr<const FighterData>& d) {
    // The kind is copied into the builder because the loop variable is a reference; the captured
    // pointer keeps the data alive after Register returns.
    for (const FighterKind& kind : d->kinds)
        into.RegisterTemplate(kind.name, [kind, d](engine::World& w) { return Fighter(w, kind, *d); });
    into.RegisterTemplate(CharacterControllerInMatch::kHeadElement,
                          [d](engine::World& w) { return HeadElement(w, *d); });
    into.RegisterTemplate(CharacterControllerInMatch::kEmojiTemplate,
                          [d](engine::World& w) { return Emoji(w, *d); });
    // An effect template builds a bare object carrying just its name.
    for (const std::string& effect : d->effects)
        into.RegisterTemplate(effect, [effect](engine::World& w) { return w.CreateGameObject(effect); });
    // Every skin model carries the fighter's animator states.
    for (const std::string& name : into.ListFolder("CharacterModels")) {
        // These two entries in the folder are not treated as skins, so they keep their templates
        // unchanged.
        if (name == "CharacterModels/WeaponRoot" || name == "CharacterModels/ItemRoot") continue;
        // The earlier template is fetched before its name is registered again; the new builder
        // calls it through the captured pointer and then adds the states.
        engine::TemplatePtr model = into.LoadTemplate(name);
        if (!model) continue;
        into.RegisterTemplate(name, [model, d](engine::World& w) {
            engine::GameObject* go = model->build(w);
            if (go)
                if (auto* animator = go->GetComponentInChildren<engine::Animator>(true))
                    AddStates(*animator, *d);
            return go;
        });
    }
}
}  // namespace

// Registering a name again replaces its brain. Since the lookup waits until a fighter is built,
// this may come after Register but must precede the first fighter that uses the name.
void FighterTemplates::RegisterBrain(const std::string& name, AddBrain add) {
    Brains()[name] = std::move(add);
}

bool FighterTemplates::Register(engine::Resources& into) {
    std::string error;
    const std::filesystem::path file = engine::DefaultResourceFolder() / "fighters" / "Fighters.json";
    if (Register(into, file, &error)) return true;
    engine::Debug::LogError("Fighter templates " + file.string() + ": " + error);
    return false;
}

// Reports failure through error, which may be null, and leaves logging to the caller. Both
// registration calls come after the failure return, so a refused file leaves the resources
// untouched.
bool FighterTemplates::Register(engine::Resources& into, const std::filesystem::path& file,
                                std::string* error) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto d = std::make_shared<FighterData>();
    std::string why;
    if (!in) why = "cannot read the file";
    // Read is skipped if the file could not be opened, which keeps the first reason; "malformed"
    // stands in should Read ever fail without one.
    if (why.empty() && !Read(text.str(), *d, why)) why = why.empty() ? "malformed" : why;
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    // Must come first, since RegisterAll lists the CharacterModels folder to find the skins it
    // wraps.
    CharacterModels::Register(into);
    RegisterAll(into, d);
    return true;
}
