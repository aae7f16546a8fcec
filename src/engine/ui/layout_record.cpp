#include "engine/ui/layout_pass.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

LayoutRecord::LayoutInputs InputsOf(const UiLayout& layout) {
  return {layout.Kind(),  layout.Padding(), layout.Gap(),
          layout.Align(), layout.Justify(), layout.Columns()};
}

bool operator==(const LayoutRecord::LayoutInputs& a, const LayoutRecord::LayoutInputs& b) {
  return a.kind == b.kind && a.padding == b.padding && a.gap == b.gap && a.align == b.align &&
         a.justify == b.justify && a.columns == b.columns;
}

LayoutRecord::ItemInputs InputsOf(const UiLayoutItem& item) {
  return {item.MinSize(), item.PreferredSize(), item.MaxSize(), item.Grow(), item.Aspect()};
}

bool operator==(const LayoutRecord::ItemInputs& a, const LayoutRecord::ItemInputs& b) {
  return a.minSize == b.minSize && a.preferredSize == b.preferredSize && a.maxSize == b.maxSize &&
         a.grow == b.grow && a.aspect == b.aspect;
}

}  // namespace

std::shared_ptr<LayoutRecord> LayoutPass::Remember() const {
  auto record = std::make_shared<LayoutRecord>();
  record->m_rootSize = m_root.rect->Size();
  record->m_entries = RememberBranch(true, record->m_update);
  for (const LayoutRecord::Entry& entry : record->m_entries) record->m_ids.push_back(entry.id);
  return record;
}

std::vector<LayoutRecord::Entry> LayoutPass::RememberBranch(bool anchored, unsigned update) const {
  std::vector<LayoutRecord::Entry> entries;
  Remember(m_root, anchored, update, entries);
  return entries;
}

// Returns how many texts of the branch wait for their keys.
unsigned LayoutPass::Remember(const Node& node, bool anchored, unsigned update,
                              std::vector<LayoutRecord::Entry>& entries) {
  const size_t at = entries.size();
  LayoutRecord::Entry& entry = entries.emplace_back();
  entry.rect = node.rect;
  entry.id = node.rect->InstanceId();
  entry.anchored = anchored;
  entry.update = update;
  entry.preferred = node.preferred;
  entry.minimum = node.minimum;
  entry.size = node.size;
  entry.rectInputs = node.rect->InputsRevision();
  entry.margin = node.rect->m_margin;
  entry.floating = node.rect->m_floating;
  entry.text = node.text;
  if (node.text) entry.textShape = node.text->ShapeVersion();
  entry.layout = node.layout;
  if (node.layout) entry.layoutInputs = varnex::InputsOf(*node.layout);
  entry.item = node.item;
  if (node.item) entry.itemInputs = varnex::InputsOf(*node.item);
  entry.scrollAxis = node.scrollAxis;
  entry.waitsForKey = node.text && !node.text->PendingKey().empty();
  // Read after the pass, which moved and reshaped what it laid out.
  entry.arranged = node.rect->Object().ArrangementVersion();
  unsigned waiting = entry.waitsForKey ? 1 : 0;
  for (const Node& child : node.children) {
    waiting += Remember(child, !node.layout || child.rect->IsFloating(), update, entries);
  }
  entries[at].end = entries.size();
  entries[at].waitingBelow = waiting;
  return waiting;
}

// A change of the rectangle or of what it asks of its parent's layout moves it in its parent;
// the rest changes only what its branch measures.
bool LayoutPass::MovesInParent(const LayoutRecord::Entry& entry) {
  return entry.rect->InputsRevision() != entry.rectInputs ||
         (entry.item && !(varnex::InputsOf(*entry.item) == entry.itemInputs));
}

bool LayoutPass::ReachesParent(const LayoutRecord::Entry& entry) {
  return MovesInParent(entry) && MeasuredByParent(entry);
}

