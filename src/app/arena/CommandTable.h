#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace arena {

// What a command did: its work (play goes on), a failure the player is told of, or the end of play.
struct CommandResult {
    enum class Kind { Done, Failed, Quit };
    Kind kind = Kind::Done;
    std::string error;  // when failed: one line saying what was wrong and how the command is written

    static CommandResult Done() { return {}; }
    static CommandResult Quit() { return {Kind::Quit, ""}; }
    static CommandResult Fail(std::string error) { return {Kind::Failed, std::move(error)}; }
    bool failed() const { return kind == Kind::Failed; }
    bool quit() const { return kind == Kind::Quit; }
};

// One command of the terminal: its name, how it is written, what it does, and its handler, which gets the
// rest of the line (trimmed) and the stream the screens go to.
struct Command {
    std::string name;
    std::string usage;    // "tap N|NAME"
    std::string summary;  // one line for "help"
    std::function<CommandResult(const std::string& args, std::ostream& screen)> run;
};

// The terminal's commands, one table: a line is split into a name and its arguments and given to the command
// of that name.
class CommandTable {
public:
    explicit CommandTable(std::vector<Command> commands) : commands_(std::move(commands)) {}

    // Runs one line; a blank line or a comment ("# ...") does nothing. An unknown name fails and points to
    // "help".
    CommandResult Run(const std::string& line, std::ostream& screen) const;
    // The command of that name, in any case ("TAP" is "tap").
    const Command* Find(std::string_view name) const;
    // Every command with its usage and what it does, one a line.
    std::string Help() const;
    const std::vector<Command>& commands() const { return commands_; }

    // The line without the spaces and tabs around it.
    static std::string Trim(std::string_view s);
    // A line that holds a command, not a blank or a comment.
    static bool IsCommand(std::string_view line);

private:
    std::vector<Command> commands_;
};

}  // namespace arena
