#include "platform/json/Bytes.h"

#include <exception>
#include <utility>

namespace json {

namespace detail {

namespace {

// Builds the value of a MessagePack stream and stops it at the first thing beyond the limits. Stopping in
// start_array and start_object also keeps a deeply nested stream from recursing far.
class LimitedBuilder {
public:
    explicit LimitedBuilder(Json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return value.size() <= kMaxRecordText && Add(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t size) { return Fits(size) && Open(Json::object()); }
    bool key(Json::string_t& key) {
        if (key.size() > kMaxRecordText || stack_.back()->contains(key)) return false;
        key_ = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t size) { return Fits(size) && Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool done() const { return done_ && stack_.empty(); }

private:
    static bool Fits(std::size_t size) {
        return size == static_cast<std::size_t>(-1) || size <= kMaxRecordValues;
    }

    Json* Place(Json value) {
        if (++values_ > kMaxRecordValues) return nullptr;
        if (stack_.empty()) {
            if (done_) return nullptr;
            root_ = std::move(value);
            done_ = true;
            return &root_;
        }
        Json* top = stack_.back();
        if (top->is_array()) {
            top->push_back(std::move(value));
            return &top->back();
        }
        Json& slot = (*top)[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Add(Json value) { return Place(std::move(value)) != nullptr; }
    bool Open(Json container) {
        if (stack_.size() >= kMaxRecordDepth) return false;
        Json* placed = Place(std::move(container));
        if (!placed) return false;
        stack_.push_back(placed);
        return true;
    }
    bool Close() {
        if (stack_.empty()) return false;
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> stack_;
    std::string key_;
    std::size_t values_ = 0;
    bool done_ = false;
};

}  // namespace

Bytes WriteRecordBytes(std::string_view name, const Json& fields) {
    return Json::to_msgpack(Json::array({std::string(name), fields}));
}

bool ReadRecordBytes(std::span<const std::uint8_t> bytes, std::string& name, Json& fields) {
    if (bytes.empty() || bytes.size() > kMaxRecordBytes) return false;
    try {
        Json value;
        LimitedBuilder builder(value);
        if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::json::input_format_t::msgpack,
                             true)) {
            return false;
        }
        if (!builder.done() || !value.is_array() || value.size() != 2 || !value[0].is_string() ||
            !value[1].is_object()) {
            return false;
        }
        name = value[0].get<std::string>();
        fields = std::move(value[1]);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// A whole MessagePack value within the limits.
bool ReadLimited(std::span<const std::uint8_t> bytes, Json& value) {
    if (bytes.empty() || bytes.size() > kMaxRecordBytes) return false;
    try {
        LimitedBuilder builder(value);
        return Json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::json::input_format_t::msgpack,
                               true) &&
               builder.done();
    } catch (const std::exception&) {
        return false;
    }
}

bool IsRecordForm(const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_object();
}

}  // namespace

}  // namespace detail

// A list is an array of one element, the array of its items (a record is an array of two), so neither form
// reads as the other.
Bytes ToBytesList(std::span<const Bytes> items) {
    detail::Json list = detail::Json::array();
    for (const Bytes& item : items) {
        std::string name;
        detail::Json fields;
        if (item.empty() || !detail::ReadRecordBytes(item, name, fields)) {
            list.push_back(nullptr);
            continue;
        }
        list.push_back(detail::Json::array({std::move(name), std::move(fields)}));
    }
    return detail::Json::to_msgpack(detail::Json::array({std::move(list)}));
}

std::optional<std::vector<Bytes>> FromBytesList(std::span<const std::uint8_t> bytes) {
    detail::Json value;
    if (!detail::ReadLimited(bytes, value) || !value.is_array() || value.size() != 1 || !value[0].is_array())
        return std::nullopt;
    std::vector<Bytes> items;
    for (const detail::Json& item : value[0]) {
        if (item.is_null()) {
            items.emplace_back();
            continue;
        }
        if (!detail::IsRecordForm(item)) return std::nullopt;
        items.push_back(detail::Json::to_msgpack(item));
    }
    return items;
}

std::optional<std::string> RecordNameOfBytes(std::span<const std::uint8_t> bytes) {
    std::string name;
    detail::Json fields;
    if (!detail::ReadRecordBytes(bytes, name, fields)) return std::nullopt;
    return name;
}

}  // namespace json
