/*
 * Wraps the asynchronous calls of the social SDK behind success and failure actions. Most
 * operations follow one path: the caller's actions are moved into fields, the SDK call is started,
 * and its answer later picks the action to run. This object may be destroyed while an answer is
 * pending, so callbacks reach it through WhileAlive or a checked Ref. Awake starts the
 * initialisation, and an SDK that is already up takes the same step as a successful one,
 * ActivateApp.
 */
#include "core/services/FacebookController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/framework/Master.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/social/ScreenCapture.h"
#include "platform/social/SocialNetwork.h"

namespace {

const char* const kFeedText = "Enjoy Exciting Online Battles!";

// Runs a stored action once: it is taken out of its field first, so the action may store a new one.
void RunOnce(std::function<void()>& stored) {
    auto action = std::move(stored);
    // A moved-from std::function is left in an unspecified state, so the field is emptied
    // explicitly; otherwise a later answer might run the old action again.
    stored = nullptr;
    if (action) action();
}

void LogEntries(const nlohmann::json& entries) {
    // An answer whose dictionary is null or not an object logs nothing.
    if (!entries.is_object()) return;
    for (const auto& [key, value] : entries.items()) {
        // A string is logged as it is, since dump would put quotes around it; numbers, lists and
        // nested objects go through dump.
        engine::Debug::Log(key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()));
    }
}

template <class Answer>
bool Failed(const Answer& answer) {
    // A cancelled dialog counts as a failure even when its error text is empty.
    return answer.cancelled || !answer.error.empty();
}

// The answer of a dialog whose pair of actions waits in two fields: one of them runs, once, and a success
// logs what the dialog gave back.
template <class Answer>
std::function<void(const Answer&)> RunStoredPair(FacebookController* controller,
                                                 FacebookController::Action FacebookController::*onComplete,
                                                 FacebookController::Action FacebookController::*onFail) {
    // The member pointers let feed shares and app requests use the same code. The fields are read
    // when the answer arrives, not now, so the pair that runs is the one stored at that moment.
    return engine::WhileAlive(controller,
                              [onComplete, onFail](FacebookController* self, const Answer& result) {
                                  if (Failed(result)) {
                                      // Only the action that runs is taken out; its counterpart
                                      // stays in its field until the next call of the operation
                                      // replaces it.
                                      RunOnce(self->*onFail);
                                      return;
                                  }
                                  LogEntries(result.resultDictionary);
                                  RunOnce(self->*onComplete);
                              });
}

}  // namespace

social::SocialNetwork& FacebookController::sdk() const {
    // The SDK is a module of the world and is looked up on each call, so this object neither owns
    // nor keeps it.
    return world().Module<social::SocialNetwork>();
}

void FacebookController::Awake() {
    // An SDK that is already initialised, for instance when this object is made a second time,
    // must not go through Init again.
    if (sdk().IsInitialized()) {
        sdk().ActivateApp();
        return;
    }
    // Init holds on to these callbacks and may call them after this object is gone; the Ref then
    // tests false and they do nothing.
    engine::Ref<FacebookController> self(this);
    sdk().Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void FacebookController::InitCallback() {
    // This callback only says that initialisation has ended, so the SDK is asked whether it
    // succeeded.
    if (sdk().IsInitialized()) {
        sdk().ActivateApp();
    } else {
        engine::Debug::Log("Failed to Initialize the Facebook SDK");
    }
}

void FacebookController::OnHideGame(bool isGameShown) {
    // A time scale of 0 halts scaled game time while the SDK covers the game, and 1 runs it at
    // normal speed again.
    world().time().timeScale = isGameShown ? 1.0f : 0.0f;
}

void FacebookController::Login(std::function<void(const social::LoginResult&)> onComplete, Action onFail) {
    // The actions are stored before the SDK is called, so they are in place even if the answer
    // comes at once.
    onLoginComplete = std::move(onComplete);
    onLoginFail = std::move(onFail);
    engine::Ref<FacebookController> self(this);
    sdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                   [self](const social::LoginResult& result) {
                                       if (self) self->AuthCallback(result);
                                   });
}

