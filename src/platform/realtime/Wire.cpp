/*
 * Turns messages into packets and back. A packet is one byte for the message's place in its
 * variant, then the fields of that message in the order of its Tie(), coded by the Put and Take
 * overloads, which call each other for lists, records and nested values. Writer and Reader carry
 * the shared state: the position or size, the nesting depth and the first error, which sticks.
 * Encoding only notes a broken limit, so a sender asks Refusal first; decoding stops at the first
 * error and hands out no message.
 */
#include "platform/realtime/Wire.h"

#include <bit>
#include <cstring>
#include <utility>

namespace realtime::wire {

namespace {

// Writes a message, or only measures it; either way it notes the first limit of the reader it breaks, so
// the service never sends what a device would refuse.
class Writer {
public:
    // In measuring mode size grows exactly as in a real write, but out stays empty.
    explicit Writer(bool measureOnly = false) : measureOnly_(measureOnly) {}

    json::Bytes out;
    std::size_t size = 0;
    std::string error;
    std::size_t depth = 0;

    // Only the first reason is kept, since later ones may merely follow from it.
    void Over(std::string why) {
        if (error.empty()) error = std::move(why);
    }
    void U8(uint8_t v) {
        ++size;
        if (!measureOnly_) out.push_back(v);
    }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    // Zigzag coding puts the sign in the lowest bit, so small negative numbers stay short: 0, -1,
    // 1 and -3 become 0, 1, 2 and 5. Without it, -1 would take five bytes.
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        Varint((u << 1) ^ static_cast<uint32_t>(-static_cast<int32_t>(u >> 31)));
    }
    // The bit pattern goes out lowest byte first whatever the machine's byte order: 1.0 is 00 00
    // 80 3F.
    void F32(float f) {
        uint32_t u = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Raw(const uint8_t* p, std::size_t n) {
        Varint(n);
        size += n;
        if (!measureOnly_) out.insert(out.end(), p, p + n);
    }
    void Count(std::size_t n, const char* what) {
        if (n > kMaxListEntries) Over(std::string(what) + " of " + std::to_string(n) + " entries");
        Varint(n);
    }

private:
    bool measureOnly_;
};

// Walks the packet once, front to back. After the first failure U8 returns 0 without moving, so
// callers may go on reading fields and check ok() once at the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : b_(b) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool atEnd() const { return pos_ == b_.size(); }
    void Fail(std::string why) {
        // The position is added here, so the text tells where in the packet reading stopped.
        if (error_.empty()) error_ = std::move(why) + " at byte " + std::to_string(pos_);
    }

