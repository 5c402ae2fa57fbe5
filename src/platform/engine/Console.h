#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer log console of one world. Tests read its lines; the game sends them to a sink.
class Console {
public:
    enum class Level { Log, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void Write(Level level, std::string text);
    void Log(std::string text) { Write(Level::Log, std::move(text)); }
    void Warning(std::string text) { Write(Level::Warning, std::move(text)); }
    void Error(std::string text) { Write(Level::Error, std::move(text)); }

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

    // Called for every line (the game writes them to a file or stderr).
    std::function<void(const Line&)> sink;
    // Sets the sink and hands it the lines kept so far first, so that what the world logged before the sink
    // came (a warning of its start) reaches it too.
    void Attach(std::function<void(const Line&)> newSink);
    // Lines kept in memory; the oldest go first beyond this.
    size_t capacity = 20000;

private:
    std::vector<Line> lines_;
};

// Writes to the current world's console, or to stderr when no world is current.
namespace Debug {
void Log(std::string text);
void LogWarning(std::string text);
void LogError(std::string text);
}  // namespace Debug

}  // namespace engine
