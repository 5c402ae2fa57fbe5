/*
 * Keeps log lines in memory and hands them to a sink, while the Debug functions pick the current
 * world's console or fall back to stderr.
 */
#include "platform/engine/Console.h"

#include <cstdio>

#include "platform/engine/World.h"

namespace engine {

void Console::Write(Level level, std::string text) {
    // A full list loses its older half in one erase, so the cost of moving lines is spread over
    // many writes: at 20000 lines, 10000 go.
    if (lines_.size() >= capacity && !lines_.empty())
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(lines_.size() / 2));
    lines_.push_back({level, std::move(text)});
    // The sink gets a reference into lines_, which a later write may move or erase, so a sink that
    // keeps the line must copy it.
    if (sink) sink(lines_.back());
}

void Console::Attach(std::function<void(const Line&)> newSink) {
    sink = std::move(newSink);
    if (sink)
        for (const Line& line : lines_) sink(line);
}

bool Console::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

size_t Console::Count(std::string_view fragment) const {
    size_t n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

namespace Debug {
namespace {
void Write(Console::Level level, std::string text) {
    if (World* w = World::Current()) {
        w->console().Write(level, std::move(text));
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}
}  // namespace
void Log(std::string text) {
    Write(Console::Level::Log, std::move(text));
}
void LogWarning(std::string text) {
    Write(Console::Level::Warning, std::move(text));
}
void LogError(std::string text) {
    Write(Console::Level::Error, std::move(text));
}
}  // namespace Debug

}  // namespace engine