// Whether a change that moves a branch in its parent changes what the parent measures. What its
// parent measures of a branch placed by its anchors is what the branch measures, and its margin: it
// can take new anchors, a new pivot, stretch or set size in a pass of its own.
bool LayoutPass::MeasuredByParent(const LayoutRecord::Entry& entry) {
  if (!entry.anchored || (entry.item && !(varnex::InputsOf(*entry.item) == entry.itemInputs))) {
    return true;
  }
  return !(entry.rect->m_margin == entry.margin) || entry.rect->m_floating != entry.floating;
}

bool LayoutPass::Changed(const LayoutRecord::Entry& entry, bool& reachesParent) {
  const bool moves = MovesInParent(entry);
  reachesParent = moves && MeasuredByParent(entry);
  if (moves) return true;
  // A text that waits for its key is measured anew each time, as it may have come.
  return (entry.text &&
          (!entry.text->PendingKey().empty() || entry.text->ShapeVersion() != entry.textShape)) ||
         (entry.layout && !(varnex::InputsOf(*entry.layout) == entry.layoutInputs));
}

bool LayoutRecord::RootResized() const { return m_entries.front().rect->Size() != m_rootSize; }

std::optional<Vec2> LayoutRecord::KeptPreferred(const UiRect& rect) const {
  const std::optional<size_t> index = IndexOf(rect.InstanceId());
  // A height is measured at a width: the one that the pass gave, which a stretched rectangle may
  // work out otherwise in the last digit.
  if (!index || m_entries[*index].size.x != rect.Size().x) return std::nullopt;
  if (StandsAsRead(*index)) return m_entries[*index].preferred;
  bool reachesParent = false;
  for (size_t at = *index; at < m_entries[*index].end; ++at) {
    if (LayoutPass::Changed(m_entries[at], reachesParent)) return std::nullopt;
  }
  return m_entries[*index].preferred;
}

bool LayoutRecord::Update(std::span<const Ref<SceneObject>> reshaped) {
  ++m_update;
  // Branches whose shape changed come first: they drop the entries of whatever has gone, which
  // must not be read.
  // In the order of the last pass, so that a branch that moved or went is laid out from above its
  // old place, which drops its old entries, before anything there is read.
  std::vector<size_t> holders;
  for (const Ref<SceneObject>& object : reshaped) {
    if (!object) continue;
    if (const std::optional<size_t> holder = HolderOf(*object)) holders.push_back(*holder);
  }
  std::ranges::sort(holders);
  holders.erase(std::ranges::unique(holders).begin(), holders.end());
  std::vector<int> starts;
  for (const size_t holder : holders) starts.push_back(m_entries[holder].id);
  for (const int id : starts) {
    const std::optional<size_t> index = IndexOf(id);
    if (index && m_entries[*index].update != m_update && !LayOutNewChildren(*index)) Reach(*index);
  }
  const auto reachAll = [this](const std::vector<int>& ids) {
    for (const int id : ids) {
      if (const std::optional<size_t> index = IndexOf(id)) Reach(*index);
    }
  };
  const bool reshapedAny = !starts.empty();
  starts = ChangedBranches();
  reachAll(starts);
  return reshapedAny || !starts.empty();
}

// Whether nothing that the branch's entries hold can have changed since they were read.
bool LayoutRecord::StandsAsRead(size_t index) const {
  const Entry& entry = m_entries[index];
  return entry.waitingBelow == 0 && entry.rect->Object().ArrangementVersion() == entry.arranged;
}

// Where the branches whose inputs changed are to be laid out from. Only the branches that moved,
// came, went or were reshaped within are read, and each that is read whole is noted as read.
std::vector<int> LayoutRecord::ChangedBranches() {
  std::vector<int> starts;
  for (size_t index = 0; index < m_entries.size();) {
    Entry& entry = m_entries[index];
    const unsigned arranged = entry.rect->Object().ArrangementVersion();
    if (arranged == entry.arranged && entry.waitingBelow == 0) {
      index = entry.end;
      continue;
    }
    // Its branch is read below, entry by entry, before anything is laid out.
    entry.arranged = arranged;
    if (entry.update != m_update) {
      if (const std::optional<size_t> start = ChangeAt(index)) {
        starts.push_back(m_entries[*start].id);
      }
    }
    ++index;
  }
  return starts;
}

