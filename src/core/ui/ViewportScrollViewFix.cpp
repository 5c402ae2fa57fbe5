#include "core/ui/ViewportScrollViewFix.h"

#include "platform/ui/RectTransform.h"

void ViewportScrollViewFix::Awake() {
    ui::RectTransform* r = ui::RectTransform::Of(gameObject());
    r->set_anchorMin({0, 0});
    r->set_anchorMax({1, 1});
    r->set_pivot({0, 1});
}
