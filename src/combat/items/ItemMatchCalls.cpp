/*
 * Hands out the current world's own set of screen handlers.
 */
#include "combat/items/ItemMatchCalls.h"

engine::WorldLocal<ItemMatchCalls> ItemMatchCalls::current_;

ItemMatchCalls& ItemMatchCalls::Get() {
    return *current_;
}
