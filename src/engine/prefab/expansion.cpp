#include "engine/prefab/expansion.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/prefab/parameters.h"
#include "engine/scene/asset.h"

namespace varnex {
namespace {

constexpr std::string_view kPlainKeys[] = {"name",     "active",   "layer", "tag",
                                           "position", "rotation", "scale", "slot"};
constexpr int kDeepestUse = 32;

// Child positions from an object down to one of its descendants.
using Route = std::vector<size_t>;

struct UseDepth {
  int value = 0;
};

std::map<std::string_view, PrefabShorthand>& Shorthands() {
  static std::map<std::string_view, PrefabShorthand> shorthands;
  return shorthands;
}

DataNode& Follow(DataNode& object, const Route& route) {
  DataNode* node = &object;
  for (const size_t index : route) node = &node->Find("children")->Items()[index];
  return *node;
}

// The shallowest match among the object and its descendants. The walk keeps each node's parent,
// and only the route to the match is spelled out.
template <class Predicate>
std::optional<Route> Search(const DataNode& object, Predicate matches) {
  struct Visit {
    const DataNode* node;
    size_t parent;
    size_t child;
  };
  std::vector<Visit> queue{{&object, 0, 0}};
  for (size_t i = 0; i < queue.size(); ++i) {
    const DataNode& node = *queue[i].node;
    if (matches(node)) {
      Route route;
      for (size_t at = i; at != 0; at = queue[at].parent) route.push_back(queue[at].child);
      std::ranges::reverse(route);
      return route;
    }
    const DataNode& children = node["children"];
    for (size_t child = 0; child < children.Size(); ++child) {
      queue.push_back({&children.At(child), i, child});
    }
  }
  return std::nullopt;
}

std::optional<Route> FindSlot(const DataNode& object) {
  return Search(object, [](const DataNode& node) { return node.Find("slot") != nullptr; });
}

DataNode& FindByPath(DataNode& object, const DataNode& entry) {
  DataNode* node = &object;
  for (std::string_view path = entry.Key(); !path.empty();) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    const std::optional<Route> route = Search(*node, [&](const DataNode& candidate) {
      return &candidate != node && candidate["name"].AsText() == name;
    });
    if (!route) entry.Fail(fmt::format("there is no \"{}\" to override", entry.Key()));
    node = &Follow(*node, *route);
  }
  return *node;
}

// Takes [A, {B: {...}}] or {A: ~, B: {...}}. A class listed again is one more component, "A#2".
// The fields are moved out of what is written.
void MergeComponents(DataNode& object, DataNode& written) {
  std::map<std::string, int> uses;
  const auto merge = [&](const std::string& type, DataNode& fields, const DataNode& place) {
    const int count = ++uses[type];
    DataNode& merged =
        ComponentFields(object, count > 1 ? fmt::format("{}#{}", type, count) : type);
    merged.SetPlace(place);
    if (!fields.IsMap() && !fields.IsNull()) fields.Fail("expected the fields of " + type);
    for (DataNode& field : fields.Items()) {
      const std::string key = field.Key();
      merged.Set(key, std::move(field));
    }
  };
  const auto mergeItem = [&](DataNode& item) {
    DataNode noFields;
    if (item.IsScalar()) merge(item.AsText(), noFields, item);
    for (DataNode& entry : item.Items()) merge(entry.Key(), entry, entry);
  };
  if (written.IsList()) {
    for (DataNode& item : written.Items()) mergeItem(item);
  } else if (!written.IsNull()) {
    mergeItem(written);
  }
}

// The keys that belong to the shorthands written in an object.
std::vector<std::string_view> CompanionsIn(const DataNode& written) {
  std::vector<std::string_view> companions;
  for (const DataNode& entry : written.Items()) {
    const auto shorthand = Shorthands().find(entry.Key());
    if (shorthand == Shorthands().end()) continue;
    companions.insert(companions.end(), shorthand->second.companions.begin(),
                      shorthand->second.companions.end());
  }
  return companions;
}

void AddChildren(DataNode& object, DataNode& written);

// Lays what is written over an expanded object; children go to the end of `slot`. What becomes
// part of the object is moved out of `written`.
void Overlay(DataNode& object, DataNode& written, const Route& slot) {
  const std::vector<std::string_view> companions = CompanionsIn(written);
  for (DataNode& entry : written.Items()) {
    const std::string& key = entry.Key();
    if (key == "override" || std::ranges::count(companions, key) > 0) continue;
    const auto shorthand = Shorthands().find(key);
    if (std::ranges::count(kPlainKeys, key) > 0) {
      object.Set(key, entry);
    } else if (key == "field") {
      for (const DataNode& name : entry.OneOrMany()) object.Ensure(key).Append(name);
    } else if (key == "components") {
      MergeComponents(object, entry);
    } else if (key == "children") {
      AddChildren(Follow(object, slot), entry);
    } else if (shorthand != Shorthands().end()) {
      DataNode& target = shorthand->second.appliesToSlot ? Follow(object, slot) : object;
      shorthand->second.apply(target, entry, written);
      if (shorthand->second.holdsChildren) AddChildren(target, entry);
    } else {
      entry.Fail(fmt::format("unknown key or parameter \"{}\"", key));
    }
  }
  if (DataNode* overrides = written.Find("override")) {
    for (DataNode& entry : overrides->Items()) Overlay(FindByPath(object, entry), entry, {});
  }
}

DataNode ExpandFile(DataNode source, DataNode& user, std::string_view path);

// A prefab that declares no parameters expands the same wherever it is used, so one expansion
// keeps what it has made of each and copies it for the next use. Each entry holds its source, so
// that no other tree can come to stand at the same address while the expansion runs.
struct UsedExpansion {
  Ptr<const DataNode> source;
  DataNode expanded;
};
using UsedExpansions = std::unordered_map<const DataNode*, UsedExpansion>;
thread_local UsedExpansions* t_usedExpansions = nullptr;

DataNode ExpandUsed(DataNode& user) {
  const DataNode path = user.Take("use");
  const Ptr<const DataNode> source = AssetLibrary::FindData(path.AsText());
  if (!source) path.Fail(fmt::format("there is no prefab \"{}\"", path.AsText()));
  const bool isPlain = (*source)["params"].Size() == 0 && t_usedExpansions;
  if (isPlain) {
    const auto kept = t_usedExpansions->find(source.get());
    if (kept != t_usedExpansions->end()) return kept->second.expanded;
  }
  int& depth = Global<UseDepth>().value;
  if (depth >= kDeepestUse) path.Fail("prefabs use each other in a circle");
  ++depth;
  const Subscription leave([&depth] { --depth; });
  DataNode expanded = ExpandFile(*source, user, path.AsText());
  if (isPlain) t_usedExpansions->try_emplace(source.get(), UsedExpansion{source, expanded});
  return expanded;
}

DataNode ExpandObject(DataNode written, bool isFileRoot) {
  if (!written.IsMap()) written.Fail("expected an object");
  DataNode object = written.Find("use") ? ExpandUsed(written) : DataNode::Map();
  object.SetPlace(written);
  const std::optional<Route> slot = FindSlot(object);
  if (slot) Follow(object, *slot).Take("slot");
  // `slot: true` beside `use` hands the used prefab's slot on, as a file's root does by itself.
  const bool handsSlotOn = slot && (!written.Take("slot").IsNull() || isFileRoot);
  Overlay(object, written, slot.value_or(Route()));
  if (handsSlotOn && !FindSlot(object)) Follow(object, *slot).Set("slot", DataNode("true"));
  return object;
}

// Expands objects as written, one or a list, moving them out of `written`, and appends them.
void AddChildren(DataNode& object, DataNode& written) {
  const auto add = [&object](DataNode& entry) {
    for (DataNode& child : Unroll(std::move(entry))) {
      DataNode expanded = ExpandObject(std::move(child), false);
      object.Ensure("children").Append(std::move(expanded));
    }
  };
  if (written.IsList()) {
    for (DataNode& entry : written.Items()) add(entry);
  } else if (!written.IsNull()) {
    add(written);
  }
}

DataNode ExpandFile(DataNode source, DataNode& user, std::string_view path) {
  const DataNode arguments = TakeArguments(source.Take("params"), user);
  Substitute(source, arguments);
  if (!source.Find("name")) {
    source.Set("name", DataNode(std::string(path.substr(path.rfind('/') + 1))));
  }
  return ExpandObject(std::move(source), true);
}

}  // namespace

bool RegisterShorthand(PrefabShorthand shorthand) {
  const std::string_view key = shorthand.key;
  if (!Shorthands().emplace(key, std::move(shorthand)).second) {
    throw std::logic_error(fmt::format("two prefab shorthands are named {}", key));
  }
  return true;
}

DataNode& ComponentFields(DataNode& object, std::string_view type) {
  return object.Ensure("components").Ensure(type);
}

bool HasRequiredParameters(const DataNode& source) {
  return std::ranges::any_of(source["params"].Items(), IsRequiredParameter);
}

DataNode ExpandPrefab(const DataNode& source, std::string_view path) {
  UsedExpansions used;
  UsedExpansions* const outer = std::exchange(t_usedExpansions, &used);
  const Subscription restore([outer] { t_usedExpansions = outer; });
  DataNode noArguments = DataNode::Map();
  noArguments.SetPlace(source);
  return ExpandFile(source, noArguments, path);
}

}  // namespace varnex
