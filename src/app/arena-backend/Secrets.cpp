/*
 * Looks in two places for a secret, the file first: once NAME_FILE is set and not empty, NAME is
 * not read, even when the file fails.
 */
#include "app/arena-backend/Secrets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace arena_backend {

bool ReadSecret(const char* name, std::string& secret, std::string& error) {
    const std::string fileVariable = std::string(name) + "_FILE";
    if (const char* path = std::getenv(fileVariable.c_str()); path && *path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot read the file that " + fileVariable + " names: " + path;
            return false;
        }
        std::ostringstream text;
        text << file.rdbuf();
        std::string value = text.str();
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        // A file holding nothing but line ends counts as empty too, as those were stripped above.
        if (value.empty()) {
            error = "the file that " + fileVariable + " names is empty: " + path;
            return false;
        }
        secret = std::move(value);
        return true;
    }
    // An empty variable counts as unset. The answer is still true, so a caller that needs the
    // secret must look at its value.
    if (const char* value = std::getenv(name); value && *value) secret = value;
    return true;
}

}  // namespace arena_backend
