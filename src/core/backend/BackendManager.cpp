/*
 * Sends the player's requests to the backend client and turns its answers into the callers'
 * callbacks, keeping the last title data, player data, profile, account info and server time on
 * the manager. A request first asks Reach for a client and ends without a callback when there is
 * none, except for the logins and the account link, which report failure. A login fills backendID,
 * which several later requests send. GetTitleData and GetPlayerData read only the kept copies, so
 * GetAllData or its two halves must have succeeded before them. Answers that write to the manager
 * go through WhileAlive.
 */
#include "core/backend/BackendManager.h"

#include <utility>

#include "core/services/FacebookController.h"
#include "core/ui/DialogController.h"
#include "core/ui/LoginFailAlert.h"
#include "platform/backend/Client.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "platform/social/SocialNetwork.h"

using engine::Debug::Log;
using engine::Debug::LogError;

namespace {

using Error = backend::Error;

// Serves both as the name the dialog is shown by and as the object name it is found again by, so
// the two uses must stay the same.
const char* const kProgressingAlertDialog = "ProgressingAlertDialog";

// Calling an empty std::function throws, so optional callbacks go through this test and callers
// may pass nullptr.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// Passes a result on; an answer without one fails.
template <class T>
backend::Client::ResultCallback<T> ResultOrFail(BackendManager::ResultAction<T> onComplete,
                                                BackendManager::Action onFail) {
    // The callbacks are captured by copy because the answer may come after the caller's own
    // variables are gone. No manager is involved, so they still run if the manager has been
    // destroyed by then.
    return [onComplete, onFail](const std::optional<T>& result) {
        if (!result) {
            Run(onFail);
            return;
        }
        if (onComplete) onComplete(*result);
    };
}

// Like ResultOrFail, for a manager that keeps the result: `keep` takes it in first. Nothing is called once
// the manager is gone.
template <class T, class Keep>
backend::Client::ResultCallback<T> KeptOrFail(BackendManager* manager, Keep keep,
                                              BackendManager::ResultAction<T> onComplete,
                                              BackendManager::Action onFail) {
    // `keep` runs before onComplete, so a callback that reads the manager's field already finds
    // the new value. An answer without a result leaves the field as it was and runs onFail alone.
    return engine::WhileAlive(
        manager, [keep, onComplete, onFail](BackendManager* self, const std::optional<T>& result) {
            if (!result) {
                Run(onFail);
                return;
            }
            keep(*self, *result);
            if (onComplete) onComplete(*result);
        });
}

backend::Client::ErrorCallback FailOnError(BackendManager::Action onFail) {
    return [onFail](const Error&) { Run(onFail); };
}

// Logs `line`, then runs `action`.
BackendManager::Action LogAndRun(std::string line, BackendManager::Action action) {
    return [line, action] {
        Log(line);
        Run(action);
    };
}

// Logs `line` and the error's report, then fails.
backend::Client::ErrorCallback LogAndFailOnError(std::string line, BackendManager::Action onFail) {
    return [line, onFail](const Error& error) {
        Log(line);
        Log(error.GenerateErrorReport());
        Run(onFail);
    };
}

}  // namespace

backend::Client* BackendManager::client() const {
    return backend::Client::Of(world());
}

// Gives the client if the request may go out now, else null. Guard::LoggedIn also demands that the
// client itself reports a login; the manager's isLoggedIn is not consulted. With another guard a
// client that is not logged in is returned as well. A missing client skips the login test and
// comes back as null, so callers need only one check.
backend::Client* BackendManager::Reach(Guard guard) const {
    backend::Client* c = client();
    if (guard == Guard::LoggedIn && c && !c->IsClientLoggedIn()) return nullptr;
    return c;
}

// What speaks to the client's own types, kept out of the header.
struct BackendManager::Calls {
    // Both logins: the client's request by credential, whose answers end the attempt either way.
    using LoginRequest = void (backend::Client::*)(const std::string&, bool,
                                                   backend::Client::ResultCallback<backend::LoginResult>,
                                                   backend::Client::ErrorCallback);
    static void SendLogin(BackendManager& manager, const std::string& kind, LoginRequest request,
                          const std::string& credential);

