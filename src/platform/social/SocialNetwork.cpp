/*
 * Plays the part of a social network for one world, answering logins, shares, app requests and
 * graph queries from the settings by way of scheduled calls. Init has to succeed first; until then
 * these requests are refused through their own callbacks. A dialog request passes through
 * OpenDialog to the outcome set for it, and a cancelled or failed one leaves the token and the
 * recorded posts as they were. The token links the rest: a login sets it, a logout clears it,
 * graph queries require it, and the session file brings it back after a later initialisation.
 */
#include "platform/social/SocialNetwork.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/engine/World.h"
#include "platform/social/SocialToken.h"

namespace social {

namespace {

constexpr const char* kNotInitialized = "The social-network SDK is not initialised";
constexpr const char* kNoToken =
    "An active access token must be used to query information about the current user.";

// Strips slashes at both ends, so "/me/" becomes "me" and a text of slashes alone becomes empty;
// slashes in the middle stay.
std::string TrimSlashes(std::string_view s) {
    while (!s.empty() && s.front() == '/') s.remove_prefix(1);
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return std::string(s);
}

// Works for any result type with `error` and `rawResult` members, so that logins, shares, requests
// and graph queries all report a refusal in the same form.
template <class Result>
Result Refused(const std::string& error) {
    Result r;
    r.error = error;
    r.rawResult = nlohmann::json{{"error", error}}.dump();
    return r;
}

template <class Result>
Result Cancelled() {
    Result r;
    r.cancelled = true;
    r.rawResult = nlohmann::json{{"cancelled", true}}.dump();
    return r;
}

// What a dialog answers when its settings cancel or fail it; none when it goes through.
template <class Result>
std::optional<Result> Declined(const SocialSettings::Answer& answer) {
    if (answer.outcome == SocialSettings::Outcome::Cancel) return Cancelled<Result>();
    if (answer.outcome == SocialSettings::Outcome::Fail) return Refused<Result>(answer.error);
    return std::nullopt;
}

}  // namespace

SocialNetwork::SocialNetwork(engine::World& world) : world_(world), later_(world) {}

void SocialNetwork::Schedule(float delaySeconds, std::function<void()> run) {
    later_.Schedule(delaySeconds, std::move(run));
}

// A call during a running initialisation only queues its callback, and a call after a successful
// one schedules its callback at once. After a failed one neither flag is set, so the next call
// tries again.
void SocialNetwork::Init(InitCallback onInit, HideGameCallback onHideGame) {
    // An empty handler does not replace an earlier one, so a later Init may leave it out.
    if (onHideGame) onHideGame_ = std::move(onHideGame);
    if (initialized_) {
        Schedule(0, [onInit = std::move(onInit)] {
            if (onInit) onInit();
        });
        return;
    }
    initCallbacks_.push_back(std::move(onInit));
    if (initializing_) return;
    initializing_ = true;
    Schedule(settings_.initDelaySeconds, [this] {
        initializing_ = false;
        initialized_ = settings_.initSucceeds;
        // The session comes back before the callbacks run, so they already see the right login
        // state.
        if (initialized_) LoadSession();
        // The list is moved out first because a callback may call Init again; after a failed start
        // that appends to `initCallbacks_`, which would upset a loop over the member itself.
        auto callbacks = std::move(initCallbacks_);
        initCallbacks_.clear();
        for (auto& cb : callbacks)
            if (cb) cb();
    });
}

void SocialNetwork::ActivateApp() {
    if (!initialized_) {
        world_.console().Warning("Social: the app-activation event needs an initialised SDK");
        return;
    }
    ++activations_;
}

void SocialNetwork::OpenDialog(std::function<void()> answer) {
    // Read once and captured, so that a settings change while the dialog is open cannot leave the
    // game covered after it closes.
    bool covers = settings_.dialogsCoverGame;
    if (covers) Schedule(0, [this] { Cover(true); });
    Schedule(settings_.dialogSeconds, [this, covers, answer = std::move(answer)] {
        // The game is uncovered before the answer, so the request's callback runs with the game
        // already shown.
        if (covers) Cover(false);
        answer();
    });
}

void SocialNetwork::Cover(bool covered) {
    covered_ = covered;
    // The handler's argument says whether the game is shown, the opposite of `covered`.
    if (onHideGame_) onHideGame_(!covered);
}

void SocialNetwork::SimulateCover(bool covered) {
    Schedule(0, [this, covered] { Cover(covered); });
}

std::string SocialNetwork::TokenFor(const std::string& userId) const {
    return SocialToken::Issue(settings_.appId, userId, settings_.tokenSecret);
}

std::string SocialNetwork::NewId() {
    // The counter is raised before use, so the first id is "1000001". Shares, app requests and
    // graph posts draw from the same sequence.
    return std::to_string(1000000 + ++nextId_);
}

// Builds a successful share's answer. With the default user the first post id is
// "100000000000001_1000001"; `idKey` names its entry in the dictionary, which differs between feed
// and link shares.
ShareResult SocialNetwork::Posted(bool withPostId, const char* idKey) {
    ShareResult r;
    if (withPostId) {
        r.postId = settings_.userId + "_" + NewId();
        r.resultDictionary[idKey] = r.postId;
    } else {
        r.resultDictionary["didComplete"] = true;
    }
    r.rawResult = r.resultDictionary.dump();
    return r;
}

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(const LoginResult&)> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback) callback = [](const LoginResult&) {};
    if (!initialized_) {
        Schedule(0, [callback] { callback(Refused<LoginResult>(kNotInitialized)); });
        return;
    }
    // The outcome is copied when the dialog opens, so changing `settings_.login` meanwhile affects
    // the next login; the user id is read when the dialog closes.
    OpenDialog([this, answer = settings_.login, permissions = std::move(permissions), callback] {
        if (auto declined = Declined<LoginResult>(answer)) return callback(*declined);
        token_ = AccessToken{TokenFor(settings_.userId), settings_.userId, permissions, settings_.appId};
        // Saving comes before the callback: if the callback logs out, the file is removed and not
        // written again behind it.
        SaveSession();
        LoginResult r;
        r.accessToken = token_;
        nlohmann::json raw{{"access_token", token_->tokenString}, {"user_id", token_->userId}};
        raw["granted_permissions"] = permissions;
        r.rawResult = raw.dump();
        callback(r);
    });
}

