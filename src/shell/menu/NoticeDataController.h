#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "platform/json/Json.h"

// The operators' announcements, title data "Notices", read once per login; the menu shows them.
class NoticeDataController : public Singleton<NoticeDataController> {
    ENGINE_CLASS(NoticeDataController, Singleton<NoticeDataController>)

    using Action = std::function<void()>;

    struct Notice {
        std::string Content;
        std::string ImageLink;
        std::string AccessLink;
        std::string Region;  // a country code; empty: every player
        bool IsActive = false;
        JSON_RECORD(Notice, JSON_FIELD(Content, ToString), JSON_FIELD(ImageLink, ToString),
                    JSON_FIELD(AccessLink, ToString), JSON_FIELD(Region, ToString),
                    JSON_FIELD(IsActive, ToBool))
    };

    // In the order they are shown; the last ends on top.
    struct Notices {
        std::vector<Notice> listNotice;
        JSON_RECORD(Notices, JSON_FIELD(listNotice))
    };

    static inline const std::string KEYDATAONSERVER = "Notices";

    Notices notices;

    // Unreadable title data keeps the notices held and still calls onComplete; onFail is never called.
    void GetBaseDataOnServer(Action onComplete, Action onFail);
};