    // Adding and subtracting currency differ only in the request and in their log lines.
    using CurrencyRequest = void (backend::Client::*)(const std::string&, int,
                                                      backend::Client::ResultCallback<ModifyCurrencyResult>,
                                                      backend::Client::ErrorCallback);
    // Plain pointers, copied into callbacks that outlive the call. They must therefore point to
    // text that lasts as long as the program, such as string literals; the c_str() of a local
    // string would dangle by the time the answer is logged.
    struct CurrencyLog {
        const char* starting;
        const char* succeeded;
        const char* failed;
    };
    static void ModifyCurrency(BackendManager& manager, Guard guard, CurrencyRequest request,
                               const CurrencyLog& log, const std::string& currencyCode, int amount,
                               ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                               bool isShowProgressingDialog);
};

// Login and account link.

engine::WorldLocal<engine::Event<>> BackendManager::reLoginAsked;

// The callback waits for the next login outcome and runs at most once, because RunLoginEvents
// empties both lists whichever way the login ends. One added after a login has been answered is
// held for the following attempt.
void BackendManager::AddEventWhenLoginSuccess(Action callback) {
    Instance()->eventsWhenLogInSuccess.push_back(std::move(callback));
}

// The failure list is dropped on success too, so a listener that wants to hear of later failed
// attempts has to register again after each outcome.
void BackendManager::AddEventWhenLoginFail(Action callback) {
    Instance()->eventsWhenLogInFail.push_back(std::move(callback));
}

// Both ways add the callbacks to the same two lists, so they run together with those registered
// through AddEventWhenLoginSuccess and AddEventWhenLoginFail, in order of registration.
void BackendManager::Login(Action onComplete, Action onFail, LoginType loginType) {
    switch (loginType) {
        case LoginType::CustomID:
            LoginWithCustomID(std::move(onComplete), std::move(onFail));
            break;
        case LoginType::Facebook:
            LoginWithFacebook(std::move(onComplete), std::move(onFail));
            break;
    }
}

void BackendManager::LoginWithCustomID(Action onComplete, Action onFail) {
    eventsWhenLogInSuccess.push_back(std::move(onComplete));
    eventsWhenLogInFail.push_back(std::move(onFail));
    // customeIDPlus replaces the device's identifier as a whole and is not appended to it: with
    // "test1" set, the credential sent is "test1"; with it empty, the device's own identifier is
    // sent.
    const std::string customId =
        customeIDPlus.empty() ? world().device().deviceUniqueIdentifier : customeIDPlus;
    Log("Backend: Logining with Custom ID: ");
    Calls::SendLogin(*this, "LoginWithCustomID", &backend::Client::LoginWithCustomID, customId);
}

void BackendManager::LoginWithFacebook(Action onComplete, Action onFail) {
    eventsWhenLogInSuccess.push_back(std::move(onComplete));
    eventsWhenLogInFail.push_back(std::move(onFail));
    Log("Backend: Logining Facebook...");
    FacebookController* facebook = FacebookController::Instance();
    // A session that Facebook already holds saves the login step there: the current token goes
    // straight to the backend. Where there is no token an empty string is sent, and the backend's
    // answer decides the outcome.
    if (facebook->IsLoggedIn()) {
        const auto& token = world().Module<social::SocialNetwork>().CurrentAccessToken();
        SendFacebookLogin(token ? token->tokenString : "");
        return;
    }
    // Both callbacks are tied to the manager's life, as Facebook may answer later. If Facebook
    // itself fails, the waiting failure callbacks run directly and not through OnLoginFailure, so
    // isLoggedIn keeps its value and no LoginFailAlert is shown.
    facebook->Login(engine::WhileAlive(this,
                                       [](BackendManager* self, const social::LoginResult& result) {
                                           self->SendFacebookLogin(
                                               result.accessToken ? result.accessToken->tokenString : "");
                                       }),
                    engine::WhileAlive(this, [](BackendManager* self) { self->RunLoginEvents(false); }));
}

