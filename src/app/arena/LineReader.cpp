/*
 * Next serves lines out of pending_ and polls the descriptor through ReadMore only while no
 * newline is buffered there.
 */
#include "app/arena/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace arena {

bool LineReader::ReadMore() {
    if (ended_) return false;
    pollfd pfd{fd_, POLLIN, 0};
    if (poll(&pfd, 1, 0) <= 0) return false;
    char buf[4096];
    ssize_t n = read(fd_, buf, sizeof buf);
    // Neither error ends the input, so a later call tries again; other errors count as its end.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (n <= 0) {
        ended_ = true;
        return false;
    }
    pending_.append(buf, static_cast<size_t>(n));
    return true;
}

std::optional<std::string> LineReader::Next() {
    size_t nl;
    while ((nl = pending_.find('\n')) == std::string::npos)
        if (!ReadMore()) break;
    if (nl == std::string::npos && !(ended_ && !pending_.empty())) return std::nullopt;
    std::string line = pending_.substr(0, nl);
    // From "ab\ncd", nl is 2 and "cd" stays; an unended last line empties pending_, so ended()
    // turns true.
    pending_.erase(0, nl == std::string::npos ? std::string::npos : nl + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace arena
