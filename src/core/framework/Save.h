#pragma once

#include <string>

// The preference wrapper: reads and writes the current world's local preferences, flushing each write
// to storage at once.
class Save {
public:
    static void SetInt(const std::string& id, int value);
    static int GetInt(const std::string& id, int defaultValue);
    static void SetString(const std::string& id, const std::string& value);
    static std::string GetString(const std::string& id, const std::string& defaultValue);
    // Removes every stored preference, without a flush of its own.
    static void DeleteAll();
};
