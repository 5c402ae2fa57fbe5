/*
 * Fetches the notices title data and replaces the held list only once the text has parsed. Every
 * outcome of the request, unreadable text included, ends in the same completion callback, so a
 * caller can go on whether or not notices arrived.
 */
#include "shell/menu/NoticeDataController.h"

#include <utility>

#include "core/backend/BackendManager.h"
#include "core/framework/Extension.h"
#include "platform/engine/Console.h"
#include "platform/engine/WhileAlive.h"

void NoticeDataController::GetBaseDataOnServer(Action onComplete, Action /*onFail*/) {
    // Both handlers copy this wrapper, which lets the caller pass an empty onComplete.
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    // The success handler goes through WhileAlive because it writes to this controller when the
    // answer comes; the failure handler touches no instance member and needs no such guard.
    BackendManager::Instance()->GetTitleData(
        KEYDATAONSERVER,
        engine::WhileAlive(this,
                           [done](NoticeDataController* self, const std::string& text) {
                               json::Result<Notices> read = Extension::DeserializeObject<Notices>(text);
                               if (read.ok())
                                   self->notices = std::move(read).value();
                               else
                                   engine::Debug::LogError("NoticeDataController: cannot read \"" +
                                                           KEYDATAONSERVER + "\": " + read.error() +
                                                           "; the notices stay as they were");
                               done();
                           }),
        [done](const std::string& error) {
            engine::Debug::LogWarning("NoticeDataController: no \"" + KEYDATAONSERVER + "\" (" + error +
                                      "); the notices stay as they were");
            done();
        });
}
