#pragma once

#include <string>
#include <string_view>

namespace engine {

// Layer names by number (0..31), shared by all worlds; the built-in ones are set, the game adds its own.
namespace Layers {
int NameToLayer(std::string_view name);  // -1 when unknown
std::string LayerToName(int layer);
void SetName(int layer, std::string name);
}  // namespace Layers

}  // namespace engine
