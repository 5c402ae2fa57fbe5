#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "core/framework/Singleton.h"
#include "platform/engine/WhileAlive.h"
#include "platform/engine/World.h"
#include "progression/DataControllerSupport.h"

// The shape every data controller shares: a design table under a title-data key, the player's record
// under a player-data key, views rebuilt whole by SetData, and the whole record saved after each change.
//
// Self declares KEYBASEDATAONSERVER, KEYDATAONSERVER, baseData, dataOnServer and SetData(). A controller
// that departs from a step declares that step itself: the steps below always reach Self's own version
// first, so a departure reads as plainly as its rule. First play goes through SaveFirstPlayData, which
// fills the defaults (SetFirstPlayData: the constructor's values unless Self says otherwise) and saves.
template <class Self>
class DataControllerPattern : public Singleton<Self> {
public:
    using Action = std::function<void()>;

    // Design table, then the record, then the views.
    void GetAndSetData(Action onComplete, Action onFail) {
        Me().GetBaseDataOnServer(
            engine::WhileAlive(&Me(),
                               [onComplete, onFail](Self* self) {
                                   self->GetDataOnServer(
                                       engine::WhileAlive(self,
                                                          [onComplete](Self* self) {
                                                              self->SetData();
                                                              DataControllerSupport::Call(onComplete);
                                                          }),
                                       onFail);
                               }),
            onFail);
    }

    void GetBaseDataOnServer(Action onComplete, Action onFail) {
        DataControllerSupport::ReadTitleData(&Me(), Self::KEYBASEDATAONSERVER, &Self::baseData,
                                             std::move(onComplete), std::move(onFail));
    }

    // A missing key ("NoData") is a first play: the defaults are saved before the load goes on.
    void GetDataOnServer(Action onComplete, Action onFail) {
        BackendManager::Instance()->GetPlayerData(
            Self::KEYDATAONSERVER,
            engine::WhileAlive(&Me(),
                               [onComplete, onFail](Self* self, const std::string& text) {
                                   if (!DataControllerSupport::ReadRecord(self->ClassName(),
                                                                          Self::KEYDATAONSERVER, text,
                                                                          self->dataOnServer)) {
                                       DataControllerSupport::Call(onFail);
                                       return;
                                   }
                                   DataControllerSupport::Call(onComplete);
                               }),
            engine::WhileAlive(&Me(), [onComplete, onFail](Self* self, const std::string& error) {
                if (error == "NoData") {
                    self->SaveFirstPlayData(onComplete, onFail);
                    return;
                }
                DataControllerSupport::LogReadFailure(self->ClassName(), Self::KEYDATAONSERVER, error);
                DataControllerSupport::Call(onFail);
            }));
    }

    void SaveDataOnServer(Action onComplete, Action onFail) {
        BackendManager::Instance()->SetPlayerData(Self::KEYDATAONSERVER,
                                                  Extension::SerializeObject(Me().dataOnServer),
                                                  std::move(onComplete), std::move(onFail));
    }

    void SaveFirstPlayData(Action onComplete, Action onFail) {
        Me().SetFirstPlayData();
        Me().SaveDataOnServer(std::move(onComplete), std::move(onFail));
    }

    void SetFirstPlayData() { Me().dataOnServer = typename Self::DataOnServer{}; }

protected:
    // Cancels the repeating tick named `method` and starts it again: first after 1 s, then every 1 s.
    void RestartTimer(std::string_view method) {
        this->CancelInvoke(method);
        this->InvokeRepeating(method, 1, 1);
    }

    // The open screen of a type among the active objects of the loaded scenes, refreshed by `refresh`;
    // nothing happens when none is open.
    template <class Screen, class Refresh>
    static void RefreshOpen(Refresh&& refresh) {
        if (Screen* screen = engine::World::CurrentOrFail().FindObjectOfType<Screen>()) refresh(*screen);
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};
