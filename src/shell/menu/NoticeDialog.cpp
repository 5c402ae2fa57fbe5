/*
 * Fills a notice dialog from its string parameters. The text appears at once, while a coroutine
 * fetches the picture under a loading sign and reveals it only if data came back.
 */
#include "shell/menu/NoticeDialog.h"

#include "core/framework/Extension.h"

#include <cctype>
#include <memory>

#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "platform/web/WebModule.h"
#include "platform/web/WebRequest.h"

namespace {

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void NoticeDialog::OnShowDialog() {
    // Everything is hidden before the parameters are read, so a blank text or image link simply
    // leaves its part hidden.
    SetShown(assignObjects.loadingAlert.get(), false);
    if (ui::Image* i = assignObjects.image.get()) SetShown(i->gameObject(), false);
    if (ui::Text* t = assignObjects.content.get()) SetShown(t->gameObject(), false);
    const size_t given = parameters ? parameters->size() : 0;
    std::string* fields[] = {&content, &imageLink, &accessLink};
    // Takes three parameters at most. With fewer, the remaining fields keep their values: one
    // parameter sets only the content.
    for (size_t i = 0; i < given && i < 3; ++i) *fields[i] = (*parameters)[i];
    if (!Extension::IsBlank(content))
        if (ui::Text* t = assignObjects.content.get()) {
            t->set_text(content);
            SetShown(t->gameObject(), true);
        }
    if (!Extension::IsBlank(imageLink)) StartCoroutine(DownloadAndSetImage(imageLink));
}

// The url is taken by value because the coroutine still uses it after co_await, when a reference
// to the caller's string might no longer hold.
engine::Routine NoticeDialog::DownloadAndSetImage(std::string url) {
    SetShown(assignObjects.loadingAlert.get(), true);
    web::WebRequestPtr request = world().Module<web::WebModule>().Send(web::WebRequest::Get(url));
    co_await request;
    SetShown(assignObjects.loadingAlert.get(), false);
    // A picture that did not come stays hidden rather than showing an empty frame.
    if (!request->succeeded() || request->data.empty()) {
        engine::Debug::LogWarning("NoticeDialog: the picture " + url +
                                  " could not be downloaded; it stays hidden");
        co_return;
    }
    if (ui::Image* i = assignObjects.image.get()) {
        i->set_sprite(ui::Sprite(url));
        SetShown(i->gameObject(), true);
    }
}

void NoticeDialog::ImageClick() {
    world().OpenURL(accessLink);
}