    uint8_t U8() {
        if (!ok()) return 0;
        if (pos_ >= b_.size()) {
            Fail("truncated");
            return 0;
        }
        return b_[pos_++];
    }
    uint64_t Varint() {
        uint64_t v = 0;
        // Ten bytes at most, enough for 64 bits; a continuation bit on the tenth is an error. A
        // failed U8 gives 0, which has no continuation bit and ends the loop.
        for (int shift = 0; shift < 64 && ok(); shift += 7) {
            uint8_t byte = U8();
            v |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return v;
        }
        Fail("overlong number");
        return 0;
    }
    int32_t I32() {
        uint64_t u = Varint();
        if (u > 0xffffffffu) {
            Fail("number out of range");
            return 0;
        }
        auto v = static_cast<uint32_t>(u);
        // Undoes the zigzag: for 5, the half is 2 and the odd bit gives a mask of all ones, so the
        // result is -3.
        return static_cast<int32_t>((v >> 1) ^ (~(v & 1) + 1));
    }
    float F32() {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(U8()) << (8 * i);
        return std::bit_cast<float>(u);
    }
    // A length within `limit` that the rest of the packet can hold (each entry takes a byte at least).
    std::size_t Length(std::size_t limit, const char* what) {
        uint64_t n = Varint();
        if (!ok()) return 0;
        if (n > limit) {
            Fail(std::string(what) + " too long (" + std::to_string(n) + ")");
            return 0;
        }
        // Checked by subtraction, as pos_ never passes the end, whereas adding a huge n to pos_
        // could wrap around.
        if (n > b_.size() - pos_) {
            Fail("truncated " + std::string(what));
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    // Does no bounds check of its own: n must come from a successful Length, with nothing read in
    // between.
    std::span<const uint8_t> Take(std::size_t n) {
        auto s = b_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

    std::size_t depth = 0;

private:
    std::span<const uint8_t> b_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Field coding, one overload per field type.
void Put(Writer& w, const Value& v);
// Declared ahead because values and lists are mutually recursive: a value may hold a list, whose
// entries are values again.
void Take(Reader& r, Value& v);

void Put(Writer& w, int32_t v) {
    w.I32(v);
}
void Put(Writer& w, uint8_t v) {
    w.U8(v);
}
void Put(Writer& w, bool v) {
    w.U8(v ? 1 : 0);
}
void Put(Writer& w, const std::string& s) {
    // The text is still written whole; the limit only leaves its mark in the writer's error.
    if (s.size() > kMaxTextBytes) w.Over("a text of " + std::to_string(s.size()) + " bytes");
    w.Raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
void Put(Writer& w, const json::Bytes& b) {
    if (b.size() > kMaxBytesArgument) w.Over("a byte array of " + std::to_string(b.size()) + " bytes");
    w.Raw(b.data(), b.size());
}
void Put(Writer& w, const engine::Vector3& v) {
    w.F32(v.x);
    w.F32(v.y);
    w.F32(v.z);
}
void Put(Writer& w, const engine::Quaternion& q) {
    w.F32(q.x);
    w.F32(q.y);
    w.F32(q.z);
    w.F32(q.w);
}
void Put(Writer& w, Target t) {
    w.U8(static_cast<uint8_t>(t));
}
void Put(Writer& w, Right t) {
    w.U8(static_cast<uint8_t>(t));
}
void Put(Writer& w, const Properties& p) {
    w.Count(p.size(), "a property map");
    for (const auto& [k, v] : p) {
        Put(w, k);
        Put(w, v);
    }
}
template <class T>
void Put(Writer& w, const std::vector<T>& list) {
    w.Count(list.size(), "a list");
    for (const T& e : list) Put(w, e);
}
// Any type with a Tie() is coded field by field. The comma fold runs left to right, so the order
// inside Tie() is the wire format, and changing it on one side breaks the other.
template <class T>
requires requires(const T& t) {
    t.Tie();
}
void Put(Writer& w, const T& record) {
    std::apply([&](const auto&... f) { (Put(w, f), ...); }, record.Tie());
}

void Take(Reader& r, int32_t& v) {
    v = r.I32();
}
void Take(Reader& r, uint8_t& v) {
    v = r.U8();
}
void Take(Reader& r, bool& v) {
    uint8_t b = r.U8();
    // Only 0 and 1 are flags; any other byte refuses the packet instead of passing for true.
    if (b > 1) r.Fail("bad flag");
    v = b == 1;
}
void Take(Reader& r, std::string& s) {
    std::size_t n = r.Length(kMaxTextBytes, "text");
    if (!r.ok()) return;
    auto bytes = r.Take(n);
    s.assign(reinterpret_cast<const char*>(bytes.data()), n);
}
void Take(Reader& r, json::Bytes& b) {
    std::size_t n = r.Length(kMaxBytesArgument, "byte array");
    if (!r.ok()) return;
    auto bytes = r.Take(n);
    b.assign(bytes.begin(), bytes.end());
}
void Take(Reader& r, engine::Vector3& v) {
    v.x = r.F32();
    v.y = r.F32();
    v.z = r.F32();
}
void Take(Reader& r, engine::Quaternion& q) {
    q.x = r.F32();
    q.y = r.F32();
    q.z = r.F32();
    q.w = r.F32();
}
void Take(Reader& r, Target& t) {
    uint8_t v = r.U8();
    // After a failure the cast may still store a number outside the enum, but it goes no further,
    // as the decoder drops the whole message.
    if (v >= kTargetCount) r.Fail("bad target");
    t = static_cast<Target>(v);
}
void Take(Reader& r, Right& t) {
    uint8_t v = r.U8();
    if (v >= kRightCount) r.Fail("bad right");
    t = static_cast<Right>(v);
}
void Take(Reader& r, Properties& p) {
    std::size_t n = r.Length(kMaxListEntries, "property map");
    for (std::size_t i = 0; i < n && r.ok(); ++i) {
        std::string k, v;
        Take(r, k);
        Take(r, v);
        // A map would silently drop the second entry of a repeated key, so a repeat is refused.
        if (r.ok() && !p.emplace(std::move(k), std::move(v)).second) r.Fail("repeated property");
    }
}
template <class T>
void Take(Reader& r, std::vector<T>& list) {
    std::size_t n = r.Length(kMaxListEntries, "list");
    // Length has already held n to kMaxListEntries and to the bytes left, so a forged count cannot
    // ask for a huge allocation.
    list.reserve(n);
    for (std::size_t i = 0; i < n && r.ok(); ++i) Take(r, list.emplace_back());
}
// The mirror of the record Put: Tie() yields references here, so each field is filled in place and
// in the same order.
template <class T>
requires requires(T& t) {
    t.Tie();
}
void Take(Reader& r, T& record) {
    std::apply([&](auto&... f) { (Take(r, f), ...); }, record.Tie());
}

void Put(Writer& w, const Value& v) {
    w.U8(static_cast<uint8_t>(v.kind()));
    switch (v.kind()) {
        case Value::Kind::None:
            break;
        case Value::Kind::Bool:
            Put(w, *v.Get<bool>());
            break;
        case Value::Kind::Int:
            Put(w, *v.Get<int32_t>());
            break;
        case Value::Kind::Float:
            // Floats have no Put overload of their own, so F32 is called directly.
            w.F32(*v.Get<float>());
            break;
        case Value::Kind::Text:
            Put(w, *v.Get<std::string>());
            break;
        case Value::Kind::Vector3:
            Put(w, *v.Get<engine::Vector3>());
            break;
        case Value::Kind::Quaternion:
            Put(w, *v.Get<engine::Quaternion>());
            break;
        case Value::Kind::Enum:
            Put(w, v.Get<Enum>()->value);
            break;
        case Value::Kind::Bytes:
            Put(w, *v.Get<json::Bytes>());
            break;
        case Value::Kind::List:
            // Counts only lists held by values, not a message's own list fields: with a limit of
            // 4, a fifth list inside the others is too deep. The count drops again afterwards, so
            // lists side by side do not add up.
            if (++w.depth > kMaxValueDepth) w.Over("lists nested too deep");
            Put(w, *v.Get<Value::List>());
            --w.depth;
            break;
    }
}

// Reads a plain T with its own overload; the matching Value constructor then sets the kind.
template <class T>
void TakeAs(Reader& r, Value& v) {
    T x{};
    Take(r, x);
    v = Value(std::move(x));
}

void Take(Reader& r, Value& v) {
    uint8_t kind = r.U8();
    if (!r.ok()) return;
    if (kind >= Value::kKindCount) {
        r.Fail("bad value kind");
        return;
    }
    switch (static_cast<Value::Kind>(kind)) {
        case Value::Kind::None:
            v = Value();
            break;
        case Value::Kind::Bool:
            TakeAs<bool>(r, v);
            break;
        case Value::Kind::Int:
            TakeAs<int32_t>(r, v);
            break;
        case Value::Kind::Float:
            v = Value(r.F32());
            break;
        case Value::Kind::Text:
            TakeAs<std::string>(r, v);
            break;
        case Value::Kind::Vector3:
            TakeAs<engine::Vector3>(r, v);
            break;
        case Value::Kind::Quaternion:
            TakeAs<engine::Quaternion>(r, v);
            break;
        case Value::Kind::Enum:
            // Any number is taken, since the enum type it belongs to is unknown here.
            v = Value(Enum{r.I32()});
            break;
        case Value::Kind::Bytes:
            TakeAs<json::Bytes>(r, v);
            break;
        case Value::Kind::List: {
            // Checked before the entries are read, which bounds the recursion a packet can cause.
            // The early return leaves depth raised, which no longer matters once the reader has
            // failed.
            if (++r.depth > kMaxValueDepth) {
                r.Fail("lists nested too deep");
                return;
            }
            Value::List l;
            Take(r, l);
            --r.depth;
            v = Value(std::move(l));
            break;
        }
    }
}

template <class Variant>
void PutVariant(Writer& w, const Variant& m) {
    // The kind byte is the alternative's index, so reordering a message variant renumbers its
    // messages on the wire. An empty message writes only 0, which decoding refuses.
    w.U8(static_cast<uint8_t>(m.index()));
    std::visit(
        [&](const auto& body) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(body)>, std::monostate>) Put(w, body);
        },
        m);
}

template <class Variant>
json::Bytes EncodeVariant(const Variant& m) {
    Writer w;
    PutVariant(w, m);
    return std::move(w.out);
}

template <class T>
std::size_t Measure(const T& value) {
    Writer w(true);
    Put(w, value);
    return w.size;
}

// Turns the kind read at run time into a type by trying the alternatives in turn: kind 3 passes I
// = 1 and 2 and reads its body at I = 3. It starts at 1 because 0 is the empty alternative.
template <class Variant, std::size_t I = 1>
void TakeAlternative(Reader& r, std::size_t index, std::optional<Variant>& out) {
    if constexpr (I < std::variant_size_v<Variant>) {
        if (index == I) {
            std::variant_alternative_t<I, Variant> body;
            Take(r, body);
            if (r.ok()) out.emplace(std::in_place_index<I>, std::move(body));
            return;
        }
        TakeAlternative<Variant, I + 1>(r, index, out);
    }
}

template <class Variant>
Decoded<Variant> DecodeVariant(std::span<const uint8_t> bytes) {
    Decoded<Variant> d;
    if (bytes.empty()) {
        d.error = "empty packet";
        return d;
    }
    // Refused before any parsing: 262144 bytes are still read, 262145 are not.
    if (bytes.size() > kMaxMessageBytes) {
        d.error = "packet of " + std::to_string(bytes.size()) + " bytes is over the limit";
        return d;
    }
    Reader r(bytes);
    uint8_t kind = r.U8();
    if (kind == 0 || kind >= std::variant_size_v<Variant>) {
        d.error = "unknown message kind " + std::to_string(kind);
        return d;
    }
    TakeAlternative<Variant>(r, kind, d.message);
    // Leftover bytes mean that the two sides disagree on the layout, even if every field could be
    // read.
    if (r.ok() && !r.atEnd()) r.Fail("bytes left over");
    if (!r.ok()) {
        // The message may already be stored when leftover bytes are found, so it is cleared to
        // keep message and error exclusive.
        d.message.reset();
        d.error = r.error();
    }
    return d;
}

}  // namespace

json::Bytes Encode(const DeviceMessage& m) {
    return EncodeVariant(m);
}
json::Bytes Encode(const ServiceMessage& m) {
    return EncodeVariant(m);
}

std::string Refusal(const ServiceMessage& m) {
    // Takes the same path as Encode without storing bytes, so the size found is the size the
    // packet would have.
    Writer w(true);
    PutVariant(w, m);
    if (w.error.empty() && w.size > kMaxMessageBytes)
        w.Over("a message of " + std::to_string(w.size) + " bytes, over the limit of " +
               std::to_string(kMaxMessageBytes));
    return w.error;
}

// Counts the entry alone, without the message's kind byte or the count in front of its list.
std::size_t EncodedSize(const RoomInfo& info) {
    return Measure(info);
}
std::size_t EncodedSize(const NetObject& object) {
    return Measure(object);
}

Decoded<DeviceMessage> DecodeDeviceMessage(std::span<const std::uint8_t> bytes) {
    return DecodeVariant<DeviceMessage>(bytes);
}
Decoded<ServiceMessage> DecodeServiceMessage(std::span<const std::uint8_t> bytes) {
    return DecodeVariant<ServiceMessage>(bytes);
}

}  // namespace realtime::wire
