#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The gift center's share and invite tab: a gift pack for a feed share and one for an app invitation,
// once a day each, granted only when the social network reports success. Their days are the device's
// local dates.
class FacebookGiftPanel : public engine::Component {
    ENGINE_CLASS(FacebookGiftPanel, engine::Component)

    class Block {
    public:
        engine::Ref<ui::Image> giftPackIcon;
        engine::Ref<engine::GameObject> button;
        engine::Ref<engine::GameObject> doneButton;
        engine::Ref<ui::Text> alert;
    };
    class AssignObjects {
    public:
        Block shareFacebook;
        Block inviteFriends;
    };
    AssignObjects assignObjects;
    bool isCanShare = false;
    bool isCanInviteFriends = false;

    void Set();
    void Share();
    void InviteFriends();

    // The device's local date as a day text.
    static std::string DeviceDayText();

private:
    // Records the day in `day`, saves, redraws and opens the pack.
    void Earned(std::string& day, const std::string& giftPackID);
};
