#include "app/arena/CommandTable.h"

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
    for (const Command& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

CommandResult CommandTable::Run(const std::string& raw, std::ostream& screen) const {
    std::string line = Trim(raw);
    if (!IsCommand(line)) return CommandResult::Done();
    size_t space = line.find_first_of(" \t");
    std::string name = line.substr(0, space);
    std::string args = space == std::string::npos ? "" : Trim(std::string_view(line).substr(space));
    const Command* command = Find(name);
    if (!command) return CommandResult::Fail("Unknown command: " + line);
    return command->run(args, screen);
}

}  // namespace arena
