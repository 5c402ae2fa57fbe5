/*
 * Builds one tree from JSON text or MessagePack by feeding the library's parser events to a
 * TreeBuilder. Scalars arrive through Add and containers through Open; both end in Place, which
 * puts the value into the innermost open container or makes it the root. A handler that returns
 * false stops the parse, and ParseWith passes the first recorded reason to the caller.
 */
#include "platform/json/Parse.h"

#include <exception>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/Reader.h"

namespace json {

namespace {

using detail::Json;
using Members = Json::object_t::Container;

// Objects with fewer keys are searched in place; a larger one gets an index of its keys.
constexpr std::size_t kIndexFrom = 16;
// Means "not found" in Find, and is also the size the parser reports for a container whose length
// it does not know, as in JSON text.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Builds the tree from the parser's events, stopping at the first thing beyond the limits. Refusing in
// start_object and start_array also keeps the recursive MessagePack reader from going deep.
class TreeBuilder {
public:
    TreeBuilder(Json& root, const ParseLimits& limits) : root_(root), limits_(limits) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    // The length is tested before the text is moved out of the parser's buffer.
    bool string(Json::string_t& value) { return Short(value) && Add(std::move(value)); }
    bool binary(Json::binary_t&) { return Refuse("binary values are not read"); }
    bool start_object(std::size_t size) { return Open(Json::object(), size); }
    bool key(Json::string_t& key) {
        if (!Short(key)) return false;
        key_ = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t size) { return Open(Json::array(), size); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        return Refuse(detail::ExceptionText(error));
    }

    // Both parts are needed: done_ is set as soon as the root is placed, even while it is still
    // open, and levels_ is also empty before the first event.
    bool done() const { return done_ && levels_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    struct Level {
        // Points into the parent's storage. It stays valid because values are added only to the
        // innermost level, so a parent cannot grow while its child is open.
        Json* container;
        std::unordered_map<std::string, std::size_t> index;  // built once the object reaches kIndexFrom keys
    };

    // Keeps the first reason, the one closest to the cause, and returns false so that handlers can
    // return the call directly.
    bool Refuse(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
        return false;
    }
    bool Short(const std::string& text) {
        return text.size() <= limits_.text ||
               Refuse("a text or key is longer than " + std::to_string(limits_.text) + " bytes");
    }

    // Position of key_ among the members, or kNone. Up to 15 members are scanned; the first search
    // that meets 16 builds the index, and later searches of that object use it.
    std::size_t Find(Level& level, const Members& members) const {
        if (level.index.empty()) {
            if (members.size() < kIndexFrom) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    if (members[i].first == key_) return i;
                return kNone;
            }
            for (std::size_t i = 0; i < members.size(); ++i) level.index.emplace(members[i].first, i);
        }
        const auto found = level.index.find(key_);
        return found == level.index.end() ? kNone : found->second;
    }

    Json* PlaceInObject(Level& level, Json value) {
        auto& members = static_cast<Members&>(level.container->get_ref<Json::object_t&>());
        if (const std::size_t at = Find(level, members); at != kNone) {
            if (!limits_.repeatedKeys) {
                Refuse("the key \"" + key_ + "\" appears twice");
                return nullptr;
            }
            // The new value takes the old one's place in the member order.
            members[at].second = std::move(value);
            return &members[at].second;
        }
        members.emplace_back(std::move(key_), std::move(value));
        // Kept in step once it exists; an empty index means the object is still scanned. The name
        // is read from the stored member because key_ has just been moved away.
        if (!level.index.empty()) level.index.emplace(members.back().first, members.size() - 1);
        return &members.back().second;
    }

    Json* Place(Json value) {
        // Containers count as well as scalars, so [1, [2]] makes four values. A value that
        // replaces a repeated key counts again.
        if (++values_ > limits_.values) {
            Refuse("more than " + std::to_string(limits_.values) + " values");
            return nullptr;
        }
        if (levels_.empty()) {
            // A second root value is refused without a reason of its own, so ParseWith reports its
            // general one.
            if (done_) return nullptr;
            root_ = std::move(value);
            done_ = true;
            return &root_;
        }
        Level& top = levels_.back();
        if (top.container->is_object()) return PlaceInObject(top, std::move(value));
        top.container->push_back(std::move(value));
        return &top.container->back();
    }
    bool Add(Json value) { return Place(std::move(value)) != nullptr; }
    bool Open(Json container, std::size_t size) {
        // With a depth limit of 4, four nested containers pass and the fifth is refused before it
        // is placed.
        if (levels_.size() >= limits_.depth)
            return Refuse("nested deeper than " + std::to_string(limits_.depth) + " levels");
        // A MessagePack header announces its length, so an impossible count is refused before any
        // element is read.
        if (size != kNone && size > limits_.values)
            return Refuse("more than " + std::to_string(limits_.values) + " values");
        Json* placed = Place(std::move(container));
        if (!placed) return false;
        levels_.push_back({placed, {}});
        return true;
    }
    bool Close() {
        if (levels_.empty()) return false;
        levels_.pop_back();
        return true;
    }

    Json& root_;
    const ParseLimits& limits_;
    std::vector<Level> levels_;
    std::string key_;
    std::string problem_;
    std::size_t values_ = 0;
    bool done_ = false;
};

template <class Iterator>
bool ParseWith(Iterator begin, Iterator end, Json::input_format_t format, Json& out, std::string& problem,
               const ParseLimits& limits) {
    if (begin == end) {
        problem = "empty text";
        return false;
    }
    // Exceptions from the library or from allocation end here as a false result with their text.
    try {
        Json value;
        TreeBuilder builder(value, limits);
        const bool parsed = Json::sax_parse(begin, end, &builder, format, true, true);
        if (!parsed || !builder.done()) {
            problem = builder.problem().empty() ? "not one whole value" : builder.problem();
            return false;
        }
        // Assigned only on success, so a failed parse leaves the caller's tree unchanged.
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        problem = detail::ExceptionText(e);
        return false;
    }
}

}  // namespace

bool ParseText(std::string_view text, Json& out, std::string& problem, const ParseLimits& limits) {
    return ParseWith(text.begin(), text.end(), Json::input_format_t::json, out, problem, limits);
}

bool ParseMessagePack(std::span<const std::uint8_t> bytes, Json& out, std::string& problem,
                      const ParseLimits& limits) {
    return ParseWith(bytes.begin(), bytes.end(), Json::input_format_t::msgpack, out, problem, limits);
}

}  // namespace json
