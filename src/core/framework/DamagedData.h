#pragma once

#include <string>

#include "platform/engine/WorldLocal.h"

// What the game could not read of its own data (title data, a cached bundle) while logging in: the login
// road's failure alert names it, instead of blaming the network.
class DamagedData {
public:
    static void Report(const std::string& what);
    // The reports since the last Take, one per line; then none.
    static std::string Take();

private:
    static engine::WorldLocal<std::string> reports;
};