void FacebookController::AuthCallback(const social::LoginResult& result) {
    // Success is judged by the SDK's login state, not by the cancel flag or error text of the
    // result.
    if (!sdk().IsLoggedIn()) {
        engine::Debug::Log("Facebook: User login fail!");
        RunOnce(onLoginFail);
        return;
    }
    engine::Debug::Log("Facebook: User login successfull!");
    // The same take-out-then-run order as in RunOnce, written out here because this action needs
    // the result as its argument.
    auto complete = std::move(onLoginComplete);
    onLoginComplete = nullptr;
    if (complete) complete(result);
}

bool FacebookController::IsLoggedIn() {
    return sdk().IsLoggedIn();
}

void FacebookController::FeedShare(Action onComplete, Action onFail) {
    onFeedShareComplete = std::move(onComplete);
    onFeedShareFail = std::move(onFail);
    const Master::GameInfo& info = Master::Instance()->gameInfo;
    social::FeedContent content;
    content.link = info.deepLink;
    content.linkName = world().device().productName;
    content.linkCaption = kFeedText;
    content.linkDescription = kFeedText;
    content.picture = info.bannerImageLink;
    content.mediaSource = info.bannerImageLink;
    sdk().FeedShare(std::move(content),
                    RunStoredPair<social::ShareResult>(this, &FacebookController::onFeedShareComplete,
                                                       &FacebookController::onFeedShareFail));
}

void FacebookController::AppRequest(Action onComplete, Action onFail) {
    onAppRequestComplete = std::move(onComplete);
    onAppRequestFail = std::move(onFail);
    social::AppRequestContent content;
    // The request's text is the default share description, so a change to that field alters both
    // app requests and link shares.
    content.message = descriptionShareLink;
    sdk().AppRequest(std::move(content),
                     RunStoredPair<social::AppRequestResult>(this, &FacebookController::onAppRequestComplete,
                                                             &FacebookController::onAppRequestFail));
}

void FacebookController::GetUserInfo(Action onComplete, Action onFail) {
    // This pair travels inside the lambda instead of in fields, so overlapping calls each keep
    // their own actions.
    sdk().API("/me?fields=id,name,email,location", social::SocialNetwork::HttpMethod::GET,
              engine::WhileAlive(this, [onComplete = std::move(onComplete), onFail = std::move(onFail)](
                                           FacebookController* self, const social::GraphResult& r) {
                  // On a JSON value that isn't an object, find returns end, so an answer without a
                  // dictionary falls into the failure branch instead of throwing.
                  const auto name = r.resultDictionary.find("name");
                  if (Failed(r) || name == r.resultDictionary.end() || !name->is_string()) {
                      if (onFail) onFail();
                      return;
                  }
                  self->userInfo.Name = name->get<std::string>();
                  if (onComplete) onComplete();
              }));
}

void FacebookController::CallAPI(const std::string& apiKey,
                                 std::function<void(const social::GraphResult&)> onComplete, Action onFail) {
    onCallAPIComplete = std::move(onComplete);
    onCallAPIFail = std::move(onFail);
    sdk().API(apiKey, social::SocialNetwork::HttpMethod::GET,
              engine::WhileAlive(this, [](FacebookController* self, const social::GraphResult& result) {
                  if (Failed(result)) {
                      RunOnce(self->onCallAPIFail);
                      return;
                  }
                  // Taken out before it runs, so the action may start another CallAPI and store a
                  // new pair without having it wiped afterwards.
                  auto complete = std::move(self->onCallAPIComplete);
                  self->onCallAPIComplete = nullptr;
                  if (complete) complete(result);
              }));
}

