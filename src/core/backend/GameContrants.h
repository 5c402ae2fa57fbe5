#pragma once

#include <string>

#include "platform/engine/Color.h"

// Game-wide constants. The design has it as a component with no behaviour of its own; nothing here needs
// an object, so it is a plain holder of nested constants.
class GameContrants {
public:
    // Stored as its number (the character record's default weapon).
    enum class WeaponTypes { Gun = 0, SecondWeapon = 1 };

    // Colour values for widgets, hex texts for rich-text colour tags. Green and Yellow differ between the
    // two forms; each is used as it is.
    class Colors {
    public:
        static constexpr engine::Color Green{0.0f, 221.0f / 255.0f, 56.0f / 255.0f, 1.0f};
        static constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
        static constexpr engine::Color Yellow{1.0f, 248.0f / 255.0f, 0.0f, 1.0f};

        static inline const std::string Green_Hex = "#00FF2CFF";
        static inline const std::string Red_Hex = "#FF0000FF";
        static inline const std::string Yellow_Hex = "#FFF800FF";
    };

    // The backend's virtual-currency codes and catalogue names.
    class Backend {
    public:
        static inline const std::string GEM_CODE = "GE";
        static inline const std::string GOLD_CODE = "GO";
        static inline const std::string GUN_CATALOG = "GUNS";
        static inline const std::string SWORD_CATALOG = "SWORDS";
    };
};
