/*
 * Splits a typed line into a name and the rest, finds the command and returns whatever its handler
 * returns. Run trims the line and drops blanks and comments first, so the name it looks up is
 * never empty.
 */
#include "app/arena/CommandTable.h"

#include <algorithm>
#include <cctype>

namespace arena {

std::string CommandTable::Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

bool CommandTable::IsCommand(std::string_view line) {
    std::string trimmed = Trim(line);
    return !trimmed.empty() && trimmed[0] != '#';
}

const Command* CommandTable::Find(std::string_view name) const {
    // The parameters are unsigned char because tolower is undefined for negative values, which
    // bytes above 127 would be as plain char.
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Lengths are compared too, so "ta" does not find "tap". If two commands share a name, the
    // first in the table wins.
    for (const Command& c : commands_)
        if (std::equal(c.name.begin(), c.name.end(), name.begin(), name.end(), same)) return &c;
    return nullptr;
}

std::string CommandTable::Help() const {
    size_t width = 0;
    for (const Command& c : commands_) width = std::max(width, c.usage.size());
    std::string text = "Commands (in any case):\n";
    // Pads to the longest usage plus two: if that is 12 long, a usage of 3 gets 11 spaces. `width`
    // is the maximum, so the unsigned subtraction cannot wrap.
    for (const Command& c : commands_)
        text += "  " + c.usage + std::string(width - c.usage.size() + 2, ' ') + c.summary + "\n";
    return text;
}

CommandResult CommandTable::Run(const std::string& raw, std::ostream& screen) const {
    std::string line = Trim(raw);
    if (!IsCommand(line)) return CommandResult::Done();
    size_t space = line.find_first_of(" \t");
    std::string name = line.substr(0, space);
    // A line of one word has no blank, and substr from npos would throw, hence the test. "TAP  2
    // north" gives the arguments "2 north".
    std::string args = space == std::string::npos ? "" : Trim(std::string_view(line).substr(space));
    const Command* command = Find(name);
    if (!command)
        return CommandResult::Fail("Unknown command: " + line + " (type help for the list of commands)");
    return command->run(args, screen);
}

}  // namespace arena