void BackendManager::SendFacebookLogin(const std::string& accessToken) {
    Calls::SendLogin(*this, "LoginWithFacebook", &backend::Client::LoginWithFacebook, accessToken);
}

// Sends either kind of login; `request` points to a member function of the client, which is why
// both must share one signature. While the manager lives, the outcome ends in OnLoginSuccess or
// OnLoginFailure, so the callbacks queued before the call are run and cleared. An answer without a
// result counts as a failure with InvalidAnswer.
void BackendManager::Calls::SendLogin(BackendManager& manager, const std::string& kind, LoginRequest request,
                                      const std::string& credential) {
    backend::Client* c = manager.Reach(Guards::Login);
    if (!c) {
        // The failure is posted to the world instead of calling OnLoginFailure from inside the
        // login call, so the caller gets it the way it would get a real answer.
        manager.world().Post(engine::WhileAlive(&manager, [kind](BackendManager* self) {
            self->OnLoginFailure(Error{kind, backend::ErrorCode::ServiceUnavailable,
                                       std::string(backend::errors::ServiceUnavailable),
                                       "this device has no backend client"});
        }));
        return;
    }
    (c->*request)(
        credential, true,
        engine::WhileAlive(&manager,
                           [kind](BackendManager* self, const std::optional<backend::LoginResult>& result) {
                               if (result) {
                                   self->OnLoginSuccess(*result);
                               } else {
                                   self->OnLoginFailure(Error{kind, backend::ErrorCode::InvalidAnswer,
                                                              std::string(backend::errors::InvalidAnswer),
                                                              "the login answer carried no result"});
                               }
                           }),
        engine::WhileAlive(&manager,
                           [](BackendManager* self, const Error& error) { self->OnLoginFailure(error); }));
}

// The fields are set before the callbacks run, because a callback may ask for player data at once,
// and GetAllPlayerData and GetPlayerProfile send backendID.
void BackendManager::OnLoginSuccess(const backend::LoginResult& result) {
    Log("Backend: Login Success!");
    isLoggedIn = true;
    backendID = result.playerId;
    isNewPlayer = result.newlyCreated;
    RunLoginEvents(true);
}

// The waiting callbacks run before the alert is shown. The alert's handler captures nothing, so it
// does not depend on this manager still existing; it only raises reLoginAsked, and the listeners
// there decide what follows.
void BackendManager::OnLoginFailure(const backend::Error& error) {
    isLoggedIn = false;
    LogError("Backend: Login fail: " + error.GenerateErrorReport());
    RunLoginEvents(false);
    LoginFailAlert::Show([] { reLoginAsked->Invoke(); });
}

// Both lists are moved out and cleared before anything runs. A callback may thus start another
// login or register a listener: the new entry lands in the member list for the next outcome and
// cannot upset the loop, which walks a local vector. For example, with two success and three
// failure callbacks waiting, a success runs the two, discards the three and starts from two empty
// lists.
void BackendManager::RunLoginEvents(bool succeeded) {
    std::vector<Action> success = std::move(eventsWhenLogInSuccess);
    std::vector<Action> fail = std::move(eventsWhenLogInFail);
    eventsWhenLogInSuccess.clear();
    eventsWhenLogInFail.clear();
    for (const Action& callback : succeeded ? success : fail) Run(callback);
}

