#pragma once

#include <string>

namespace arena_backend {

// A secret of the server (the store's receipt key, the social network's token secret): from the variable
// NAME_FILE (a file holding it) or NAME, never from the command line, where every user of the machine
// could read it. Answers false with `error` set when the file cannot be read; leaves `secret` as it is when
// neither is set.
bool ReadSecret(const char* name, std::string& secret, std::string& error);

}  // namespace arena_backend
