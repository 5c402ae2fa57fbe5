#pragma once

#include <iosfwd>

namespace arena {

// The `arena` program: reads the command line, then plays, runs a script or reseeds. Screens and answers go
// to `out`, errors to `err`; usage errors exit with 2. Returns the exit code.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace arena