void BackendManager::LinkAccountToFacebook(Action onComplete, Action onFail) {
    Log("Backend: Linking account to Facebook...");
    FacebookController::Instance()->Login(
        engine::WhileAlive(this,
                           [onComplete = std::move(onComplete), onFail = std::move(onFail)](
                               BackendManager* self, const social::LoginResult& result) {
                               // The client is fetched only once Facebook has answered, so the
                               // guard judges the state at that moment and not when the link was
                               // asked for.
                               backend::Client* c = self->Reach(Guards::LinkAccountToFacebook);
                               if (!c) {
                                   Run(onFail);
                                   return;
                               }
                               c->LinkFacebookAccount(
                                   result.accessToken ? result.accessToken->tokenString : "", true,
                                   engine::WhileAlive(self,
                                                      [onComplete](BackendManager* me) {
                                                          // Raised before onComplete, so a callback that reads
                                                          // the flag already sees the account as linked.
                                                          me->isConnectedFacebook = true;
                                                          Run(onComplete);
                                                      }),
                                   [onFail](const Error&) { Run(onFail); });
                           }),
        nullptr);
}

void BackendManager::OnActionFail() {}

// Title data and player data.

void BackendManager::GetAllData(Action onComplete, FailAction onFail) {
    // Title data is fetched first and player data only after that succeeded, so onComplete means
    // that both copies are stored. The two steps share onFail; if the second one fails, the new
    // title data stays in place.
    GetAllTitleData(engine::WhileAlive(this,
                                       [onComplete, onFail](BackendManager* self, const TitleDataResult&) {
                                           self->GetAllPlayerData(
                                               [onComplete](const UserDataResult&) { Run(onComplete); },
                                               onFail);
                                       }),
                    onFail);
}

// The callback takes the answer by value so that it can be moved into titleDataResult without
// copying the map. An answer without data or an error leaves the earlier copy untouched, and
// GetTitleData goes on answering from it.
void BackendManager::GetAllTitleData(ResultAction<TitleDataResult> onComplete, FailAction onFail) {
    backend::Client* c = Reach(Guards::GetAllTitleData);
    if (!c) return;
    Log("Backend: Getting Data..");
    c->GetTitleData(
        std::nullopt,
        engine::WhileAlive(this,
                           [onComplete, onFail](BackendManager* self, std::optional<TitleDataResult> result) {
                               if (!result || !result->data) {
                                   Log("Backend: No Data");
                                   if (onFail) onFail("Backend: No Data");
                                   return;
                               }
                               Log("Backend: Successfully get data");
                               self->titleDataResult = std::move(result);
                               // onComplete gets a reference to the manager's copy; a caller that
                               // needs these values after a later fetch has replaced them must
                               // copy them.
                               if (onComplete) onComplete(*self->titleDataResult);
                           }),
        [onFail](const Error& error) {
            Log("Backend: Got error getting titleData:");
            Log(error.GenerateErrorReport());
            if (onFail) onFail("Backend: Got error getting titleData:" + error.GenerateErrorReport());
        });
}

void BackendManager::GetAllPlayerData(ResultAction<UserDataResult> onComplete, FailAction onFail) {
    backend::Client* c = Reach(Guards::GetAllPlayerData);
    if (!c) return;
    Log("Backend: Getting Player Data..");
    // backendID says whose data is read. OnLoginSuccess fills it, so this request belongs after a
    // login.
    c->GetUserData(
        backendID, std::nullopt,
        engine::WhileAlive(this,
                           [onComplete, onFail](BackendManager* self, std::optional<UserDataResult> result) {
                               if (!result || !result->data) {
                                   if (onFail) onFail("NoData");
                                   return;
                               }
                               self->playerDataResult = std::move(result);
                               if (onComplete) onComplete(*self->playerDataResult);
                           }),
        [onFail](const Error& error) {
            Log("Backend: Got error retrieving player data:");
            Log(error.GenerateErrorReport());
            if (onFail) onFail(error.GenerateErrorReport());
        });
}

// Answers inside the call from the copy left by the last successful GetAllTitleData; no request
// goes out, so changes made on the service since then are not seen. Having no copy yet and lacking
// the key both end in onFail with "NoData". A key whose value is an empty text still counts as
// found.
void BackendManager::GetTitleData(const std::string& key, ResultAction<std::string> onComplete,
                                  FailAction onFail) {
    if (!Reach(Guards::GetTitleData)) return;
    if (titleDataResult && titleDataResult->data) {
        const auto found = titleDataResult->data->find(key);
        if (found != titleDataResult->data->end()) {
            if (onComplete) onComplete(found->second);
            return;
        }
    }
    Log("Backend: Got error getting titleData:");
    Log("No Title Data: " + key);
    if (onFail) onFail("NoData");
}

