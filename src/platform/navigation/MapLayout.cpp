/*
 * Parses a map's JSON text into a MapLayout and checks types and ranges on the way. FromJson runs
 * one reader per group of sections; the first that fails ends the parse with its reason. The
 * readers fill a local layout that is returned only when all of them succeed, so a caller does not
 * get a half-read map. An absent optional section leaves the struct's defaults in place, while a
 * section of the wrong type is an error.
 */
#include "platform/navigation/MapLayout.h"

#include <nlohmann/json.hpp>

namespace navigation {

namespace {
using nlohmann::json;

// Takes exactly three numbers, in the order x, y, z. Every element is checked before the
// assignment, so `out` keeps its old value on failure, which is what lets optional vectors keep
// their defaults.
bool ReadVector(const json& j, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

// The result is false in every case, so a reader can report and leave in a single return
// statement. A null `error` drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The one section a layout must have. Within it "size" is required and "center" may be left out.
bool ReadGround(const json& root, MapLayout& m, std::string* error) {
    auto g = root.find("ground");
    if (g == root.end() || !g->is_object()) return Fail(error, "no \"ground\" object");
    auto size = g->find("size");
    if (size == g->end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number())
        return Fail(error, "\"ground.size\" is not [width, depth]");
    m.groundWidth = (*size)[0].get<float>();
    m.groundDepth = (*size)[1].get<float>();
    // Tested after narrowing to float: a size such as 1e-60 has become 0 by now and is refused.
    if (!(m.groundWidth > 0) || !(m.groundDepth > 0)) return Fail(error, "\"ground.size\" must be above 0");
    // A missing centre is fine, a malformed one is not; ReadVector runs only when the key exists.
    if (auto c = g->find("center"); c != g->end() && !ReadVector(*c, m.groundCenter))
        return Fail(error, "\"ground.center\" is not [x, y, z]");
    return true;
}

bool ReadObstacles(const json& root, MapLayout& m, std::string* error) {
    auto list = root.find("obstacles");
    if (list == root.end()) return true;
    if (!list->is_array()) return Fail(error, "\"obstacles\" is not a list");
    for (size_t i = 0; i < list->size(); ++i) {
        const json& o = (*list)[i];
        MapLayout::Box box;
        std::string where = "obstacle " + std::to_string(i);
        if (!o.is_object()) return Fail(error, where + " is not an object");
        auto c = o.find("center");
        auto s = o.find("size");
        if (c == o.end() || !ReadVector(*c, box.center))
            return Fail(error, where + ": \"center\" is not [x, y, z]");
        // The order matters: box.size is filled by ReadVector before its sides are compared. A
        // flat box such as [8, 0, 8] is refused.
        if (s == o.end() || !ReadVector(*s, box.size) || !(box.size.x > 0) || !(box.size.y > 0) ||
            !(box.size.z > 0))
            return Fail(error, where + ": \"size\" is not three sizes above 0");
        auto n = o.find("name");
        // A name that is missing or not a text is no error; the zero-based index names the box
        // instead, so the third entry becomes "Obstacle_2".
        box.name = n != o.end() && n->is_string() ? n->get<std::string>() : "Obstacle_" + std::to_string(i);
        m.obstacles.push_back(std::move(box));
    }
    return true;
}

bool ReadPoints(const json& root, MapLayout& m, std::string* error) {
    auto points = root.find("points");
    if (points == root.end()) return true;
    if (!points->is_object()) return Fail(error, "\"points\" is not an object");
    // nlohmann::json keeps object keys sorted and distinct, so the points come in name order
    // rather than file order, and no two share a name.
    for (auto it = points->begin(); it != points->end(); ++it) {
        MapLayout::Point p{it.key(), {}};
        if (!ReadVector(it.value(), p.position))
            return Fail(error, "point \"" + it.key() + "\" is not [x, y, z]");
        m.points.push_back(std::move(p));
    }
    return true;
}

// An absent key counts as success and leaves the default in `out`, so the caller can chain these
// calls and stop at the first bad value. The error text names "agent", so the helper fits that
// object only.
bool ReadNumber(const json& obj, const char* key, float& out, std::string* error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number() || !(it->get<float>() > 0))
        return Fail(error, std::string("\"agent.") + key + "\" must be a number above 0");
    out = it->get<float>();
    return true;
}

bool ReadAgentAndValues(const json& root, MapLayout& m, std::string* error) {
    if (auto a = root.find("agent"); a != root.end()) {
        if (!a->is_object()) return Fail(error, "\"agent\" is not an object");
        if (!ReadNumber(*a, "radius", m.agent.radius, error) ||
            !ReadNumber(*a, "height", m.agent.height, error) ||
            !ReadNumber(*a, "climb", m.agent.climb, error))
            return false;
    }
    if (auto c = root.find("camera"); c != root.end()) {
        if (!c->is_object()) return Fail(error, "\"camera\" is not an object");
        if (auto o = c->find("offset"); o != c->end() && !ReadVector(*o, m.camera.offset))
            return Fail(error, "\"camera.offset\" is not [x, y, z]");
        if (auto a = c->find("angles"); a != c->end() && !ReadVector(*a, m.camera.angles))
            return Fail(error, "\"camera.angles\" is not [x, y, z]");
        if (auto f = c->find("fieldOfView"); f != c->end()) {
            // Both ends are excluded: 0 and 180 fail, 50 passes.
            if (!f->is_number() || !(f->get<float>() > 0) || !(f->get<float>() < 180))
                return Fail(error, "\"camera.fieldOfView\" must be between 0 and 180");
            m.camera.fieldOfView = f->get<float>();
        }
    }
    if (auto v = root.find("sceneValues"); v != root.end()) {
        if (!v->is_object()) return Fail(error, "\"sceneValues\" is not an object");
        if (auto b = v->find("isAutoNavigateToLogin"); b != v->end()) {
            if (!b->is_boolean())
                return Fail(error, "\"sceneValues.isAutoNavigateToLogin\" is not true or false");
            m.sceneValues.isAutoNavigateToLogin = b->get<bool>();
        }
        if (auto p = v->find("pathOffset"); p != v->end() && !ReadVector(*p, m.sceneValues.pathOffset))
            return Fail(error, "\"sceneValues.pathOffset\" is not [x, y, z]");
        if (auto b = v->find("useBloom"); b != v->end()) {
            if (!b->is_boolean()) return Fail(error, "\"sceneValues.useBloom\" is not true or false");
            m.sceneValues.useBloom = b->get<bool>();
        }
        if (auto a = v->find("bloomAmount"); a != v->end()) {
            // Any number is accepted here, zero and negative ones included, unlike the agent's
            // settings.
            if (!a->is_number()) return Fail(error, "\"sceneValues.bloomAmount\" is not a number");
            m.sceneValues.bloomAmount = a->get<float>();
        }
    }
    return true;
}
}  // namespace

const MapLayout::Point* MapLayout::FindPoint(std::string_view pointName) const {
    // The pointer goes into `points`, so it holds only until that list changes or the layout is
    // destroyed or moved from.
    for (const auto& p : points)
        if (p.name == pointName) return &p;
    return nullptr;
}

std::optional<MapLayout> MapLayout::FromJson(std::string_view text, const std::string& name,
                                             std::string* error) {
    // A syntax error comes back as a discarded value, not a throw. The test below also refuses
    // valid JSON whose top level is something else, such as a list.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    std::string reason;
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "map layout " + name + ": not a JSON object";
        return std::nullopt;
    }
    MapLayout m;
    m.name = name;
    // The map's own name is the default; BuildMapObjects leaves the active path graph alone when
    // this name equals the active scene's.
    m.pathGraph = name;
    if (auto g = root.find("pathGraph"); g != root.end()) {
        if (!g->is_string()) {
            if (error) *error = "map layout " + name + ": \"pathGraph\" is not a text";
            return std::nullopt;
        }
        m.pathGraph = g->get<std::string>();
    }
    // The readers get `reason` rather than `error`, so they can state the bare problem and the
    // map's name is put in front once, below. The || chain stops at the first failure, so only one
    // problem is reported per parse.
    if (!ReadGround(root, m, &reason) || !ReadObstacles(root, m, &reason) || !ReadPoints(root, m, &reason) ||
        !ReadAgentAndValues(root, m, &reason)) {
        if (error) *error = "map layout " + name + ": " + reason;
        return std::nullopt;
    }
    return m;
}

}  // namespace navigation
