#pragma once

#include <optional>
#include <string>

namespace arena {

// The lines that have arrived on a file descriptor, read without waiting, so that frames go on between them.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    // The next whole line, without its end ("\n" or "\r\n"); none while no whole line has arrived. At the end
    // of input a last line without an end comes out too.
    std::optional<std::string> Next();
    // The input has ended and every line of it has been taken.
    bool ended() const { return ended_ && pending_.empty(); }

private:
    // Reads what has arrived; false when nothing more is there now.
    bool ReadMore();

    int fd_;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace arena