// Works on playerDataResult as GetTitleData does on the title data, but the stored entry is a
// record, of which only the value is passed on. SetPlayerData and RemovePlayerData do not change
// this copy, so what they wrote shows here only after another GetAllPlayerData.
void BackendManager::GetPlayerData(const std::string& key, ResultAction<std::string> onComplete,
                                   FailAction onFail) {
    if (!Reach(Guards::GetPlayerData)) return;
    if (playerDataResult && playerDataResult->data) {
        const auto found = playerDataResult->data->find(key);
        if (found != playerDataResult->data->end()) {
            if (onComplete) onComplete(found->second.value);
            return;
        }
    }
    if (onFail) onFail("NoData");
}

// Wraps the pair in a map of one entry and leaves the sending to the map version. Both guards
// apply in turn, this one and that of the map version, so the stricter of the two decides.
void BackendManager::SetPlayerData(const std::string& key, std::string json, Action onComplete,
                                   Action onFail) {
    if (!Reach(Guards::SetPlayerDataOfKey)) return;
    std::map<std::string, std::string> data;
    data.emplace(key, std::move(json));
    SetPlayerData(std::move(data), std::move(onComplete), std::move(onFail));
}

// The whole map is one request with one answer: saving three keys through one map runs onComplete
// once, while three successful calls of the single-key version run it three times.
void BackendManager::SetPlayerData(std::map<std::string, std::string> data, Action onComplete,
                                   Action onFail) {
    backend::Client* c = Reach(Guards::SetPlayerDataMap);
    if (!c) return;
    Log("Backend: Updating Player Data..");
    c->UpdateUserData(
        std::move(data), {},
        [onComplete] {
            Run(onComplete);
            Log("Backend: Successfully updated Player Data");
        },
        [onFail](const Error& error) {
            Run(onFail);
            Log("Backend: Got error setting Player Data");
            Log(error.GenerateErrorReport());
        });
}

void BackendManager::RemovePlayerData(const std::string& key, Action onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::RemovePlayerData);
    if (!c) return;
    // Uses the same client call as writing does, with nothing to write and the key in the list of
    // those to remove.
    c->UpdateUserData(
        {}, {key}, [onComplete] { Run(onComplete); },
        [onFail](const Error& error) {
            Run(onFail);
            Log(error.GenerateErrorReport());
        });
}

// Account, currency, display name, statistics and leaderboards.

void BackendManager::GetPlayerProfile(ResultAction<PlayerProfileModel> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetPlayerProfile);
    if (!c) return;
    Log("Backend: Getting player profile...");
    c->GetPlayerProfile(backendID,
                        KeptOrFail<PlayerProfileModel>(
                            this,
                            [](BackendManager& self, const PlayerProfileModel& profile) {
                                Log("Backend: Get player profile success!..");
                                self.playerProfile = profile;
                            },
                            onComplete, onFail),
                        FailOnError(onFail));
}

void BackendManager::GetUserAccountInfo(ResultAction<UserAccountInfo> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetUserAccountInfo);
    if (!c) return;
    Log("Backend: Getting User Account Info...");
    c->GetAccountInfo(KeptOrFail<UserAccountInfo>(
                          this,
                          [](BackendManager& self, const UserAccountInfo& info) {
                              Log("Backend: Get User Account Info success!..");
                              self.userAccountInfo = info;
                              // The flag is only raised here: an account without a facebookId
                              // leaves it as it was, for instance true after
                              // LinkAccountToFacebook.
                              if (info.facebookId) self.isConnectedFacebook = true;
                          },
                          onComplete, onFail),
                      [onFail](const Error& error) {
                          if (!onFail) return;
                          onFail();
                          LogError(error.GenerateErrorReport());
                      });
}

