// The terminal's script reader: any bytes of a script file come out as lines without their ends, every
// byte accounted for, and each line is run as a command or refused with a reason.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/arena/CommandTable.h"
#include "app/arena/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    // A pipe holds 64 KiB; larger inputs are cut there.
    const std::size_t n = size < 60000 ? size : 60000;
    if (write(fds[1], data, n) != static_cast<ssize_t>(n)) std::abort();
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);

    const arena::CommandTable table({
        {"tap", "tap N|NAME", "taps",
         [](const std::string& args, std::ostream&) {
             return args.empty() ? arena::CommandResult::Fail("tap needs a name")
                                 : arena::CommandResult::Done();
         }},
        {"quit", "quit", "ends",
         [](const std::string&, std::ostream&) { return arena::CommandResult::Quit(); }},
    });
    arena::LineReader reader(fds[0]);
    std::size_t bytes = 0;
    std::ostringstream screen;
    for (int spins = 0; !reader.ended() && spins < 100000; ++spins) {
        std::optional<std::string> line = reader.Next();
        if (!line) continue;
        if (line->find('\n') != std::string::npos) std::abort();
        bytes += line->size();
        const arena::CommandResult result = table.Run(*line, screen);
        if (result.failed() && result.error.empty()) std::abort();
    }
    close(fds[0]);
    if (!reader.ended() || bytes > n) std::abort();
    return 0;
}
