#pragma once

#include <string>
#include <string_view>
#include <vector>

// The control channel: one command a line, answered by lines that end in "ok" or "error: why".
namespace varnex::standin {

class Standin;

// The words after the command's name.
using Arguments = std::vector<std::string>;

// Returns the lines to print, each ending in a line break, and throws to refuse.
using CommandHandler = std::string (*)(Standin& standin, const Arguments& arguments);

//   const bool kRegistered = RegisterCommand("step", "SECONDS: moves the clock on", Step);
bool RegisterCommand(std::string name, std::string help, CommandHandler handler);

// A stored text as an answer may print it: each control character as "\xNN", so that no text
// ends a line or makes one of its own.
std::string ControlText(std::string_view text);

// The whole answer, without a final line break. Control characters other than the line breaks
// come out as ControlText() writes them, and a line that would read as the end of an answer ("ok",
// "error: ...") is written with a "\" before it.
std::string RunCommand(Standin& standin, std::string_view line);

}  // namespace varnex::standin
