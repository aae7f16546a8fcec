/*
 * Keeps one table from command id to handler, filled by registration and searched by id.
 */
#include "standin/game/commands.h"

#include "engine/base/log.h"

namespace varnex::standin {
namespace {

std::map<int, CommandEntry>& Entries() {
  // Built on first use, so handlers registered during static initialisation find it in whatever
  // order their source files run.
  static std::map<int, CommandEntry> entries;
  return entries;
}

}  // namespace

bool RegisterCommandEntry(int commandId, CommandEntry entry) {
  // The first handler stays; true is returned regardless, so a chain of Handle calls runs on.
  const bool isFirst = Entries().emplace(commandId, std::move(entry)).second;
  if (!isFirst) LogError("Command {} has two handlers.", commandId);
  return true;
}

const CommandEntry* FindCommandEntry(int commandId) {
  const auto found = Entries().find(commandId);
  return found == Entries().end() ? nullptr : &found->second;
}

}  // namespace varnex::standin
