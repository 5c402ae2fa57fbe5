/*
 * Opens gift packs one after another. OnAwake starts a timed wait, after which Open swaps the icon
 * and draws the rewards; GrantAfter then closes the dialog and grants them. While the shared queue
 * holds more packs, closing the congratulation dialog shows the next one. Set has to run before
 * the first wait ends, because Open reads giftPackID.
 */
#include "live/OpenGiftPackDialog.h"

#include "core/framework/AudioController.h"
#include "core/ui/CongratulationDialog.h"
#include "platform/engine/Console.h"

void OpenGiftPackDialog::OnAwake() {
    DialogController::OnAwake();
    if (engine::GameObject* effect = openedEffect.get()) effect->SetActive(false);
    AudioController::Instance()->PlaySound("snd_openGift", 1.8f);
    StartCoroutine(OpenAfter(kSecondsToOpen));
}

void OpenGiftPackDialog::Set(const std::string& id) {
    giftPackID = id;
    if (ui::Image* icon = giftPackIcon.get()) icon->set_sprite(ui::Sprite::Load(id + "_Icon"));
}

void OpenGiftPackDialog::Set(const std::shared_ptr<std::vector<std::string>>& queue) {
    if (!queue || queue->empty()) {
        engine::Debug::LogWarning("OpenGiftPackDialog: an empty queue of gift packs");
        return;
    }
    // The pointer is shared, not the list copied, so each following dialog works on the same
    // queue.
    listGiftPackID = queue;
    Set(queue->front());
}

engine::Routine OpenGiftPackDialog::OpenAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Open();
}

void OpenGiftPackDialog::Open() {
    if (ui::Image* icon = giftPackIcon.get()) icon->set_sprite(ui::Sprite::Load(giftPackID + "_Opened_Icon"));
    if (engine::Animator* a = giftPackAnimation.get()) a->set_enabled(false);
    if (engine::GameObject* effect = openedEffect.get()) effect->SetActive(true);
    // The rewards are drawn now but granted only after the opened pack has been on view.
    StartCoroutine(
        GrantAfter(kSecondsOpened, RewardDataController::Instance()->GetGiftPackRewards(giftPackID)));
}

engine::Routine OpenGiftPackDialog::GrantAfter(float seconds,
                                               std::vector<RewardDataController::RewardData> rewards) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (engine::GameObject* effect = openedEffect.get()) effect->SetActive(false);
    // A local pointer keeps the queue usable after CloseImmediately, without reading the member
    // again.
    const std::shared_ptr<std::vector<std::string>> queue = listGiftPackID;
    CloseImmediately();
    CongratulationDialog* shown = RewardDataController::Instance()->GotRewards(std::move(rewards), true);
    if (queue->empty()) co_return;
    // Drops the pack just opened: from packs A and B only B is left for the next dialog.
    queue->erase(queue->begin());
    if (!shown) co_return;
    if (queue->empty()) {
        shown->onCloseComplete = nullptr;
    } else {
        // Captures the queue by value and not this dialog, which is closed by then.
        shown->onCloseComplete = [queue] {
            engine::GameObject* go = DialogController::Show("OpenGiftPackDialog");
            if (auto* next = go ? go->GetComponent<OpenGiftPackDialog>() : nullptr) next->Set(queue);
        };
    }
}
