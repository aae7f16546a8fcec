/*
 * Looks a name up in four sources, strongest first, and stops at the first that has it. The
 * shipped file is parsed once and the profile's file again only when the profile folder changes,
 * while the environment is read at each lookup that gets that far.
 */
#include "engine/base/settings.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/global.h"
#include "engine/base/paths.h"

namespace varnex::Settings {
namespace {

DataNode ReadSettings(const Path& file) {
  // A file that cannot be read counts as an empty map, so a profile needs no settings.yaml.
  return DataNode::Parse(TryReadFile(file).value_or("{}"), file.string());
}

struct Sources {
  DataNode shipped = ReadSettings(Paths::Root() / "config/settings.yaml");
  Path profileFolder;
  DataNode profile;
  DataNode overrides;

  const DataNode& OfCurrentProfile() {
    const Path current = Paths::Profile();
    // The folder starts out empty, so the first call reads the file. Later edits to it go unseen
    // while the folder stays the same.
    if (current != profileFolder) {
      profile = ReadSettings(current / "settings.yaml");
      profileFolder = current;
    }
    return profile;
  }
};

std::string VariableName(std::string_view name) {
  std::string variable = "VARNEX_";
  // Unsigned, because std::toupper is undefined for negative values. "wire_key" becomes
  // VARNEX_WIRE_KEY.
  for (const unsigned char letter : name) variable += static_cast<char>(std::toupper(letter));
  return variable;
}

DataNode Lookup(std::string_view name) {
  Sources& sources = Global<Sources>();
  if (const DataNode* value = sources.overrides.Find(name)) return *value;
  // A variable that is set but empty still counts and hides both files.
  if (const char* value = std::getenv(VariableName(name).c_str())) return DataNode(value);
  if (const DataNode* value = sources.OfCurrentProfile().Find(name)) return *value;
  if (const DataNode* value = sources.shipped.Find(name)) return *value;
  throw ContentError(fmt::format("the setting '{}' is missing from config/settings.yaml", name));
}

}  // namespace

std::string Text(std::string_view name) { return Lookup(name).AsText(); }

int Int(std::string_view name) { return Lookup(name).AsInt(); }

void Override(std::string_view name, std::string value) {
  Global<Sources>().overrides.Set(name, DataNode(std::move(value)));
}

}  // namespace varnex::Settings