void SocialNetwork::LogOut() {
    token_.reset();
    std::error_code ec;
    // The error code overload keeps a file system failure from throwing; a file that does not
    // exist is no error.
    std::filesystem::remove(SessionFile(), ec);
}

void SocialNetwork::FeedShare(FeedContent content, std::function<void(const ShareResult&)> callback) {
    if (!callback) callback = [](const ShareResult&) {};
    if (!initialized_) {
        Schedule(0, [callback] { callback(Refused<ShareResult>(kNotInitialized)); });
        return;
    }
    OpenDialog([this, answer = settings_.feedShare, withId = settings_.sharesCarryPostId,
                content = std::move(content), callback] {
        if (auto declined = Declined<ShareResult>(answer)) return callback(*declined);
        // Recorded after the decline check and before the callback, so the callback already finds
        // its own post in the list.
        feedPosts_.push_back(content);
        callback(Posted(withId, "id"));
    });
}

void SocialNetwork::ShareLink(LinkContent content, std::function<void(const ShareResult&)> callback) {
    if (!callback) callback = [](const ShareResult&) {};
    if (!initialized_) {
        Schedule(0, [callback] { callback(Refused<ShareResult>(kNotInitialized)); });
        return;
    }
    OpenDialog([this, answer = settings_.shareLink, withId = settings_.sharesCarryPostId,
                content = std::move(content), callback] {
        if (auto declined = Declined<ShareResult>(answer)) return callback(*declined);
        linkPosts_.push_back(content);
        callback(Posted(withId, "postId"));
    });
}

void SocialNetwork::AppRequest(AppRequestContent content,
                               std::function<void(const AppRequestResult&)> callback) {
    if (!callback) callback = [](const AppRequestResult&) {};
    if (!initialized_) {
        Schedule(0, [callback] { callback(Refused<AppRequestResult>(kNotInitialized)); });
        return;
    }
    OpenDialog([this, answer = settings_.appRequest, content = std::move(content), callback] {
        if (auto declined = Declined<AppRequestResult>(answer)) return callback(*declined);
        AppRequestResult r;
        // Named recipients replace the settings' friends altogether, and the exclusions apply to
        // either list.
        for (const auto& id : content.to.empty() ? settings_.appRequestFriends : content.to) {
            if (std::find(content.excludeIds.begin(), content.excludeIds.end(), id) !=
                content.excludeIds.end())
                continue;
            // The limit counts accepted recipients, not candidates: with recipients A, B, C, A
            // excluded and a limit of 1, the request goes to B. A limit of 0 picks nobody.
            if (content.maxRecipients && static_cast<int>(r.to.size()) >= *content.maxRecipients) break;
            r.to.push_back(id);
        }
        r.requestId = NewId();
        r.resultDictionary = nlohmann::json{{"request", r.requestId}, {"to", r.to}};
        r.rawResult = r.resultDictionary.dump();
        appRequests_.push_back(content);
        callback(r);
    });
}

