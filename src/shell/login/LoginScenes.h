#pragma once

namespace engine {
class Resources;
}

// The scenes "Login" and "FirstSetCharacterInfo" and the template "PrivacyPolicyDialog"; safe to call more
// than once (a later call puts them back).
class LoginScenes {
public:
    static void Register(engine::Resources& into);
};