std::optional<size_t> LayoutRecord::ChangeAt(size_t index) const {
  bool reachesParent = false;
  if (!LayoutPass::Changed(m_entries[index], reachesParent)) return std::nullopt;
  return reachesParent && index > 0 ? ParentOf(index) : index;
}

std::optional<size_t> LayoutRecord::IndexOf(int id) const {
  const auto found = std::ranges::find(m_ids, id);
  if (found == m_ids.end()) return std::nullopt;
  return found - m_ids.begin();
}

std::optional<size_t> LayoutRecord::IndexOf(const SceneObject& object) const {
  const UiRect* rect = object.GetComponent<UiRect>();
  return rect ? IndexOf(rect->InstanceId()) : std::nullopt;
}

// The nearest widget of the last pass at or above the object, but above any branch that has just
// been switched off. None if the object is no longer on this canvas, or lies in a branch that was
// off in the last pass too, which a pass leaves alone.
std::optional<size_t> LayoutRecord::HolderOf(const SceneObject& object) const {
  const SceneObject& root = m_entries.front().rect->Object();
  std::optional<size_t> holder;
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (above == &root) return holder.value_or(0);
    if (!above->IsActiveSelf()) {
      if (!IndexOf(*above)) return std::nullopt;
      holder.reset();
    } else if (!holder) {
      holder = IndexOf(*above);
    }
  }
  return std::nullopt;
}

size_t LayoutRecord::ParentOf(size_t index) const {
  size_t above = index;
  while (above > 0 && m_entries[--above].end <= index) {
  }
  return above;
}

// A branch whose own place in its parent's layout changed cannot hold the size it was given: its
// parent's pass gives it anew.
size_t LayoutRecord::HeldFrom(size_t index) const {
  while (index > 0 && m_entries[index].update != m_update &&
         LayoutPass::ReachesParent(m_entries[index])) {
    index = ParentOf(index);
  }
  return index;
}

// Lays the branch out again, then the one above it as long as what it measures has changed.
void LayoutRecord::Reach(size_t index) {
  for (index = HeldFrom(index); m_entries[index].update != m_update;) {
    const Vec2 preferred = m_entries[index].preferred;
    const Vec2 minimum = m_entries[index].minimum;
    LayOutBranch(index);
    if (index == 0) return;
    const Entry& branch = m_entries[index];
    if (branch.preferred == preferred && branch.minimum == minimum) return;
    index = HeldFrom(ParentOf(index));
  }
}

// Whether an entry's object has the children, in the order, that the last pass laid out.
bool LayoutRecord::KeepsChildren(size_t index) const {
  size_t child = index + 1;
  for (SceneObject* object : m_entries[index].rect->Object().Children()) {
    if (!object->IsActiveSelf()) continue;
    const UiRect* rect = object->GetComponent<UiRect>();
    if (!rect) {
      if (HoldsWidgets(*object)) return false;
      continue;
    }
    if (child == m_entries[index].end || m_entries[child].id != rect->InstanceId()) return false;
    child = m_entries[child].end;
  }
  return child == m_entries[index].end;
}

