/*
 * Reads a JSON description of two zombie UI objects and registers a builder for each. Every
 * section is first read into a plain struct, and its builder is registered only if that reading
 * succeeds. The builder runs later, whenever the template is made, and creates the node tree from
 * the struct it shares. The Register overloads lead from the default path to a file and from the
 * file to its text. Problems come back as strings, and one bad section does not hold back the
 * other.
 */
#include "zombie/ZombieUITemplates.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/ui/UiBuild.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"

namespace {

using Json = nlohmann::json;

// One bar of the element: type ends up in the node's name, and index asks for a text on the bar.
struct HealthBarRow {
    int type = 1;
    engine::Vector2 size;
    bool index = false;
};

struct Element {
    std::string name;
    engine::Vector2 size;
    std::vector<HealthBarRow> bars;
    std::vector<std::string> alerts;
};

struct Clip {
    std::string name;
    float length = 1;
};

struct HealthLost {
    std::string name;
    engine::Vector2 size;
    std::vector<Clip> clips;
};

// Accepts exactly two numbers, both above zero. Since out is written before the sign check, [100,
// 0] returns false yet leaves 100 and 0 in it, so a caller must drop the value on failure.
bool Size(const Json& j, engine::Vector2& out) {
    auto it = j.find("size");
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return out.x > 0 && out.y > 0;
}

// An empty name is refused, because names become template, node or animator state names.
bool Name(const Json& j, std::string& out) {
    auto it = j.find("name");
    if (it == j.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty();
}

// Stops at the first bad entry and may leave e half filled, so e is usable only when this returns
// true. At least one health bar is required.
bool ReadElement(const Json& j, Element& e) {
    if (!j.is_object() || !Name(j, e.name) || !Size(j, e.size)) return false;
    auto bars = j.find("healthBars");
    if (bars == j.end() || !bars->is_array() || bars->empty()) return false;
    for (const Json& b : *bars) {
        HealthBarRow row;
        // On a value that is not an object, find returns end(), so this lookup may come before the
        // is_object test.
        auto type = b.find("type");
        if (!b.is_object() || type == b.end() || !type->is_number_integer() || !Size(b, row.size))
            return false;
        row.type = type->get<int>();
        row.index = b.value("index", false);
        e.bars.push_back(row);
    }
    auto alerts = j.find("alerts");
    // Alerts may be left out, but if present they must be an array of non-empty strings.
    if (alerts != j.end()) {
        if (!alerts->is_array()) return false;
        for (const Json& a : *alerts) {
            if (!a.is_string() || a.get<std::string>().empty()) return false;
            e.alerts.push_back(a.get<std::string>());
        }
    }
    return true;
}

// Unlike the health bars, the clips array must be present but may be empty.
bool ReadHealthLost(const Json& j, HealthLost& h) {
    if (!j.is_object() || !Name(j, h.name) || !Size(j, h.size)) return false;
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_array()) return false;
    for (const Json& c : *clips) {
        Clip clip;
        auto length = c.find("length");
        if (!Name(c, clip.name) || length == c.end() || !length->is_number()) return false;
        clip.length = length->get<float>();
        h.clips.push_back(clip);
    }
    return true;
}

engine::GameObject* BuildElement(engine::World& w, const Element& e) {
    engine::GameObject* root = UiBuild::Node(w, e.name, nullptr, e.size);
    engine::GameObject* bars = UiBuild::Node(w, "HealthBars", root, e.size);
    for (const HealthBarRow& row : e.bars) {
        // The type makes the name, so type 2 gives "HealthBar_2"; two rows of the same type would
        // share a name.
        engine::GameObject* bar = UiBuild::Node(w, "HealthBar_" + std::to_string(row.type), bars, row.size);
        UiBuild::Stretched(w, "Background", bar)->AddComponent<ui::Image>();
        engine::GameObject* holder = UiBuild::Stretched(w, "Fill", bar);
        auto* fill = UiBuild::Stretched(w, "HealthBarForceground", holder)->AddComponent<ui::Image>();
        // The filled type makes fillAmount decide how much of the image shows, and 1 starts the
        // bar full.
        fill->set_type(ui::Image::Type::Filled);
        fill->set_fillAmount(1);
        if (row.index) UiBuild::Label(w, "HealthIndex", bar, row.size, {}, "", 14);
    }
    // Both roots below get the element's height as their y: a size of 120 by 30 gives (0, 30).
    UiBuild::Node(w, "HealthLostRoot", root, e.size, {0, e.size.y});
    engine::GameObject* alerts = UiBuild::Node(w, "AlertRoot", root, e.size, {0, e.size.y});
    for (const std::string& name : e.alerts) UiBuild::Node(w, name, alerts, {32, 32});
    return root;
}

engine::GameObject* BuildHealthLost(engine::World& w, const HealthLost& h) {
    engine::GameObject* root = UiBuild::Node(w, h.name, nullptr, h.size);
    UiBuild::Label(w, "Text", root, h.size, {}, "", 20);
    auto* animator = root->AddComponent<engine::Animator>();
    for (const Clip& c : h.clips) animator->AddState(c.name, c.length);
    animator->SetDefaultState("");
    return root;
}

}  // namespace

std::vector<std::string> ZombieUITemplates::Register(engine::Resources& into) {
    return Register(into, engine::DefaultResourceFolder() / "zombie" / "ui-templates.json");
}

std::vector<std::string> ZombieUITemplates::Register(engine::Resources& into,
                                                     const std::filesystem::path& file) {
    std::string text;
    // An unreadable file yields this one message and registers nothing.
    if (!engine::ReadTextFile(file, text)) return {file.string() + ": cannot be read"};
    return RegisterFromJson(into, text, file.string());
}

std::vector<std::string> ZombieUITemplates::RegisterFromJson(engine::Resources& into, const std::string& text,
                                                             const std::string& source) {
    // The false turns exceptions off, so malformed text gives a discarded value that the next line
    // catches.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return {source + ": not a JSON object"};
    std::vector<std::string> errors;
    // The builder outlives this call and keeps its own share of the struct; a reference to a local
    // would dangle.
    auto element = std::make_shared<Element>();
    // The contains test must come first, since indexing a const object with an absent key is
    // undefined.
    if (doc.contains("uiElement") && ReadElement(doc["uiElement"], *element))
        into.RegisterTemplate(element->name,
                              [element](engine::World& w) { return BuildElement(w, *element); });
    else
        errors.push_back(source + ": \"uiElement\" does not read");
    auto lost = std::make_shared<HealthLost>();
    if (doc.contains("healthLost") && ReadHealthLost(doc["healthLost"], *lost))
        into.RegisterTemplate(lost->name, [lost](engine::World& w) { return BuildHealthLost(w, *lost); });
    else
        errors.push_back(source + ": \"healthLost\" does not read");
    // An empty list means that both templates were registered.
    return errors;
}
