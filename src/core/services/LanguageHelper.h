#pragma once

#include <string>

// The device's system language as a two-letter upper-case code.
class LanguageHelper {
public:
    // A language the table does not list (the two Chinese variants and an unknown one included) gives "EN".
    static std::string Get2LetterISOCodeFromSystemLanguage();
};
