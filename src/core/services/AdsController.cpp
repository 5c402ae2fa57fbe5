#include "core/services/AdsController.h"

#include <utility>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"

void AdsController::GetBaseDataOnServer(Action onComplete, Action onFail) {
    BackendManager::Instance()->GetTitleData(
        KEYBASEDATAONSERVER,
        engine::WhileAlive(this,
                           [onComplete, onFail](AdsController* self, const std::string& text) {
                               json::Result<BaseData> read = Extension::DeserializeObject<BaseData>(text);
                               if (!read.ok()) {
                                   engine::Debug::LogError("AdsController: cannot read \"" +
                                                           KEYBASEDATAONSERVER + "\": " + read.error());
                                   if (onFail) onFail();
                                   return;
                               }
                               self->baseData = std::move(read).value();
                               // For the menu: the advert wrapper takes the eight ids here and loads its
                               // first rewarded advert.
                               if (onComplete) onComplete();
                           }),
        [onFail](const std::string& error) {
            engine::Debug::LogError("AdsController: no \"" + KEYBASEDATAONSERVER + "\" (" + error + ")");
            if (onFail) onFail();
        });
}
