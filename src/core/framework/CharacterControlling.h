#pragma once

#include "platform/engine/Component.h"

// A marker that character templates carry; it has no fields and does nothing.
class CharacterControlling : public engine::Component {
    ENGINE_CLASS(CharacterControlling, engine::Component)
};
