/*
 * Turns JSON layout files into line templates registered under each file's stem, and builds the
 * canvas on which the lines are stacked. Register walks a folder and gives each .json file to
 * RegisterLine, which reads and checks it at once through ReadLook. The template captures the
 * outcome: a parsed look, from which BuildLine makes a new line on each use, or an error, which is
 * logged on each use. BuildFeed doesn't touch the templates; the MatchEventsLog it adds to the
 * canvas loads them by name in its Awake.
 */
#include "match/feed/MatchEventLines.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "core/ui/UiBuild.h"
#include "match/feed/MatchEventsLog.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::json;

// clang-format off
#define TEXT_ANCHORS(X) \
    X(UpperLeft)        \
    X(UpperCenter)      \
    X(UpperRight)       \
    X(MiddleLeft)       \
    X(MiddleCenter)     \
    X(MiddleRight)      \
    X(LowerLeft)        \
    X(LowerCenter)      \
    X(LowerRight)
// clang-format on

std::optional<ui::TextAnchor> ParseAnchor(const std::string& name) {
// Compares with the enumerator's exact spelling, so "MiddleRight" matches and "middleRight" gives
// none.
#define TEXT_ANCHOR_MATCH(anchor) \
    if (name == #anchor) return ui::TextAnchor::anchor;
    TEXT_ANCHORS(TEXT_ANCHOR_MATCH)
#undef TEXT_ANCHOR_MATCH
    return std::nullopt;
}

// The defaults are what a file gets for entries it leaves out: a fully transparent background,
// font size 24, text at the right. Both sizes have to come from the file, and ReadLook rejects one
// without them.
struct LineLook {
    engine::Vector2 size;
    engine::Color background{0, 0, 0, 0};
    engine::Vector2 contentSize;
    int fontSize = 24;
    ui::TextAnchor alignment = ui::TextAnchor::MiddleRight;
};

bool ReadSize(const json& j, engine::Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    // Written before the range check, so a false result can leave a zero or negative size in out;
    // ReadLook then gives up the whole look. [560, 40] passes, [560, 0] doesn't.
    out = {j[0].get<float>(), j[1].get<float>()};
    return out.x > 0 && out.y > 0;
}

bool ReadColor(const json& j, engine::Color& out) {
    // Exactly four numbers are needed, alpha included, but their range isn't checked. On failure
    // out keeps its old value.
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

std::optional<LineLook> ReadLook(const std::string& text, std::string& error) {
    // With exceptions switched off, a syntax error comes back as a discarded value, so a broken or
    // empty file ends in the error below.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    LineLook look;
    if (auto s = root.find("size"); s == root.end() || !ReadSize(*s, look.size)) {
        error = "\"size\" is not [width, height] above 0";
        return std::nullopt;
    }
    // A missing background keeps the default, while one that is present but malformed rejects the
    // whole file.
    if (auto b = root.find("background"); b != root.end() && !ReadColor(*b, look.background)) {
        error = "\"background\" is not [r, g, b, a]";
        return std::nullopt;
    }
    auto c = root.find("content");
    if (c == root.end() || !c->is_object()) {
        error = "no \"content\" object";
        return std::nullopt;
    }
    if (auto s = c->find("size"); s == c->end() || !ReadSize(*s, look.contentSize)) {
        error = "\"content.size\" is not [width, height] above 0";
        return std::nullopt;
    }
    if (auto f = c->find("fontSize"); f != c->end()) {
        // A size written as 24.0 is refused too, because the parser stores it as a floating-point
        // number.
        if (!f->is_number_integer() || f->get<int>() <= 0) {
            error = "\"content.fontSize\" is not a whole number above 0";
            return std::nullopt;
        }
        look.fontSize = f->get<int>();
    }
    if (auto a = c->find("alignment"); a != c->end()) {
        std::optional<ui::TextAnchor> anchor =
            a->is_string() ? ParseAnchor(a->get<std::string>()) : std::nullopt;
        if (!anchor) {
            error = "\"content.alignment\" is not a text anchor such as \"MiddleRight\"";
            return std::nullopt;
        }
        look.alignment = *anchor;
    }
    return look;
}

engine::GameObject* BuildLine(engine::World& w, const std::string& name, const LineLook& look) {
    engine::GameObject* line = w.CreateGameObject(name);
    line->AddComponent<ui::RectTransform>()->set_sizeDelta(look.size);
    auto* background = line->AddComponent<ui::Image>();
    background->set_color(look.background);
    background->set_raycastTarget(false);
    ui::Text* content = UiBuild::Label(w, "Content", line, look.contentSize, {}, "", look.fontSize);
    content->alignment = look.alignment;
    // MatchEventsLog puts color tags around names; without rich text they would show as plain
    // characters.
    content->supportRichText = true;
    return line;
}

void RegisterLine(engine::Resources& into, const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that can't be opened leaves the stream failed, which skips ReadLook and keeps this
    // message as the error.
    std::string error = in ? "" : "cannot read " + file.string();
    std::optional<LineLook> look = in ? ReadLook(text.str(), error) : std::nullopt;
    if (!look) {
        into.RegisterTemplate(name, [name, error](engine::World& w) -> engine::GameObject* {
            w.console().Error("Feed line " + name + ": " + error + "; no line is shown");
            return nullptr;
        });
        return;
    }
    // The look is copied into the lambda, since the local one is gone by the time a line is built.
    into.RegisterTemplate(name, [name, look = *look](engine::World& w) { return BuildLine(w, name, look); });
}

}  // namespace

void MatchEventLines::Register(engine::Resources& into) {
    Register(into, engine::DefaultResourceFolder() / "feed");
}

void MatchEventLines::Register(engine::Resources& into, const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") RegisterLine(into, entry.path());
}

void MatchEventLines::BuildFeed(engine::World& world) {
    // Above the in-match screen, below the dialogs.
    constexpr int kFeedSortingOrder = 50;
    engine::GameObject* canvas = UiBuild::OverlayCanvas(world, "MatchEventsLog", kFeedSortingOrder);
    canvas->GetComponent<ui::RectTransform>()->Stretch();
    // The height is five rows of 40, so 200: it has to follow MatchEventsLog::MaxEventOnScreen and
    // the cell height set below.
    engine::GameObject* root = UiBuild::Node(world, "EventLogRoot", canvas, {560, 5 * 40}, {-300, -140});
    auto* layout = root->AddComponent<ui::GridLayoutGroup>();
    layout->cellSize = {560, 40};
    layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    // The root can be set after the component is added because MatchEventsLog::Awake doesn't read
    // it; NewLine needs it for the first line.
    canvas->AddComponent<MatchEventsLog>()->eventLogRoot = root;
}
