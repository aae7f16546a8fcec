/*
 * Converts a script between its packed asset, its ten lists by kind and one merged sequence, and
 * builds it from authored lines. Two helpers carry the work: ForEachList visits all the lists in a
 * fixed order for reading, writing and merging, while WithListOf picks the one list that belongs
 * to a command number. Authored lines are wide rows, from which each kind copies just its own
 * columns by name. A new kind has to be entered in both helpers.
 */
#include "masterdata/story/story_script.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/strings.h"
#include "masterdata/records/rows/story_rows.h"
#include "masterdata/records/table_io.h"
#include "masterdata/records/vocabulary/general_ids.h"

namespace varnex {
namespace {

// The line break is part of the signature, so what follows it starts directly with the first
// list's length.
constexpr std::string_view kSignature = "# LoveVarnex script\n";

using Script = AcMasterDataLoveVarnexScript;

// The lists in the order in which a script's commands are merged.
template <class Self, class Visit>
void ForEachList(Self& script, Visit&& visit) {
  // This order is also the asset's format: the lists are packed without a tag, so moving a line
  // makes existing assets fail or be misread. It also decides which of two commands with the same
  // index comes first in Merged.
  visit(script.message);
  visit(script.setHero);
  visit(script.setBG);
  visit(script.playHero);
  visit(script.fade);
  visit(script.wait);
  visit(script.game);
  visit(script.gameOver);
  visit(script.choose);
  visit(script.label);
}

// Calls `visit` with the list of the command's kind; false if there is none.
template <class Self, class Visit>
bool WithListOf(Self& script, int command, Visit&& visit) {
  switch (command) {
    case MASTER_LOVEVARNEX_ID::CMD_MSG: visit(script.message); return true;
    case MASTER_LOVEVARNEX_ID::CMD_SETHERO: visit(script.setHero); return true;
    case MASTER_LOVEVARNEX_ID::CMD_PLAYHERO: visit(script.playHero); return true;
    case MASTER_LOVEVARNEX_ID::CMD_SETBG: visit(script.setBG); return true;
    case MASTER_LOVEVARNEX_ID::CMD_FADE: visit(script.fade); return true;
    case MASTER_LOVEVARNEX_ID::CMD_WAIT: visit(script.wait); return true;
    case MASTER_LOVEVARNEX_ID::CMD_GAME: visit(script.game); return true;
    case MASTER_LOVEVARNEX_ID::CMD_GAMEOVER: visit(script.gameOver); return true;
    case MASTER_LOVEVARNEX_ID::CMD_CHOOSE: visit(script.choose); return true;
    case MASTER_LOVEVARNEX_ID::CMD_LABEL: visit(script.label); return true;
    default: return false;
  }
}

// The argument serves only to deduce Record; the list's contents are not looked at.
template <class Record>
const TableSchema& SchemaOf(const AcMasterDataLoveVarnexList<Record>&) {
  return Record::Table();
}

// Copies the fields that `to` reads from the fields of the same name in `from`.
void CopyCells(const TableSchema& fromSchema, const void* from, const TableSchema& toSchema,
               void* to) {
  // The target's columns lead, so cells of the line that the kind does not read are passed over
  // here; UnreadColumns is what reports them.
  for (const Column* column : toSchema.ReadColumns()) {
    const Column* source = fromSchema.FindColumn(column->name);
    if (!source) throw std::logic_error("a story line has no column " + column->name);
    std::visit(
        [&](auto* target, auto* value) {
          // The visitor is compiled for every pairing of cell types, so the assignment must be
          // hidden from unequal ones. Those throw at run time rather than convert.
          if constexpr (std::is_same_v<decltype(target), decltype(value)>) {
            *target = *value;
          } else {
            throw std::logic_error("a story line's " + column->name + " is of another type");
          }
        },
        column->cellOf(to), source->cellOf(const_cast<void*>(from)));
  }
}

template <class Record>
void AppendLine(AcMasterDataLoveVarnexList<Record>& list, const StoryLineRow& line) {
  // Filled before it is listed, so a throw from CopyCells leaves the list as it was.
  const auto record = MakePtr<Record>();
  CopyCells(StoryLineRow::Table(), &line, Record::Table(), record.get());
  list.recordList.push_back(record);
}

}  // namespace

RecordList<AcMasterDataLoveVarnexRecord> Script::Merged() const {
  RecordList<AcMasterDataLoveVarnexRecord> all;
  ForEachList(*this, [&](const auto& list) {
    all.insert(all.end(), list.recordList.begin(), list.recordList.end());
  });
  // The sort must be stable: a message and a fade that both have index 5 stay in list order,
  // message first.
  std::ranges::stable_sort(all, {}, [](const auto& command) { return command->Index(); });
  return all;
}

Script Script::FromAsset(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) throw ContentError("not a script of the dating minigame");
  Script script;
  std::string_view rest = bytes.substr(kSignature.size());
  ForEachList(script, [&](auto& list) {
    const size_t lineEnd = rest.find('\n');
    const std::optional<int64_t> length = ParseInt64(rest.substr(0, lineEnd));
    // The order of the tests matters. Once a line end is known to exist the subtraction cannot
    // wrap, and a negative length is refused before the cast would turn it into a huge one.
    if (lineEnd == std::string_view::npos || !length || *length < 0 ||
        static_cast<size_t>(*length) > rest.size() - lineEnd - 1) {
      throw ContentError("the script's list of " + SchemaOf(list).name + " is cut short");
    }
    // If rest begins with "12" and a line break, lineEnd is 2: the list gets the 12 bytes from
    // offset 3, and 15 bytes are then dropped to reach the next length.
    list.LoadFromListAsset(rest.substr(lineEnd + 1, static_cast<size_t>(*length)));
    rest.remove_prefix(lineEnd + 1 + static_cast<size_t>(*length));
  });
  return script;
}

std::string Script::ToAsset() const {
  std::string bytes(kSignature);
  ForEachList(*this, [&](const auto& list) {
    // Packed first because its length in bytes goes before it. An empty list still gets its length
    // line, which FromAsset expects.
    const std::string packed = list.ToListAsset();
    bytes += fmt::format("{}\n{}", packed.size(), packed);
  });
  return bytes;
}

bool Script::Add(const StoryLineRow& line) {
  return WithListOf(*this, line.command, [&](auto& list) { AppendLine(list, line); });
}

std::vector<std::string> Script::UnreadColumns(const StoryLineRow& line) {
  std::vector<std::string> unread;
  // An empty script, needed only so that WithListOf can supply the list type of the command. For
  // an unknown command nothing is visited and the result is empty.
  const Script none;
  const StoryLineRow blank;
  WithListOf(none, line.command, [&](const auto& list) {
    const TableSchema& kind = SchemaOf(list);
    for (const Column& column : StoryLineRow::Table().columns) {
      if (kind.FindColumn(column.name)) continue;
      // A cell counts as set if its text differs from that of a default row, so a value written
      // out but equal to the default is not reported.
      if (CellText(column, &line) != CellText(column, &blank)) unread.push_back(column.name);
    }
  });
  return unread;
}

}  // namespace varnex