void BackendManager::ShowProgressingDialog() {
    DialogController::Show(kProgressingAlertDialog);
}

void BackendManager::CloseProgressingDialog() {
    // The dialog may be gone already, or the object found may carry no DialogController; in both
    // cases nothing happens, so closing twice does no harm.
    engine::GameObject* dialog = world().Find(kProgressingAlertDialog);
    if (!dialog) return;
    if (auto* controller = dialog->GetComponent<DialogController>()) controller->Close();
}

void BackendManager::AddCurrency(const std::string& currencyCode, int amount,
                                 ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                                 bool isShowProgressingDialog, const std::string& /*progressingAlert*/) {
    Calls::ModifyCurrency(
        *this, Guards::AddCurrency, &backend::Client::AddUserVirtualCurrency,
        {"Backend: Adding Currency..", "Backend: Add currency success!..", "Backend: Error"}, currencyCode,
        amount, std::move(onComplete), std::move(onFail), isShowProgressingDialog);
}

void BackendManager::SubtractCurrency(const std::string& currencyCode, int amount,
                                      ResultAction<ModifyCurrencyResult> onComplete, Action onFail,
                                      bool isShowProgressingDialog, const std::string& /*progressingAlert*/) {
    // The amount is passed as it stands, without a change of sign: to take 50 away the caller
    // gives 50, since the client's subtracting request is the one used.
    Calls::ModifyCurrency(
        *this, Guards::SubtractCurrency, &backend::Client::SubtractUserVirtualCurrency,
        {"Backend: Subtracting currency..", "Backend: Subtract currency success!", "Backend: Error: "},
        currencyCode, amount, std::move(onComplete), std::move(onFail), isShowProgressingDialog);
}

void BackendManager::Calls::ModifyCurrency(BackendManager& manager, Guard guard, CurrencyRequest request,
                                           const CurrencyLog& log, const std::string& currencyCode,
                                           int amount, ResultAction<ModifyCurrencyResult> onComplete,
                                           Action onFail, bool isShowProgressingDialog) {
    // The guard comes before the dialog. Returning after the dialog was shown would leave it open,
    // as only the answer to the request closes it.
    backend::Client* c = manager.Reach(guard);
    if (!c) return;
    if (isShowProgressingDialog) manager.ShowProgressingDialog();
    Log(log.starting);
    // Closing is tied to the manager's life, the caller's callbacks are not: if the manager is
    // gone when the answer comes, onComplete or onFail still runs and only the closing is dropped.
    auto done = engine::WhileAlive(&manager, [isShowProgressingDialog](BackendManager* self) {
        if (isShowProgressingDialog) self->CloseProgressingDialog();
    });
    (c->*request)(
        currencyCode, amount,
        [onComplete, onFail, done,
         succeeded = log.succeeded](const std::optional<ModifyCurrencyResult>& result) {
            if (result) {
                Log(succeeded);
                if (onComplete) onComplete(*result);
            } else {
                Run(onFail);
            }
            // The last step on both paths, so the progress dialog is still open while the caller's
            // callback runs.
            done();
        },
        [onFail, done, failed = log.failed](const Error& error) {
            Log(failed);
            Log(error.GenerateErrorReport());
            Run(onFail);
            done();
        });
}

void BackendManager::PurchaseItem(const std::string& itemID, const std::string& catalog, int price,
                                  const std::string& currencyCode, ResultAction<PurchaseResult> onComplete,
                                  Action onFail) {
    backend::Client* c = Reach(Guards::PurchaseItem);
    if (!c) return;
    Log("Backend: Purchasing Item <" + itemID + ">..");
    // The result type is named here because a lambda gives the compiler nothing to deduce it from;
    // GetCurrentInventory passes a ResultAction and can leave it out. ResultOrFail has tested the
    // result before the lambda runs, so success is logged only for an answer that carries one.
    c->PurchaseItem(catalog, itemID, currencyCode, price,
                    ResultOrFail<PurchaseResult>(
                        [onComplete](const PurchaseResult& result) {
                            Log("Backend: Purchase item success!");
                            if (onComplete) onComplete(result);
                        },
                        onFail),
                    LogAndFailOnError("Backend: Error", onFail));
}

