#pragma once

#include <string>

#include "core/ui/DialogController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One notice: its text, its picture downloaded from the notice's image link, and the link a tap on the
// picture opens.
class NoticeDialog : public DialogController {
    ENGINE_CLASS_METHODS(NoticeDialog, DialogController, ENGINE_METHOD(ImageClick))

    struct AssignObjects {
        engine::Ref<ui::Text> content;
        engine::Ref<ui::Image> image;
        engine::Ref<engine::GameObject> loadingAlert;
    };

    AssignObjects assignObjects;
    std::string content;
    std::string imageLink;
    std::string accessLink;

    // The parameters are the content, the image link and the access link.
    void OnShowDialog() override;
    engine::Routine DownloadAndSetImage(std::string url);
    void ImageClick();
};