void FacebookController::ShareLink(const std::string& link, const std::string& title,
                                   const std::string& description, const std::string& linkImage,
                                   Action onComplete, Action onFail) {
    onShareLinkComplete = std::move(onComplete);
    onShareLinkFail = std::move(onFail);
    const Master::GameInfo& info = Master::Instance()->gameInfo;
    social::LinkContent content;
    // Each empty argument falls back to a default: link and image to the game info from Master,
    // title and description to this object's own fields. An empty title with a given link, for
    // example, shares that link under titleShareLink.
    content.contentURL = link.empty() ? info.deepLink : link;
    content.contentTitle = title.empty() ? titleShareLink : title;
    content.photoURL = linkImage.empty() ? info.bannerImageLink : linkImage;
    content.contentDescription = description.empty() ? descriptionShareLink : description;
    engine::Debug::Log("ShareFacebook: Title: " + content.contentTitle +
                       "| Des: " + content.contentDescription + " | Link: " + content.contentURL +
                       " | AppID: " + sdk().AppId());
    sdk().ShareLink(std::move(content),
                    engine::WhileAlive(this, [](FacebookController* self, const social::ShareResult& result) {
                        // Both actions stay stored after a share link answer.
                        if (Failed(result)) {
                            engine::Debug::Log("ShareLink Error: " + result.error);
                            // A copy is run, not the field itself: an action that starts another
                            // ShareLink overwrites the field, which would otherwise destroy the
                            // function while it is running.
                            if (auto fail = self->onShareLinkFail) fail();
                            return;
                        }
                        if (auto complete = self->onShareLinkComplete) complete();
                        // A missing post id doesn't turn the success into a failure; only the log
                        // differs.
                        if (result.postId.empty()) {
                            engine::Debug::Log("ShareLink success without postID!");
                        } else {
                            engine::Debug::Log("ShareLink success with postID!");
                            engine::Debug::Log(result.postId);
                        }
                    }));
}

void FacebookController::ShareScreenShot(const std::string& caption, Action onComplete, Action onFail) {
    onShareScreenshotComplete = std::move(onComplete);
    onShareScreenshotFail = std::move(onFail);
    StartCoroutine(TakeScreenshot(caption));
}

// The caption is taken by value because the coroutine goes on after ShareScreenShot has returned,
// when a reference to the caller's string could dangle.
engine::Routine FacebookController::TakeScreenshot(std::string caption) {
    // The capture waits for the end of the frame, so that the picture shows a completely drawn
    // one.
    co_await engine::WaitForEndOfFrame{};
    social::GraphForm form;
    form.AddBinaryData("image", social::ScreenCapture::CaptureScreenshotAsPNG(world()),
                       "InteractiveConsole.png");
    form.AddField("name", caption);
    engine::Debug::Log("Finish Capture and upload screenshoot");
    if (!sdk().IsLoggedIn()) co_return;
    sdk().API("me/photos", social::SocialNetwork::HttpMethod::POST,
              engine::WhileAlive(this,
                                 [](FacebookController* self, const social::GraphResult& result) {
                                     if (Failed(result)) {
                                         engine::Debug::Log("Share screenshot Error: " + result.error);
                                         RunOnce(self->onShareScreenshotFail);
                                         return;
                                     }
                                     // Run through a copy like the share link actions, so it stays
                                     // stored after the answer, while the failure action above is
                                     // used up by RunOnce.
                                     if (auto complete = self->onShareScreenshotComplete) complete();
                                     engine::Debug::Log("Share screenshot success!");
                                 }),
              std::move(form));
}

void FacebookController::AppInvite(Action onComplete, Action /*onFail*/) {
    if (onComplete) onComplete();
}

void FacebookController::CheckUserLikeFanpage(std::function<void(bool)> onComplete) {
    onCheckLikeFanpageComplete = std::move(onComplete);
    sdk().API("/me/likes/" + fanpageID, social::SocialNetwork::HttpMethod::GET,
              engine::WhileAlive(this, [](FacebookController* self, const social::GraphResult& result) {
                  // Logs the raw answer when there is one and the error text otherwise.
                  engine::Debug::Log(result.rawResult.empty() ? result.error : result.rawResult);
                  self->likedFanpage = false;
                  if (auto complete = self->onCheckLikeFanpageComplete) complete(false);
              }));
}