// Where the only change of a branch's shape is children that float, as a list's rows do, come or
// gone, nothing else in it can change: those that came are laid out alone, in the room that the
// branch had, and those that went are dropped. False for any other change, which a pass over the
// whole branch then lays out. Only the live children are read, not what the record holds of those
// that went, which may be freed.
bool LayoutRecord::LayOutNewChildren(size_t index) {
  const Entry& holder = m_entries[index];
  std::vector<size_t> kept;
  for (size_t child = index + 1; child < holder.end; child = m_entries[child].end) {
    kept.push_back(child);
  }
  std::vector<Entry> branch;
  branch.reserve(holder.end - index);
  branch.push_back(holder);
  size_t next = 0;  // of `kept`, the first not yet matched
  const auto dropTo = [&](size_t end) {
    for (; next < end; ++next) {
      if (!m_entries[kept[next]].floating) return false;
    }
    return true;
  };
  for (SceneObject* object : holder.rect->Object().Children()) {
    if (!object->IsActiveSelf()) continue;
    UiRect* rect = object->GetComponent<UiRect>();
    if (!rect) {
      if (HoldsWidgets(*object)) return false;
      continue;
    }
    const auto found = std::ranges::find(kept, rect->InstanceId(),
                                         [this](size_t child) { return m_entries[child].id; });
    if (found == kept.end()) {
      if (!rect->IsFloating()) return false;
      LayoutPass pass(
          *rect,
          LayoutPass::Held{.size = Vec2(0), .anchored = true, .room = holder.size, .places = true});
      pass.Run();
      const size_t at = branch.size();
      for (Entry entry : pass.RememberBranch(true, m_update)) {
        entry.end += at;
        branch.push_back(entry);
      }
      continue;
    }
    const auto place = static_cast<size_t>(found - kept.begin());
    if (place < next || !dropTo(place)) return false;
    ++next;
    // The change may also lie in the parts or the children of a child that stays.
    const Entry& was = m_entries[*found];
    LayoutPass::Node parts;
    LayoutPass::GatherParts(*rect, parts);
    if (parts.text != was.text || parts.layout != was.layout || parts.item != was.item ||
        parts.scrollAxis != was.scrollAxis || !KeepsChildren(*found)) {
      return false;
    }
    const size_t at = branch.size();
    for (size_t entry = *found; entry < was.end; ++entry) {
      branch.push_back(m_entries[entry]);
      branch.back().end = branch.back().end - *found + at;
    }
  }
  if (!dropTo(kept.size())) return false;
  branch.front().end = branch.size();
  unsigned waiting = branch.front().waitsForKey ? 1 : 0;
  for (size_t child = 1; child < branch.size(); child = branch[child].end) {
    waiting += branch[child].waitingBelow;
  }
  branch.front().waitingBelow = waiting;
  Replace(index, branch);
  return true;
}

void LayoutRecord::LayOutBranch(size_t index) {
  // A copy: the entry is replaced below.
  const Entry entry = m_entries[index];
  std::optional<LayoutPass::Held> held;
  if (index > 0) {
    held = LayoutPass::Held{.size = entry.size,
                            .anchored = entry.anchored,
                            .room = m_entries[ParentOf(index)].size,
                            .places = entry.anchored && LayoutPass::MovesInParent(entry)};
  }
  LayoutPass pass(*entry.rect, held);
  pass.Run();
  if (index == 0) m_rootSize = entry.rect->Size();
  Replace(index, pass.RememberBranch(entry.anchored, m_update));
}

void LayoutRecord::Replace(size_t index, const std::vector<Entry>& branch) {
  const size_t oldEnd = m_entries[index].end;
  const auto shift = static_cast<ptrdiff_t>(branch.size()) - static_cast<ptrdiff_t>(oldEnd - index);
  const unsigned waitingBefore = m_entries[index].waitingBelow;
  for (size_t above = 0; above < index; ++above) {
    if (m_entries[above].end <= index) continue;
    m_entries[above].end += shift;
    m_entries[above].waitingBelow += branch.front().waitingBelow - waitingBefore;
  }
  for (size_t after = oldEnd; after < m_entries.size(); ++after) m_entries[after].end += shift;
  // The entries after the branch move once, by as many as it grew or shrank.
  const auto end = static_cast<ptrdiff_t>(oldEnd);
  if (shift > 0) {
    m_entries.insert(m_entries.begin() + end, static_cast<size_t>(shift), Entry{});
    m_ids.insert(m_ids.begin() + end, static_cast<size_t>(shift), 0);
  } else if (shift < 0) {
    m_entries.erase(m_entries.begin() + end + shift, m_entries.begin() + end);
    m_ids.erase(m_ids.begin() + end + shift, m_ids.begin() + end);
  }
  for (size_t i = 0; i < branch.size(); ++i) {
    m_ids[index + i] = branch[i].id;
    m_entries[index + i] = branch[i];
    m_entries[index + i].end += index;
  }
}

}  // namespace varnex
