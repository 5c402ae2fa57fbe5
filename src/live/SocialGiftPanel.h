#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

// The gift center's like-page tab: a gift pack, once, when the app regains the focus after the fan page
// was opened.
class SocialGiftPanel : public engine::Component {
    ENGINE_CLASS(SocialGiftPanel, engine::Component)

    class AssignObjects {
    public:
        engine::Ref<ui::Image> giftPackIcon;
        engine::Ref<engine::GameObject> likeButton;
        engine::Ref<engine::GameObject> likedAlert;
    };
    AssignObjects assignObjects;

    void Set();
    void LikePage() { doLikePage(); }
    void doLikePage();
    bool waitingLike() const { return isWaitingLike; }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    bool isWaitingLike = false;
};
