/*
 * Works on prefab data before any object exists: it gathers arguments, puts them into a tree and
 * turns one written object into none, one or several. Substitute serves both a prefab's parameters
 * and the rounds of `repeat` and `each`, which Unroll treats as arguments too.
 */
#include "engine/prefab/parameters.h"

#include <fmt/format.h>

namespace varnex {
namespace {

// Finds the argument for a node that is just `$name`, which can then become a list or map.
// `${name}` finds nothing here, as it looks up `{name}`, and is left to SubstituteInText.
const DataNode* WholeArgument(const DataNode& node, const DataNode& arguments) {
  if (!node.IsScalar() || !node.AsText().starts_with('$')) return nullptr;
  return arguments.Find(std::string_view(node.AsText()).substr(1));
}

// A mark without an argument stays as text, so `${index}` can outlast the prefab's own parameters
// until Unroll fills it in.
void SubstituteInText(DataNode& node, const DataNode& arguments) {
  if (node.AsText().find("${") == std::string::npos) return;
  std::string text = node.AsText();
  for (const DataNode& argument : arguments.Items()) {
    const std::string mark = "${" + argument.Key() + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), argument.AsText());
      // Goes on behind the inserted text, or an argument that contains its own mark would loop
      // forever.
      at += argument.AsText().size();
    }
  }
  node.SetText(std::move(text));
}

// Text holds unless it is empty or `false`, so `0` holds.
bool Holds(const DataNode& condition) {
  if (!condition.IsScalar()) return condition.Size() > 0;
  return !condition.AsText().empty() && condition.AsText() != "false";
}

// Removes both keys, since Overlay would reject them as unknown. A missing `if` counts as true.
bool TakeConditions(DataNode& object) {
  const bool wanted = !object.Find("if") || Holds(object.Take("if"));
  return !Holds(object.Take("unless")) && wanted;
}

// One map of arguments per copy: `index` from 0, `number` from 1, `item`, and the item's own keys.
std::vector<DataNode> TakeRounds(DataNode& object) {
  const DataNode repeat = object.Take("repeat");
  std::vector<DataNode> items = object.Take("each").OneOrMany();
  // `repeat` sets the count: beside an `each` of two items, 3 adds an empty one, 1 keeps the
  // first, and a negative number leaves none.
  if (!repeat.IsNull()) items.resize(std::max(repeat.AsInt(), 0));
  std::vector<DataNode> rounds;
  for (const DataNode& item : items) {
    DataNode round = item.IsMap() ? item : DataNode::Map();
    round.SetPlace(object);
    round.Set("item", item);
    round.Set("index", DataNode(std::to_string(rounds.size())));
    round.Set("number", DataNode(std::to_string(rounds.size() + 1)));
    // Gives the round the keys that only other items have, as nulls. For {a: 1} and {b: 2}, `$b`
    // is then dropped in the first round instead of staying as text.
    for (const DataNode& other : items) {
      if (!other.IsMap()) continue;
      for (const DataNode& key : other.Items()) round.Ensure(key.Key());
    }
    rounds.push_back(std::move(round));
  }
  return rounds;
}

// What an item that is a whole argument becomes in `node`, keyed and placed as Append and Set do.
DataNode Replacement(const DataNode& node, const DataNode& item, const DataNode& argument) {
  DataNode holder = node.IsList() ? DataNode::List() : DataNode::Map();
  holder.SetPlace(node);
  if (node.IsList()) return std::move(holder.Append(argument));
  return std::move(holder.Set(item.Key(), argument));
}

// A null argument removes its entry, but `if` and `each` stay: without them the object would be
// built once, as if unconditional.
bool IsDropped(const DataNode& node, const DataNode& item, const DataNode& argument) {
  if (!argument.IsNull()) return false;
  return node.IsList() || (item.Key() != "if" && item.Key() != "each");
}

}  // namespace

bool IsRequiredParameter(const DataNode& declaration) {
  return declaration.IsScalar() && declaration.AsText() == "required";
}

DataNode TakeArguments(const DataNode& declarations, DataNode& user) {
  DataNode arguments = DataNode::Map();
  for (const DataNode& declaration : declarations.Items()) {
    const std::string& name = declaration.Key();
    // Taking the key leaves `user` with what Overlay should lay over the prefab. A key written as
    // null still counts as given.
    if (user.Find(name)) {
      arguments.Set(name, user.Take(name));
    } else if (IsRequiredParameter(declaration)) {
      user.Fail(fmt::format("the parameter \"{}\" is required", name));
    } else {
      arguments.Set(name, declaration);
    }
  }
  return arguments;
}

// In place: the items that stay are moved forward over those that are dropped.
void Substitute(DataNode& node, const DataNode& arguments) {
  if (arguments.Size() == 0) return;
  if (node.IsScalar()) return SubstituteInText(node, arguments);
  std::vector<DataNode>& items = node.Items();
  size_t kept = 0;
  for (size_t at = 0; at < items.size(); ++at) {
    DataNode& item = items[at];
    const DataNode* argument = WholeArgument(item, arguments);
    if (!argument) {
      Substitute(item, arguments);
    } else if (IsDropped(node, item, *argument)) {
      continue;
    } else {
      // The inserted argument is not searched for marks again.
      item = Replacement(node, item, *argument);
    }
    if (kept != at) items[kept] = std::move(item);
    ++kept;
  }
  // With [a, $b, c] and a null b, c has moved to index 1, and the leftover at index 2 goes here.
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

std::vector<DataNode> Unroll(DataNode written) {
  std::vector<DataNode> objects;
  if (written.Find("repeat") || written.Find("each")) {
    for (const DataNode& round : TakeRounds(written)) {
      DataNode object = written;
      Substitute(object, round);
      // Tested after substitution, so a condition can depend on the round.
      if (TakeConditions(object)) objects.push_back(std::move(object));
    }
  } else if (TakeConditions(written)) {
    objects.push_back(std::move(written));
  }
  return objects;
}

}  // namespace varnex
