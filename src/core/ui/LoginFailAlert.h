#pragma once

#include <functional>
#include <string>

// The alert of a login step that failed. When the game's own data was at fault (DamagedData has reports)
// it says the data is damaged and names what; else it is the connection failure, with `content` in place of
// its usual text when one is given. Yes runs `onRetry`.
class LoginFailAlert {
public:
    static void Show(std::function<void()> onRetry, const std::string& content = "");
};
