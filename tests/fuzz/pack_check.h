#pragma once

// What the fuzz target of the content check does with an input: the first line names a source, the
// rest is its text, which `varnex-pack --check` validates alone in a content folder of its own.
// Every problem must name the file and the line; a problem without them, anything that escapes
// the check, a crash or an unbounded allocation is a finding.

#include <cctype>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/byte_views.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "pack/packer.h"

namespace varnex::fuzz {

inline constexpr std::string_view kCheckedSources[] = {
    "Main/checked.prefab.yaml", "scenes/Checked.scene.yaml", "Main/checked.family.yaml",
    "Main/checked.anim.yaml", "Main/checked.wording.yaml"};

// "tables/NAME" gives that table's source; a name of one of the kinds above, that kind; anything
// else one of them by hash. So no input chooses where its file is written.
inline std::string CheckedSourceFor(std::string_view name) {
  if (name.starts_with("tables/")) {
    const std::string_view table = name.substr(7);
    const bool isName =
        !table.empty() && table.size() <= 64 && std::ranges::all_of(table, [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
    if (isName) return fmt::format("tables/{}/checked.csv", table);
  }
  for (const std::string_view source : kCheckedSources) {
    if (name.ends_with(source.substr(source.find('.')))) return std::string(source);
  }
  return std::string(
      kCheckedSources[std::hash<std::string_view>()(name) % std::size(kCheckedSources)]);
}

inline Path CheckFolder() {
  return std::filesystem::temp_directory_path() /
         ("varnex-fuzz-pack-" + std::to_string(static_cast<long>(::getpid())));
}

inline void pack_check(std::span<const uint8_t> input) {
  const std::string_view text = AsChars(input);
  const size_t lineEnd = std::min(text.find('\n'), text.size());
  const std::string source = CheckedSourceFor(text.substr(0, lineEnd));
  const Path folder = CheckFolder();
  std::filesystem::remove_all(folder / "content");
  WriteFile(folder / "content" / source,
            std::string(text.substr(std::min(lineEnd + 1, text.size()))));
  const std::vector<std::string> problems =
      pack::Pack({.content = folder / "content", .cache = folder / "cache"});
  ResetGlobals();
  const std::string file = (folder / "content" / source).string();
  for (const std::string& problem : problems) {
    const std::string_view place = std::string_view(problem).substr(0, problem.find(' '));
    const bool namesTheLine = place.starts_with(file + ":") && place.size() > file.size() + 2 &&
                              std::isdigit(static_cast<unsigned char>(place[file.size() + 1]));
    if (!namesTheLine) throw std::logic_error("a problem without its file and line: " + problem);
  }
}

}  // namespace varnex::fuzz