void BackendManager::ValidateStoreReceipt(const std::string& productID, const std::string& catalog,
                                          const std::string& receipt, ResultAction<PurchaseResult> onComplete,
                                          FailAction onFail) {
    backend::Client* c = Reach(Guards::ValidateStoreReceipt);
    if (!c) return;
    Log("Backend: Validating the store receipt of <" + productID + ">..");
    // onFail gets an error name in both failure cases: InvalidAnswer for an answer without a
    // result, otherwise the name held in the service's error. A caller can therefore handle the
    // two in the same way.
    c->ValidateStoreReceipt(
        catalog, productID, receipt,
        [onComplete, onFail](const std::optional<PurchaseResult>& result) {
            if (!result) {
                if (onFail) onFail(std::string(backend::errors::InvalidAnswer));
                return;
            }
            Log("Backend: Store receipt validated!");
            if (onComplete) onComplete(*result);
        },
        [onFail](const Error& error) {
            Log("Backend: Store receipt refused");
            Log(error.GenerateErrorReport());
            if (onFail) onFail(error.error);
        });
}

void BackendManager::GetCurrentInventory(ResultAction<InventoryResult> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetCurrentInventory);
    if (!c) return;
    Log("Backend: Getting Current Inventory..");
    // The inventory goes to the caller and is not kept on the manager, so each call sends a new
    // request.
    c->GetUserInventory(ResultOrFail(onComplete, onFail),
                        LogAndFailOnError("Backend: Got error retrieving player data:", onFail));
}

void BackendManager::UpdateDisplayName(const std::string& name, Action onComplete, FailAction onFail) {
    backend::Client* c = Reach(Guards::UpdateDisplayName);
    if (!c) return;
    // The service tests and sets the name in one request; its error tells which step failed: a name
    // taken, the test not made (the service could not read its players), or the update itself.
    c->UpdateUserTitleDisplayName(
        name,
        [onComplete] {
            Log("Backend: Update display name success");
            Run(onComplete);
        },
        [onFail](const Error& error) {
            using Code = backend::ErrorCode;
            // Callers tell the failures apart by these three texts, so they are part of the
            // contract. NameNotAvailable gives "TAKEN", InternalError gives
            // "CANNOTGETPLAYERPROFILES", and whatever code is left gives
            // "CANNOTUPDATEDISPLAYNAME". Only the last is logged with its message, as that text
            // alone covers many causes.
            if (error.code == Code::NameNotAvailable) {
                if (onFail) onFail("TAKEN");
            } else if (error.code == Code::InternalError) {
                if (onFail) onFail("CANNOTGETPLAYERPROFILES");
            } else {
                if (onFail) onFail("CANNOTUPDATEDISPLAYNAME");
                Log("Backend: Got error update display name");
                Log(error.errorMessage);
            }
        });
}

void BackendManager::GetCatalogItems(ResultAction<std::vector<CatalogItem>> onComplete, Action onFail,
                                     const std::string& catalogVersion) {
    backend::Client* c = Reach(Guards::GetCatalogItems);
    if (!c) return;
    // An empty catalog is still a result and goes to onComplete; onFail runs only for an error or
    // an answer without a value.
    c->GetCatalogItems(catalogVersion, ResultOrFail(onComplete, onFail), FailOnError(onFail));
}

void BackendManager::GetDateTime(ResultAction<engine::DateTime> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetDateTime);
    if (!c) return;
    // serverTime holds the moment the service answered with and does not advance by itself, so a
    // current time needs another request.
    c->GetTime(KeptOrFail<engine::DateTime>(
                   this, [](BackendManager& self, const engine::DateTime& time) { self.serverTime = time; },
                   onComplete, onFail),
               FailOnError(onFail));
}

