/*
 * Carries typed requests to the backend through a Transport and brings their answers back in
 * order. Send puts a request in the outbox; the per-frame Pump passes it to the transport once its
 * latency is over, moves it to the inbox, matches returned answers by id and delivers them from
 * the front. SendTyped wraps this with parsing, so that a caller gets either a result or an error.
 * The session ticket set by a login is copied into later requests. Faults, set per request kind,
 * can fail, delay, reorder or lose answers on the way.
 */
#include "platform/backend/Client.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/backend/Errors.h"
#include "platform/engine/Culture.h"
#include "platform/engine/World.h"

namespace backend {

using nlohmann::json;

namespace {

// Slack for comparing clock sums, so that rounding does not put off by a frame a request due
// exactly now.
constexpr double kTimeEpsilon = 1e-9;

// The world's client and whether its frame hook is in place.
const char kClientSlot = 0;
// Only the addresses of these two constants are used, as keys into the world's local storage.
const char kHookSlot = 0;

// Thrown only inside this file, while an answer is read.
class BadAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A null field counts as missing. The reference points into the given object, which must outlive
// it.
const json& FieldOf(const json& object, const char* name) {
    if (!object.is_object()) throw BadAnswer(std::string("expected an object around \"") + name + "\"");
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) throw BadAnswer(std::string("\"") + name + "\" is missing");
    return *it;
}

// A missing or null field gives a null pointer, but a parent that is not an object still throws:
// only the field is optional.
const json* OptionalFieldOf(const json& object, const char* name) {
    if (!object.is_object()) throw BadAnswer(std::string("expected an object around \"") + name + "\"");
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string TextOf(const json& value, const char* name) {
    if (!value.is_string()) throw BadAnswer(std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

std::string Text(const json& object, const char* name) {
    return TextOf(FieldOf(object, name), name);
}

// A display name: "" stands for none.
std::optional<std::string> Name(const json& object, const char* name) {
    const json* value = OptionalFieldOf(object, name);
    if (!value) return std::nullopt;
    std::string text = TextOf(*value, name);
    if (text.empty()) return std::nullopt;
    return text;
}

// A number written with a fraction, even 5.0, is a float to the JSON library and is refused.
int IntOf(const json& value, const char* name) {
    if (!value.is_number_integer()) throw BadAnswer(std::string("\"") + name + "\" is not a whole number");
    const auto whole = value.get<std::int64_t>();
    // Tested in 64 bits before narrowing: 3000000000 is refused here, where a plain cast to int
    // would change it.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        throw BadAnswer(std::string("\"") + name + "\" is out of range");
    }
    return static_cast<int>(whole);
}

int Int(const json& object, const char* name) {
    return IntOf(FieldOf(object, name), name);
}

bool Flag(const json& object, const char* name) {
    const json& value = FieldOf(object, name);
    if (!value.is_boolean()) throw BadAnswer(std::string("\"") + name + "\" is not a flag");
    return value.get<bool>();
}

// The pattern has no place for fractions of a second or a zone offset, so a time that carries them
// is a bad answer.
engine::DateTime TimeOf(const json& value, const char* name) {
    const auto moment = engine::DateTime::ParseExact(TextOf(value, name), "yyyy-MM-dd'T'HH:mm:ss'Z'",
                                                     engine::Culture::Invariant());
    if (!moment) throw BadAnswer(std::string("\"") + name + "\" is not a time");
    return *moment;
}

engine::DateTime Time(const json& object, const char* name) {
    return TimeOf(FieldOf(object, name), name);
}

const json& ArrayOf(const json& object, const char* name) {
    const json& value = FieldOf(object, name);
    if (!value.is_array()) throw BadAnswer(std::string("\"") + name + "\" is not a list");
    return value;
}

// The texts are moved out of the answer, which is read once: title data is the largest answer there is.
std::optional<std::map<std::string, std::string>> OptionalTextMap(json& object, const char* name) {
    // Takes off only the const that OptionalFieldOf added; the object itself came in mutable. The
    // move below needs this.
    json* value = const_cast<json*>(OptionalFieldOf(object, name));
    if (!value) return std::nullopt;
    if (!value->is_object()) throw BadAnswer(std::string("\"") + name + "\" is not a map");
    std::map<std::string, std::string> map;
    for (auto& [key, text] : value->items()) {
        if (!text.is_string()) throw BadAnswer(std::string("\"") + name + "\" is not a text");
        // The JSON object gives its keys in sorted order, so the hint at the end makes each
        // insertion constant time. The move leaves an emptied text in the answer, which must not
        // be read again.
        map.emplace_hint(map.end(), key, std::move(text.get_ref<std::string&>()));
    }
    return map;
}

// A missing map gives no amounts, while one amount that is not an int makes the whole answer bad.
std::map<std::string, int> Amounts(const json& object, const char* name) {
    std::map<std::string, int> amounts;
    const json* value = OptionalFieldOf(object, name);
    if (!value) return amounts;
    if (!value->is_object()) throw BadAnswer(std::string("\"") + name + "\" is not a map");
    for (const auto& [code, amount] : value->items()) amounts.emplace(code, IntOf(amount, name));
    return amounts;
}

// The values are listed in the order of ItemInstance's fields, so a change to either order must be
// made in both.
Client::ItemInstance ItemOf(const json& item) {
    return {Text(item, "ItemId"),       Text(item, "ItemInstanceId"), Text(item, "CatalogVersion"),
            Time(item, "PurchaseDate"), Text(item, "UnitCurrency"),   Int(item, "UnitPrice")};
}

// One unreadable item throws and so fails the whole list; no partial inventory gets out.
std::vector<Client::ItemInstance> Items(const json& object, const char* name) {
    std::vector<Client::ItemInstance> items;
    for (const auto& item : ArrayOf(object, name)) items.push_back(ItemOf(item));
    return items;
}

std::vector<Client::LeaderboardEntry> Leaderboard(const json& result) {
    std::vector<Client::LeaderboardEntry> entries;
    for (const auto& entry : ArrayOf(result, "Leaderboard")) {
        // The display name is the one optional field of an entry: a player without a name still
        // gets a row.
        entries.push_back({Int(entry, "Position"), Text(entry, "PlayerId"), Name(entry, "DisplayName"),
                           Int(entry, "StatValue")});
    }
    return entries;
}

// Keys that are set are sent even when the list is empty; only unset keys leave the field out.
json WithKeys(json body, const char* field, const Client::Keys& keys) {
    if (keys) body[field] = *keys;
    return body;
}

// "" leaves the field out: the service takes its default (the caller, the default catalogue).
json WithText(json body, const char* field, const std::string& text) {
    if (!text.empty()) body[field] = text;
    return body;
}

Client::Error MakeError(const std::string& kind, std::string error, std::string message) {
    Client::Error e;
    e.request = kind;
    // The code is worked out before the next line moves the text away.
    e.code = CodeOf(error);
    e.error = std::move(error);
    e.errorMessage = std::move(message);
    return e;
}

// Reads an answer's result, a value or a text: none when it carried none.
bool ReadResult(Answer& answer, std::shared_ptr<json>& result, std::string& problem) {
    // Ends in one of three ways: false with a problem, true with a result, or true with the result
    // still unset. A caller must therefore test both the return value and the result.
    std::shared_ptr<json> read = answer.TakeResult();
    if (!read) {
        problem = "the answer is not JSON";
        return false;
    }
    // An answer without a result is not a problem: blank text was read as a JSON null.
    if (read->is_null()) return true;
    if (!read->is_object()) {
        problem = "the answer is not a JSON object";
        return false;
    }
    result = std::move(read);
    return true;
}

}  // namespace

// The client.

Client::Client(engine::World& world, Transport& transport, ClientSettings settings)
    : world_(world),
      transport_(transport),
      settings_(std::move(settings)),
      session_(std::make_shared<Session>()) {}

Client::~Client() = default;

// Replaces the world's client. The slot gives up its hold on the earlier one, so a reference
// returned by an earlier call must not be kept across this one.
Client& Client::Install(engine::World& world, Transport& transport, ClientSettings settings) {
    auto& slot = world.Local<std::shared_ptr<Client>>(&kClientSlot, nullptr);
    slot = std::make_shared<Client>(world, transport, std::move(settings));
    bool& hooked = world.Local<bool>(&kHookSlot, false);
    // Hooked once per world, however often a client is installed. The hook looks the slot up every
    // frame, so it pumps the current client; a second hook would pump it twice a frame.
    if (!hooked) {
        hooked = true;
        engine::World* w = &world;
        world.AddFrameHook(engine::FramePhase::Animators, [w] {
            if (const auto& client = w->Local<std::shared_ptr<Client>>(&kClientSlot, nullptr)) client->Pump();
        });
    }
    return *slot;
}

// Null until Install has run for this world.
Client* Client::Of(engine::World& world) {
    return world.Local<std::shared_ptr<Client>>(&kClientSlot, nullptr).get();
}

// Judged by the held ticket alone, without asking the service whether it still accepts it.
bool Client::IsClientLoggedIn() const {
    return !session_->ticket.empty();
}

const std::string& Client::sessionTicket() const {
    return session_->ticket;
}

const std::string& Client::playerId() const {
    return session_->playerId;
}

// The session is emptied in place and not replaced. Requests already queued keep the ticket they
// copied, and a login still on its way will fill this same session when it succeeds.
void Client::ForgetSession() {
    *session_ = Session{};
}

// A positive count runs down by one per request, 0 removes the fault, and a negative count never
// runs down, so it lasts until cleared. Setting a fault replaces the earlier one of that kind.
void Client::SetFault(const std::string& kind, Fault fault) {
    if (fault.times == 0) {
        faults_.erase(kind);
        return;
    }
    faults_[kind] = std::move(fault);
}

void Client::ClearFault(const std::string& kind) {
    faults_.erase(kind);
}

void Client::ClearFaults() {
    faults_.clear();
}

// A request under a Never fault counts only while it is in the outbox. Answers already posted to
// the world are no longer counted.
std::size_t Client::pendingCount() const {
    return outbox_.size() + inbox_.size() + held_.size();
}

// A fault set for the request's own kind goes before the one for any request, and then the general
// one is not used up.
std::optional<Client::Fault> Client::TakeFault(const std::string& kind) {
    auto it = faults_.find(kind);
    if (it == faults_.end()) it = faults_.find(std::string(kAnyRequest));
    if (it == faults_.end()) return std::nullopt;
    // Copied before the count goes down, because the last use erases the entry. With times at 2,
    // two requests get the fault and the third finds none.
    Fault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
}

// Nothing is sent yet. The ticket and the fault are fixed at this call, so a later logout or
// ClearFaults does not change a request already queued.
void Client::Send(const std::string& kind, json body, AnswerCallback onAnswer) {
    Pending pending;
    // Ids only grow, which keeps the inbox sorted for the binary search in Pump.
    pending.id = nextId_++;
    pending.request = Request{kind, session_->ticket, Body(std::move(body))};
    pending.fault = TakeFault(kind);
    pending.onAnswer = std::move(onAnswer);
    // Pump skips requests of the current frame, so even with zero latency no request is passed on
    // in the frame that made it.
    pending.sentFrame = world_.time().frameCount;
    // A negative latency counts as 0.
    pending.arrival = world_.time().realtimeSinceStartup + std::max(0.0f, settings_.latency);
    outbox_.push_back(std::move(pending));
}

void Client::Pump() {
    const double now = world_.time().realtimeSinceStartup;
    const std::int64_t frame = world_.time().frameCount;

    // Only the front is tested, so requests reach the transport in the order they were sent; one
    // that is not yet due holds back those behind it.
    while (!outbox_.empty() && outbox_.front().sentFrame < frame &&
           outbox_.front().arrival <= now + kTimeEpsilon) {
        Pending pending = std::move(outbox_.front());
        outbox_.pop_front();
        const std::optional<Fault>& fault = pending.fault;
        const bool lost = fault && fault->kind == Fault::Kind::Never;
        // A request without a fault goes to the service, and so does one whose fault lets it
        // through: the service then does the work even if the caller is later told of a failure.
        if (!fault || fault->reachesService) {
            Transport::Done done;
            if (!lost) {
                // Captures the arrivals table and the id, not the client or the entry, which is
                // about to move to the inbox. A second answer for the same id before the next pass
                // over the table replaces the first.
                done = [arrivals = arrivals_, id = pending.id](Answer answer) {
                    arrivals->insert_or_assign(id, std::move(answer));
                };
            } else {
                // The service gets the request, but its answer is dropped.
                done = [](Answer) {};
            }
            transport_.Send(world_, pending.request, settings_, std::move(done));
        } else if (!lost) {
            // The service is left out: an empty answer is made here, and Arrive shapes it by the
            // fault.
            Arrive(pending, Answer{}, now);
        }
        // A lost request must not enter the inbox: with no answer ever coming, it would block all
        // those behind it.
        if (lost) continue;
        // A transport may call done inside Send, before this line. That works because answers wait
        // in the table and are matched only after this loop.
        inbox_.push_back(std::move(pending));
    }

    // Answers that came back, to their requests (the inbox is in id order).
    for (auto& [id, answer] : *arrivals_) {
        // Finds the first entry whose id is not below the wanted one. An answer whose request has
        // left the inbox, or already has an answer, is ignored.
        const auto it =
            std::lower_bound(inbox_.begin(), inbox_.end(), id,
                             [](const Pending& p, std::uint64_t wanted) { return p.id < wanted; });
        if (it != inbox_.end() && it->id == id && !it->answered) Arrive(*it, std::move(answer), now);
    }
    // The answers were moved out or ignored above; keeping them would offer them again next frame.
    arrivals_->clear();

    // Callers get answers in sending order. If requests 2 and 3 are answered but 1 is not, nothing
    // leaves; once 1 has its answer, all three go in this one pass, provided none is delayed.
    while (!inbox_.empty() && inbox_.front().answered && inbox_.front().answerAt <= now + kTimeEpsilon) {
        Pending pending = std::move(inbox_.front());
        inbox_.pop_front();
        if (pending.fault && pending.fault->kind == Fault::Kind::OutOfOrder) {
            // Set aside to let a later request overtake it. If 1 is held for 5 seconds and 2
            // becomes ready after one second, 2 is delivered and 1 follows at once; with no later
            // request, 1 goes when the 5 seconds are over.
            pending.holdUntil = now + std::max(0.0f, pending.fault->seconds);
            pending.fault.reset();
            held_.push_back(std::move(pending));
            continue;
        }
        Deliver(pending);
        // After one ordinary delivery the held answers have been overtaken, so they go now, in the
        // order they were held.
        for (auto& held : held_) Deliver(held);
        held_.clear();
    }

    // Releases held answers that nothing overtook in time. Without this, an OutOfOrder fault on
    // the last request would hold its answer for good.
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->holdUntil <= now + kTimeEpsilon) {
            Deliver(*it);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

// Records the answer and lets the fault change it. The entry is only marked here; Pump decides
// when it leaves the inbox.
void Client::Arrive(Pending& pending, Answer answer, double now) {
    pending.answered = true;
    pending.answer = std::move(answer);
    pending.answerAt = now;
    if (!pending.fault) return;
    switch (pending.fault->kind) {
        case Fault::Kind::Fail:
            // Overwrites even a real answer, so the service may have done what the caller sees as
            // failed.
            pending.answer = Answer::Failure(pending.fault->error, pending.fault->errorMessage);
            break;
        case Fault::Kind::NoResult:
            // Empty text is read as an answer without a result, so a typed caller gets onResult
            // with no value, not an error.
            pending.answer = Answer::Success("");
            break;
        case Fault::Kind::Late:
            // An answer arriving at 10 with a 3 second fault leaves at 13 at the earliest. It
            // stays in the inbox until then and delays the requests behind it as well.
            pending.answerAt = now + std::max(0.0f, pending.fault->seconds);
            break;
        // Pump deals with both: OutOfOrder when the answer leaves the inbox, Never before the
        // request could enter it.
        case Fault::Kind::OutOfOrder:
        case Fault::Kind::Never:
            break;
    }
}

// The posted call owns the callback and the answer and refers to neither the entry nor the client,
// so the caller may erase the entry straight away. It is mutable because reading the answer moves
// its result out.
void Client::Deliver(Pending& pending) {
    world_.Post([onAnswer = std::move(pending.onAnswer), answer = std::move(pending.answer)]() mutable {
        if (onAnswer) onAnswer(answer);
    });
}

// Sends a request and turns its answer into one call: onError for a failed or unreadable answer,
// else onResult, whose value is unset when the answer carried no result. The parse function may
// throw to reject an answer. The lambda keeps nothing of the client, so it does not depend on the
// client still being there.
template <class T, class Parse>
void Client::SendTyped(const std::string& kind, json body, Parse parse, ResultCallback<T> onResult,
                       ErrorCallback onError) {
    Send(kind, std::move(body),
         [kind, parse = std::move(parse), onResult = std::move(onResult),
          onError = std::move(onError)](Answer& answer) {
             if (!answer.ok) {
                 if (onError) onError(MakeError(kind, answer.error, answer.errorMessage));
                 return;
             }
             std::shared_ptr<json> result;
             std::optional<T> value;
             std::string problem;
             // With no result the parse is skipped and the problem stays empty, which leads to
             // onResult with an unset value.
             if (ReadResult(answer, result, problem) && result) {
                 try {
                     // Exceptions from the parse, BadAnswer among them, stop here and become an
                     // error for the caller.
                     value = parse(*result);
                 } catch (const std::exception& e) {
                     problem = e.what();
                 }
             }
             if (!problem.empty()) {
                 // The kind leads the message, as in: GetTime: "Time" is missing.
                 if (onError) onError(MakeError(kind, std::string(kInvalidAnswer), kind + ": " + problem));
                 return;
             }
             // Called outside the try block, so an exception thrown by the caller's own code is
             // not reported as a bad answer.
             if (onResult) onResult(std::move(value));
         });
}

// For requests whose result does not matter: an object or no result at all counts as done. Text
// that is not JSON, or JSON of another type, still ends in onError.
void Client::SendDone(const std::string& kind, json body, DoneCallback onDone, ErrorCallback onError) {
    SendTyped<bool>(
        kind, std::move(body), [](const json&) { return true; },
        [onDone = std::move(onDone)](const std::optional<bool>&) {
            if (onDone) onDone();
        },
        std::move(onError));
}

void Client::Login(const std::string& kind, json body, ResultCallback<LoginResult> onResult,
                   ErrorCallback onError) {
    // Held weakly, so that an answer coming after the client is gone has no session to write to
    // and yet still reaches the caller.
    std::weak_ptr<Session> session = session_;
    SendTyped<LoginResult>(
        kind, std::move(body),
        [](const json& result) {
            return LoginResult{Text(result, "SessionTicket"), Text(result, "PlayerId"),
                               Flag(result, "NewlyCreated")};
        },
        [session, onResult = std::move(onResult)](std::optional<LoginResult> result) {
            // Stored before onResult runs, so that the callback can send requests with the new
            // ticket. An answer without a result leaves the earlier session as it was.
            if (auto kept = session.lock(); kept && result)
                *kept = Session{result->sessionTicket, result->playerId};
            if (onResult) onResult(std::move(result));
        },
        std::move(onError));
}

// Requests.

void Client::LoginWithCustomID(const std::string& customId, bool createAccount,
                               ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    // A braced list made up only of pairs that begin with a text becomes a JSON object, not an
    // array; the bodies below rely on this too.
    Login("LoginWithCustomID",
          {{"CustomId", customId}, {"CreateAccount", createAccount}, {"TitleId", settings_.titleId}},
          std::move(onResult), std::move(onError));
}

void Client::LoginWithFacebook(const std::string& accessToken, bool createAccount,
                               ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Login("LoginWithFacebook",
          {{"AccessToken", accessToken}, {"CreateAccount", createAccount}, {"TitleId", settings_.titleId}},
          std::move(onResult), std::move(onError));
}

void Client::LinkFacebookAccount(const std::string& accessToken, bool forceLink, DoneCallback onDone,
                                 ErrorCallback onError) {
    SendDone("LinkFacebookAccount", {{"AccessToken", accessToken}, {"ForceLink", forceLink}},
             std::move(onDone), std::move(onError));
}

void Client::GetAccountInfo(ResultCallback<UserAccountInfo> onResult, ErrorCallback onError) {
    SendTyped<UserAccountInfo>(
        "GetAccountInfo", json::object(),
        [](const json& result) {
            const json& info = FieldOf(result, "AccountInfo");
            UserAccountInfo account;
            account.playerId = Text(info, "PlayerId");
            account.created = Time(info, "Created");
            account.displayName = Name(info, "DisplayName");
            // Each linked identity is optional, but one that is present must carry its id, or the
            // whole answer is bad.
            if (const json* custom = OptionalFieldOf(info, "CustomIdInfo")) {
                account.customId = Text(*custom, "CustomId");
            }
            if (const json* social = OptionalFieldOf(info, "FacebookInfo")) {
                account.facebookId = Text(*social, "FacebookId");
            }
            return account;
        },
        std::move(onResult), std::move(onError));
}

void Client::GetPlayerProfile(const std::string& playerId, ResultCallback<PlayerProfileModel> onResult,
                              ErrorCallback onError) {
    SendTyped<PlayerProfileModel>(
        "GetPlayerProfile", WithText(json::object(), "PlayerId", playerId),
        [](const json& result) {
            const json& profile = FieldOf(result, "PlayerProfile");
            return PlayerProfileModel{Text(profile, "PlayerId"), Name(profile, "DisplayName"),
                                      Time(profile, "Created"), Time(profile, "LastLogin")};
        },
        std::move(onResult), std::move(onError));
}

void Client::UpdateUserTitleDisplayName(const std::string& displayName, DoneCallback onDone,
                                        ErrorCallback onError) {
    SendDone("UpdateUserTitleDisplayName", {{"DisplayName", displayName}}, std::move(onDone),
             std::move(onError));
}

void Client::GetTitleData(const Keys& keys, ResultCallback<TitleDataResult> onResult, ErrorCallback onError) {
    // The parse takes the result as mutable because OptionalTextMap moves the texts out of it. An
    // answer without Data gives an unset map, which differs from an empty one.
    SendTyped<TitleDataResult>(
        "GetTitleData", WithKeys(json::object(), "Keys", keys),
        [](json& result) { return TitleDataResult{OptionalTextMap(result, "Data")}; }, std::move(onResult),
        std::move(onError));
}

void Client::GetUserData(const std::string& playerId, const Keys& keys,
                         ResultCallback<UserDataResult> onResult, ErrorCallback onError) {
    SendTyped<UserDataResult>(
        "GetUserData", WithText(WithKeys(json::object(), "Keys", keys), "PlayerId", playerId),
        [](const json& result) {
            UserDataResult data;
            const json* map = OptionalFieldOf(result, "Data");
            // Unset data means the answer had no Data; the emplace below makes an empty Data a set
            // but empty map.
            if (!map) return data;
            if (!map->is_object()) throw BadAnswer("\"Data\" is not a map");
            data.data.emplace();
            for (const auto& [key, record] : map->items()) {
                data.data->emplace_hint(data.data->end(), key,
                                        UserDataRecord{Text(record, "Value"), Time(record, "LastUpdated")});
            }
            return data;
        },
        std::move(onResult), std::move(onError));
}

void Client::UpdateUserData(std::map<std::string, std::string> data,
                            const std::vector<std::string>& keysToRemove, DoneCallback onDone,
                            ErrorCallback onError) {
    // Made an object from the start: a default JSON value is null, and an empty update would then
    // send null in place of {}.
    json texts = json::object();
    // The map came in by value, so its texts can be moved into the body without a copy.
    for (auto& [key, text] : data) texts[key] = std::move(text);
    json body = {{"Data", std::move(texts)}};
    if (!keysToRemove.empty()) body["KeysToRemove"] = keysToRemove;
    SendDone("UpdateUserData", std::move(body), std::move(onDone), std::move(onError));
}

// Publisher data comes as plain texts, without the LastUpdated that GetUserData reads, so the
// title data's reader serves here.
void Client::GetUserPublisherData(const std::string& playerId, const Keys& keys,
                                  ResultCallback<PublisherDataResult> onResult, ErrorCallback onError) {
    SendTyped<PublisherDataResult>(
        "GetUserPublisherData", WithText(WithKeys(json::object(), "Keys", keys), "PlayerId", playerId),
        [](json& result) { return PublisherDataResult{OptionalTextMap(result, "Data")}; },
        std::move(onResult), std::move(onError));
}

void Client::UpdateUserPublisherData(const std::map<std::string, std::string>& data, DoneCallback onDone,
                                     ErrorCallback onError) {
    SendDone("UpdateUserPublisherData", {{"Data", data}}, std::move(onDone), std::move(onError));
}

namespace {
// Reads the answers of both adding and subtracting; all four fields are required.
Client::ModifyCurrencyResult CurrencyChange(const json& result) {
    return {Text(result, "PlayerId"), Text(result, "VirtualCurrency"), Int(result, "BalanceChange"),
            Int(result, "Balance")};
}

// Shared by a purchase with currency and by a validated store receipt, which both answer with a
// list of items.
Client::PurchaseResult Purchase(const json& result) {
    return {Items(result, "Items")};
}

}  // namespace

void Client::AddUserVirtualCurrency(const std::string& currency, int amount,
                                    ResultCallback<ModifyCurrencyResult> onResult, ErrorCallback onError) {
    SendTyped<ModifyCurrencyResult>("AddUserVirtualCurrency",
                                    {{"VirtualCurrency", currency}, {"Amount", amount}}, CurrencyChange,
                                    std::move(onResult), std::move(onError));
}

void Client::SubtractUserVirtualCurrency(const std::string& currency, int amount,
                                         ResultCallback<ModifyCurrencyResult> onResult,
                                         ErrorCallback onError) {
    // The amount goes out as given, not negated: the request's name tells the direction.
    SendTyped<ModifyCurrencyResult>("SubtractUserVirtualCurrency",
                                    {{"VirtualCurrency", currency}, {"Amount", amount}}, CurrencyChange,
                                    std::move(onResult), std::move(onError));
}

void Client::GetUserInventory(ResultCallback<InventoryResult> onResult, ErrorCallback onError) {
    SendTyped<InventoryResult>(
        "GetUserInventory", json::object(),
        [](const json& result) {
            // The item list is required, but missing currencies are read as no balances.
            return InventoryResult{Items(result, "Inventory"), Amounts(result, "VirtualCurrency")};
        },
        std::move(onResult), std::move(onError));
}

void Client::GetCatalogItems(const std::string& catalogVersion,
                             ResultCallback<std::vector<CatalogItem>> onResult, ErrorCallback onError) {
    SendTyped<std::vector<CatalogItem>>(
        "GetCatalogItems", WithText(json::object(), "CatalogVersion", catalogVersion),
        [](const json& result) {
            std::vector<CatalogItem> items;
            for (const auto& entry : ArrayOf(result, "Catalog")) {
                CatalogItem item;
                item.itemId = Text(entry, "ItemId");
                item.catalog = Text(entry, "CatalogVersion");
                // A missing name becomes an empty text here, since CatalogItem has no unset name.
                item.displayName = OptionalFieldOf(entry, "DisplayName") ? Text(entry, "DisplayName") : "";
                // Prices are stored in 64 bits but read through Amounts, so one beyond the range
                // of int makes the answer bad.
                for (const auto& [code, price] : Amounts(entry, "VirtualCurrencyPrices"))
                    item.prices[code] = price;
                for (const auto& [code, amount] : Amounts(entry, "Grants")) item.grants[code] = amount;
                items.push_back(std::move(item));
            }
            return items;
        },
        std::move(onResult), std::move(onError));
}

void Client::PurchaseItem(const std::string& catalogVersion, const std::string& itemId,
                          const std::string& currency, int price, ResultCallback<PurchaseResult> onResult,
                          ErrorCallback onError) {
    SendTyped<PurchaseResult>("PurchaseItem",
                              WithText({{"ItemId", itemId}, {"VirtualCurrency", currency}, {"Price", price}},
                                       "CatalogVersion", catalogVersion),
                              Purchase, std::move(onResult), std::move(onError));
}

void Client::ValidateStoreReceipt(const std::string& catalogVersion, const std::string& itemId,
                                  const std::string& receipt, ResultCallback<PurchaseResult> onResult,
                                  ErrorCallback onError) {
    SendTyped<PurchaseResult>(
        "ValidateStoreReceipt",
        WithText({{"ItemId", itemId}, {"Receipt", receipt}}, "CatalogVersion", catalogVersion), Purchase,
        std::move(onResult), std::move(onError));
}

void Client::UpdatePlayerStatistics(const std::vector<Statistic>& statistics, DoneCallback onDone,
                                    ErrorCallback onError) {
    // An array from the start, so that an empty list is sent as [] and not as null.
    json updates = json::array();
    for (const auto& statistic : statistics) {
        updates.push_back({{"StatisticName", statistic.statisticName}, {"Value", statistic.value}});
    }
    SendDone("UpdatePlayerStatistics", {{"Statistics", updates}}, std::move(onDone), std::move(onError));
}

void Client::GetPlayerStatistics(const Keys& statisticNames, ResultCallback<std::vector<Statistic>> onResult,
                                 ErrorCallback onError) {
    // Unset names leave the field out, while a set list is sent as it is.
    SendTyped<std::vector<Statistic>>(
        "GetPlayerStatistics", WithKeys(json::object(), "StatisticNames", statisticNames),
        [](const json& result) {
            std::vector<Statistic> statistics;
            for (const auto& entry : ArrayOf(result, "Statistics")) {
                statistics.push_back({Text(entry, "StatisticName"), Int(entry, "Value")});
            }
            return statistics;
        },
        std::move(onResult), std::move(onError));
}

// Position and count are passed on unchecked. The rows keep the order of the answer; nothing is
// sorted here.
void Client::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                            ResultCallback<std::vector<LeaderboardEntry>> onResult, ErrorCallback onError) {
    SendTyped<std::vector<LeaderboardEntry>>("GetLeaderboard",
                                             {{"StatisticName", statisticName},
                                              {"StartPosition", startPosition},
                                              {"MaxResultsCount", maxResultsCount}},
                                             Leaderboard, std::move(onResult), std::move(onError));
}

void Client::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                        ResultCallback<std::vector<LeaderboardEntry>> onResult,
                                        ErrorCallback onError) {
    // Sends no start position and no player id; the rows are read as in GetLeaderboard.
    SendTyped<std::vector<LeaderboardEntry>>(
        "GetLeaderboardAroundPlayer",
        {{"StatisticName", statisticName}, {"MaxResultsCount", maxResultsCount}}, Leaderboard,
        std::move(onResult), std::move(onError));
}

void Client::GetTime(ResultCallback<engine::DateTime> onResult, ErrorCallback onError) {
    SendTyped<engine::DateTime>(
        "GetTime", json::object(), [](const json& result) { return Time(result, "Time"); },
        std::move(onResult), std::move(onError));
}

}  // namespace backend