void SocialNetwork::API(std::string query, HttpMethod method,
                        std::function<void(const GraphResult&)> callback, GraphForm form) {
    if (!callback) callback = [](const GraphResult&) {};
    // Recorded ahead of the login check, so refused queries are listed too. `query` is copied here
    // because the scheduled call below still needs it.
    graphCalls_.push_back(GraphCall{query, method, std::move(form)});
    if (!initialized_ || !token_) {
        // The reason is chosen now, so a login before the callback runs does not change the error
        // it gets.
        Schedule(0, [callback, error = std::string(initialized_ ? kNoToken : kNotInitialized)] {
            callback(Refused<GraphResult>(error));
        });
        return;
    }
    Schedule(settings_.graphSeconds,
             [this, query = std::move(query), method, callback] { callback(AnswerGraph(query, method)); });
}

// Picks an answer in order: a declined write, a listed answer, then the default for the method. A
// read has no default except for "me".
GraphResult SocialNetwork::AnswerGraph(const std::string& query, HttpMethod method) {
    if (method != HttpMethod::GET) {
        if (auto declined = Declined<GraphResult>(settings_.graphWrite)) return *declined;
    }
    std::string full = TrimSlashes(query);
    // Without a "?" `find` gives npos and `substr` keeps the whole text. "/me/?fields=id" gives
    // the full text "me/?fields=id" and, after the second trim, the path "me".
    std::string path = TrimSlashes(full.substr(0, full.find('?')));
    const std::string* text = nullptr;
    // The full text is tried against all the keys before the path, so an entry for "me?fields=id"
    // wins over one for "me".
    for (const std::string& wanted : {full, path}) {
        for (const auto& [key, value] : settings_.graph)
            if (TrimSlashes(key) == wanted) {
                text = &value;
                break;
            }
        if (text) break;
    }

    GraphResult r;
    if (text) {
        // With exceptions turned off a bad text gives a discarded value, which becomes a refusal
        // just like valid JSON that is not an object.
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return Refused<GraphResult>("Malformed graph answer for " + path);
        r.resultDictionary = std::move(j);
    } else if (method == HttpMethod::POST) {
        r.resultDictionary = {{"id", NewId()}};
    } else if (method == HttpMethod::DELETE) {
        r.resultDictionary = {{"success", true}};
    } else if (path == "me") {
        r.resultDictionary = {{"id", settings_.userId}, {"name", settings_.userName}};
    } else {
        return Refused<GraphResult>("Unknown graph path: " + path);
    }
    r.rawResult = r.resultDictionary.dump();
    return r;
}

std::string SocialNetwork::SessionFile() const {
    return (world_.dataDir() / "social-session.json").string();
}

// Restores the token only if the file is complete, belongs to this app and carries a valid
// signature. A missing file or another app's session is passed over silently; unreadable content
// or a failed token check logs a warning.
void SocialNetwork::LoadSession() {
    if (!settings_.keepSession) return;
    std::ifstream in(SessionFile());
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    // Answers a pointer into `j`, or null for a missing or non-text entry, so `j` must stay
    // unchanged until the token has been built from these pointers.
    auto text = [&](const char* key) -> const std::string* {
        if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return nullptr;
        return j[key].get_ptr<const std::string*>();
    };
    const std::string* user = text("userId");
    const std::string* token = text("tokenString");
    const std::string* app = text("appId");
    if (!user || !token || !app || user->empty() || !j.contains("permissions") ||
        !j["permissions"].is_array()) {
        world_.console().Warning("Social: the saved session is unreadable; starting logged out");
        return;
    }
    if (*app != settings_.appId) return;
    if (!SocialToken::Verify(*token, settings_.appId, settings_.tokenSecret).ok) {
        world_.console().Warning("Social: the saved session's token is no longer valid; starting logged out");
        return;
    }
    AccessToken t{*token, *user, {}, *app};
    // Entries that are not text are skipped, without giving up the whole session.
    for (const auto& p : j["permissions"])
        if (p.is_string()) t.permissions.push_back(p.get<std::string>());
    token_ = std::move(t);
}

void SocialNetwork::SaveSession() const {
    if (!settings_.keepSession || !token_) return;
    nlohmann::json j{{"userId", token_->userId},
                     {"tokenString", token_->tokenString},
                     {"appId", token_->appId},
                     {"permissions", token_->permissions}};
    std::ofstream(SessionFile(), std::ios::trunc) << j.dump();
}

}  // namespace social