void BackendManager::SetLastLoginTime() {
    // This method makes no Reach call of its own and relies on the one in GetDateTime. The
    // assertion stops the build if the two guards ever differ, since the check made there would
    // then be the wrong one for this method.
    static_assert(Guards::SetLastLoginTime == Guards::GetDateTime);
    // GetDateTime has stored serverTime by the time this callback runs, so a success sets both
    // fields to the same moment. With nullptr as onFail a failure is silent, and lastLoginTime
    // keeps its value.
    GetDateTime(engine::WhileAlive(this, [](BackendManager* self,
                                            const engine::DateTime& time) { self->lastLoginTime = time; }),
                nullptr);
}

void BackendManager::SetUserPublisherData(const std::map<std::string, std::string>& data, Action onComplete,
                                          Action onFail) {
    backend::Client* c = Reach(Guards::SetUserPublisherData);
    if (!c) return;
    c->UpdateUserPublisherData(data, LogAndRun("Complete setting Regular User Publisher Data", onComplete),
                               LogAndFailOnError("Error setting Regular User Publisher Data", onFail));
}

void BackendManager::GetUserPublisherData(const std::string& playerID,
                                          ResultAction<PublisherDataResult> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetUserPublisherData);
    if (!c) return;
    // Of another player the service answers only the public keys.
    c->GetUserPublisherData(
        playerID.empty() ? backendID : playerID, std::nullopt,
        [onComplete, onFail](const std::optional<PublisherDataResult>& result) {
            // A result whose data is missing is treated like no result, so onComplete may read the
            // data without testing for it.
            if (!result || !result->data) {
                Log("No SomeKey");
                Run(onFail);
                return;
            }
            if (onComplete) onComplete(*result);
        },
        LogAndFailOnError("Got error getting Regular Publisher Data:", onFail));
}

void BackendManager::UpdatePlayerStatistics(const std::vector<Statistic>& listStatistics, Action onComplete,
                                            Action onFail) {
    backend::Client* c = Reach(Guards::UpdatePlayerStatistics);
    if (!c) return;
    Log("UpdatePlayerStatistics");
    // The whole list goes out as one request, so onComplete or onFail speaks for all its entries
    // together.
    c->UpdatePlayerStatistics(listStatistics, LogAndRun("UpdatePlayerStatistics Done!", onComplete),
                              [onFail](const Error& error) {
                                  Log("UpdatePlayerStatistics Fail! - " + error.errorMessage);
                                  Run(onFail);
                              });
}

void BackendManager::GetPlayerStatistics(ResultAction<std::vector<Statistic>> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetPlayerStatistics);
    if (!c) return;
    c->GetPlayerStatistics(std::nullopt, ResultOrFail(onComplete, onFail), FailOnError(onFail));
}

void BackendManager::GetLeaderBoard(const std::string& statisticName, int startPosition, int maxRes,
                                    ResultAction<std::vector<LeaderboardEntry>> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetLeaderBoard);
    if (!c) return;
    // An empty page is still a result and reaches onComplete with no entries, unlike in
    // GetMyPositionInLeaderBoard, where an empty list fails.
    c->GetLeaderboard(statisticName, startPosition, maxRes, ResultOrFail(onComplete, onFail),
                      FailOnError(onFail));
}

void BackendManager::GetMyPositionInLeaderBoard(const std::string& statisticName,
                                                ResultAction<LeaderboardEntry> onComplete, Action onFail) {
    backend::Client* c = Reach(Guards::GetMyPositionInLeaderBoard);
    if (!c) return;
    // Asks for a window of a single entry around the player, so the first entry of the answer is
    // taken as the player's own position.
    c->GetLeaderboardAroundPlayer(
        statisticName, 1,
        [onComplete, onFail](const std::optional<std::vector<LeaderboardEntry>>& result) {
            // The test for an empty list has to come before front(), which is undefined on an
            // empty vector; a player without an entry is reported through onFail.
            if (!result || result->empty()) {
                Run(onFail);
                return;
            }
            if (onComplete) onComplete(result->front());
        },
        FailOnError(onFail));
}
