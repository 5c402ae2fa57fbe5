#pragma once

#include "platform/engine/Component.h"

// Two picture settings of a map scene, taken from its layout file. Nothing reads them yet.
class MatchSeparateSettings : public engine::Component {
    ENGINE_CLASS(MatchSeparateSettings, engine::Component)

public:
    bool useBloom = false;
    float bloomAmount = 0.5f;
};
