#pragma once

#include <string>
#include <string_view>

namespace ui {

// Rich-text markup of texts: <color=#RRGGBBAA>...</color>, <b>, <i>, <size=N>, <material=N>, <quad .../>.
class RichText {
public:
    // The text with its markup tags removed; anything that is not a known tag stays as written.
    static std::string ToPlain(std::string_view text);
};

}  // namespace ui
