/*
 * Works out the sizes and places of a tree of widgets. The constructor gathers the tree into
 * nodes; then `Measure` goes from the leaves up to find preferred and minimum lengths, and
 * `Arrange` from the root down to hand out sizes and offsets. The x axis is finished before y
 * begins, because text heights, aspects and grid columns depend on the final widths. Only `Run`
 * writes to the rectangles, while the two `Preferred` queries stay within the nodes.
 */
#include "engine/ui/layout_pass.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// How far a layout that is short of room may squeeze a text, which then shrinks to fit.
constexpr Vec2 kSmallestTextRatio{0.15f, 0.6f};

// Center and Stretch both give the middle, so a child that keeps its own size in a stretching
// layout is centred.
float RatioOf(LayoutAlign align) {
  if (align == LayoutAlign::Start) return 0;
  return align == LayoutAlign::End ? 1 : 0.5f;
}

// Three children with a gap of 16 have 32 between them. The test keeps a count of 0 from wrapping
// round in the subtraction.
float Gaps(size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// Only ever grows, so what was read at one count is never taken for what another count gave.
unsigned g_passesAside = 0;

}  // namespace

// Stacks and grids run along neither axis. Callers read `layout` unchecked where this is true.
bool LayoutPass::Node::Runs(int axis) const {
  return Kind() == (axis == kAxisX ? LayoutKind::Row : LayoutKind::Column);
}

// The first that is set wins: the preferred size, then the aspect, then the rectangle's fixed
// size. The aspect reads `size.x`, so the width must have been arranged already.
std::optional<float> LayoutPass::Node::Wish(int axis) const {
  if (item && item->PreferredSize()[axis] >= 0) return item->PreferredSize()[axis];
  if (item && item->Aspect() > 0 && axis == kAxisY) return size.x / item->Aspect();
  return rect->FixedSize(axis);
}

// The minimum is applied last and beats the maximum: with a maximum of 100 and a minimum of 120
// the result is 120.
float LayoutPass::Node::Limit(int axis, float length) const {
  if (!item) return length;
  if (item->MaxSize()[axis] >= 0) length = std::min(length, item->MaxSize()[axis]);
  return std::max(length, item->MinSize()[axis]);
}

// The pointers lead into `children`, which must not grow or shrink while they are in use.
std::vector<LayoutPass::Node*> LayoutPass::Node::Flow() {
  std::vector<Node*> flow;
  for (Node& child : children) {
    if (!child.rect->IsFloating()) flow.push_back(&child);
  }
  return flow;
}

int LayoutPass::Node::ColumnCount(const std::vector<Node*>& cells) const {
  if (layout->Columns() > 0) return layout->Columns();
  float widest = 1;
  for (const Node* cell : cells) widest = std::max(widest, cell->preferred.x);
  // One gap is added because n cells have only n - 1 gaps. With 460 inside the padding, a gap of
  // 16 and cells 100 wide, 476 / 116 gives 4 columns.
  const float room = size.x - layout->Padding().Sum(kAxisX) + layout->Gap();
  return std::max(FloorToInt(room / (widest + layout->Gap())), 1);
}

LayoutPass::LayoutPass(UiRect& root, std::optional<Held> held) : m_held(held) {
  Gather(root, m_root);
}

// Fills the node in place: a tree that is moved up from each level gets copied whole.
void LayoutPass::Gather(UiRect& rect, Node& node) {
  GatherParts(rect, node);
  const auto& children = rect.Object().Children();
  // Enough for every child, so nodes already filled are not moved as others join.
  node.children.reserve(children.size());
  for (SceneObject* child : children) {
    if (!child->IsActiveSelf()) continue;
    if (auto* own = child->GetComponent<UiRect>()) {
      Gather(*own, node.children.emplace_back());
    } else if (HoldsWidgets(*child)) {
      // An object without a rectangle of its own still becomes a node if it holds widgets, or the
      // branch below it would be left out.
      Gather(UiRect::Of(*child), node.children.emplace_back());
    }
  }
}

// A text or scroll view counts even while disabled, but a disabled layout or item is ignored,
// which leaves the children to their anchors.
void LayoutPass::GatherParts(UiRect& rect, Node& node) {
  node.rect = &rect;
  for (Component* part : rect.Object().Components()) {
    if (auto* text = part->As<UiText>()) node.text = text;
    if (auto* view = part->As<UiScrollView>()) node.scrollAxis = view->Axis();
    if (!part->IsEnabled()) continue;
    if (auto* layout = part->As<UiLayout>()) node.layout = layout;
    if (auto* item = part->As<UiLayoutItem>()) node.item = item;
  }
}

unsigned LayoutPass::PassesAside() { return g_passesAside; }

void LayoutPass::NotePassAside() { ++g_passesAside; }

void LayoutPass::Run() {
  UiRect& rect = *m_root.rect;
  for (const int axis : {kAxisX, kAxisY}) {
    Measure(m_root, axis);
    // Stored before `RootSize`, which may ask the rectangle for its size.
    rect.m_contentSize[axis] = m_root.preferred[axis];
    m_root.size[axis] = RootSize(axis);
    Arrange(m_root, axis);
  }
  // `Commit` places only what is below the root, so a held root that needs placing is placed here,
  // without a slot.
  if (m_held && m_held->places)
    Place(m_root, UiRect::Of(*rect.Object().Parent()).LocalRect(), false);
  Commit(m_root);
}

// A held branch takes the size that its parent's pass worked out, or would work out from the room
// it had, as its rectangle would work out a stretched size anew, which may differ in the last
// digit.
float LayoutPass::RootSize(int axis) {
  if (!m_held) return m_root.rect->Size()[axis];
  if (!m_held->anchored) return m_held->size[axis];
  // The root must be measured on this axis first, as an unstretched one with no fixed size takes
  // its preferred length.
  ArrangeAnchored(m_root, m_held->room[axis], axis);
  return m_root.size[axis];
}

float LayoutPass::PreferredWidth() {
  Measure(m_root, kAxisX);
  return m_root.preferred.x;
}

// The width has to be handed down through the whole tree before any height is measured.
float LayoutPass::PreferredHeight(float width) {
  Measure(m_root, kAxisX);
  m_root.size.x = width;
  Arrange(m_root, kAxisX);
  Measure(m_root, kAxisY);
  return m_root.preferred.y;
}

void LayoutPass::Measure(Node& node, int axis) {
  for (Node& child : node.children) Measure(child, axis);
  float& preferred = node.preferred[axis];
  float& minimum = node.minimum[axis];
  if (const std::optional<float> wish = node.Wish(axis)) {
    // A wished length is also the minimum, so a layout short of room cannot squeeze it, and
    // neither children nor text change it.
    preferred = minimum = node.Limit(axis, *wish);
    return;
  }
  MeasureChildren(node, axis);
  preferred += node.Padding().Sum(axis);
  // What scrolls along this axis can be shorter than its content, so the children ask for no
  // minimum there.
  minimum = node.scrollAxis == axis ? 0 : minimum + node.Padding().Sum(axis);
  if (node.text) {
    const float own =
        axis == kAxisX ? node.text->PreferredWidth() : node.text->PreferredHeightAt(node.size.x);
    preferred = std::max(preferred, own);
    // A text that wants 200 by 40 can be squeezed to 30 by 24.
    minimum = std::max(minimum, own * kSmallestTextRatio[axis]);
  }
  preferred = node.Limit(axis, preferred);
  minimum = node.Limit(axis, minimum);
}

void LayoutPass::MeasureChildren(Node& node, int axis) {
  if (node.Kind() == LayoutKind::Grid) return MeasureGrid(node, axis);
  float& preferred = node.preferred[axis];
  float& minimum = node.minimum[axis];
  const std::vector<Node*> flow = node.Flow();
  if (!node.Runs(axis)) {
    for (const Node* child : flow) {
      // Margins count only where the children are anchored; in a layout, padding and gap take
      // their place.
      const float margins = node.layout ? 0 : child->rect->m_margin.Sum(axis);
      preferred = std::max(preferred, child->preferred[axis] + margins);
      minimum = std::max(minimum, child->minimum[axis] + margins);
    }
    return;
  }
  float totalGrow = 0;
  float largestShare = 0;
  preferred = minimum = Gaps(flow.size(), node.layout->Gap());
  for (const Node* child : flow) {
    minimum += child->minimum[axis];
    totalGrow += child->Grow(axis);
    if (child->Grow(axis) > 0) {
      // The preferred length must give each growing child its own preferred length at its share.
      // With grows of 1 and 2 and lengths of 100 and 120, the largest share is 100 and the total
      // 300, which gives them 100 and 200.
      largestShare = std::max(largestShare, child->preferred[axis] / child->Grow(axis));
    } else {
      preferred += child->preferred[axis];
    }
  }
  preferred += largestShare * totalGrow;
}

void LayoutPass::MeasureGrid(Node& node, int axis) {
  const std::vector<Node*> cells = node.Flow();
  float cell = 0;
  for (const Node* each : cells) cell = std::max(cell, each->preferred[axis]);
  // Across, the width is not known yet, so a grid with no set columns wishes for all its cells in
  // one row.
  size_t count = node.layout->Columns() > 0 ? node.layout->Columns() : cells.size();
  if (axis == kAxisY) {
    const size_t columns = node.ColumnCount(cells);
    // Rounds up: 7 cells in 3 columns take 3 rows.
    count = (cells.size() + columns - 1) / columns;
  }
  node.preferred[axis] = cell * static_cast<float>(count) + Gaps(count, node.layout->Gap());
  // A grid can narrow down to one cell, but its rows do not give way.
  node.minimum[axis] = axis == kAxisY ? node.preferred[axis] : cell;
}

// Expects `node.size` to be set on this axis. Each child gets its size before the call goes down
// into it.
void LayoutPass::Arrange(Node& node, int axis) {
  const Insets padding = node.Padding();
  const float start = axis == kAxisX ? padding.left : padding.top;
  const float room = std::max(node.size[axis] - padding.Sum(axis), 0.0f);
  if (node.Runs(axis)) ArrangeAlong(node, start, room, axis);
  if (node.Kind() == LayoutKind::Grid) ArrangeGrid(node, start, room, axis);
  for (Node& child : node.children) {
    if (!node.layout || child.rect->IsFloating()) {
      ArrangeAnchored(child, node.size[axis], axis);
    } else if (!node.Runs(axis) && node.Kind() != LayoutKind::Grid) {
      ArrangeAcross(child, node.layout->Align(), start, room, axis);
    }
    Arrange(child, axis);
  }
}

// With a room of 400, margins of 10 on both sides and anchors from 0 to 0.5, a stretched child
// gets 190 plus its delta. No offset is set, since such a child gets no slot.
void LayoutPass::ArrangeAnchored(Node& child, float room, int axis) {
  const UiRect& rect = *child.rect;
  const float span =
      (room - rect.m_margin.Sum(axis)) * (rect.m_anchorMax[axis] - rect.m_anchorMin[axis]);
  child.size[axis] = rect.IsStretched(axis) ? span + rect.m_stretchDelta[axis]
                                            : rect.FixedSize(axis).value_or(child.preferred[axis]);
}

void LayoutPass::ArrangeAcross(Node& child, LayoutAlign align, float start, float room, int axis) {
  const bool fills = align == LayoutAlign::Stretch && !child.Wish(axis);
  const float length = fills ? room : std::min(child.preferred[axis], room);
  // A wished length is kept even if it exceeds the room; others are cut to the room, then held to
  // their limits.
  child.size[axis] = child.Wish(axis) ? child.preferred[axis] : child.Limit(axis, length);
  child.offset[axis] = start + (room - child.size[axis]) * RatioOf(align);
}

// Growing children give way first, down to their minimum; then the others in proportion.
void LayoutPass::Share(const std::vector<Node*>& flow, float room, int axis) {
  std::vector<Node*> growing;
  float slack = 0;
  for (Node* child : flow) {
    if (child->Grow(axis) > 0) growing.push_back(child);
    child->size[axis] = child->Grow(axis) > 0 ? child->minimum[axis] : child->preferred[axis];
    slack += child->size[axis] - child->minimum[axis];
    room -= child->size[axis];
  }
  if (room < 0) {
    // Growing children already stand at their minimum, so the slack is all from the others. With
    // lengths of 100 and 200, minimums of 50 and a room of 240, 60 of 200 must go: 0.3 of each
    // slack, which leaves 85 and 155. At 1 all are at their minimum and overflow.
    const float squeeze = slack > 0 ? std::min(-room / slack, 1.0f) : 0;
    for (Node* child : flow)
      child->size[axis] = Lerp(child->size[axis], child->minimum[axis], squeeze);
    return;
  }
  // Gives back the minimums taken above, so that the growing children divide the whole of what the
  // others leave.
  for (const Node* child : growing) room += child->size[axis];
  // Those whose share would fall below their minimum come first, so that the rest share equally.
  std::ranges::stable_sort(growing, std::greater(), [axis](const Node* child) {
    return child->minimum[axis] / child->Grow(axis);
  });
  float totalGrow = 0;
  for (const Node* child : growing) totalGrow += child->Grow(axis);
  // For a room of 300, equal grows and minimums of 200 and 0, the first takes 200 and the second
  // the 100 left. What a maximum cuts off likewise passes to those after it.
  for (Node* child : growing) {
    const float share = room * child->Grow(axis) / totalGrow;
    child->size[axis] = child->Limit(axis, std::max(share, child->minimum[axis]));
    room -= child->size[axis];
    totalGrow -= child->Grow(axis);
  }
}

void LayoutPass::ArrangeAlong(Node& node, float start, float room, int axis) {
  const std::vector<Node*> flow = node.Flow();
  float gap = node.layout->Gap();
  float spare = room - Gaps(flow.size(), gap);
  Share(flow, spare, axis);
  for (const Node* child : flow) spare -= child->size[axis];
  // Three children with 60 to spare and a gap of 16 end up 46 apart. A single child has no gap to
  // widen and is centred below.
  if (node.layout->Justify() == LayoutAlign::Stretch && flow.size() > 1) {
    gap += std::max(spare, 0.0f) / static_cast<float>(flow.size() - 1);
  } else {
    start += spare * RatioOf(node.layout->Justify());
  }
  for (Node* child : flow) {
    child->offset[axis] = start;
    start += child->size[axis] + gap;
  }
}

void LayoutPass::ArrangeGrid(Node& node, float start, float room, int axis) {
  const std::vector<Node*> cells = node.Flow();
  const size_t columns = node.ColumnCount(cells);
  const float gap = node.layout->Gap();
  float cell = 0;
  if (axis == kAxisX) {
    // Columns fill the room: 460 in 4 columns with gaps of 16 makes cells of 103. Rows ignore the
    // room and are all as high as the highest cell.
    cell = (room - Gaps(columns, gap)) / static_cast<float>(columns);
  } else {
    for (const Node* each : cells) cell = std::max(cell, each->preferred.y);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    // Cells fill row by row: with 4 columns, index 5 is in column 1 of row 1.
    const auto position = static_cast<float>(axis == kAxisX ? i % columns : i / columns);
    ArrangeAcross(*cells[i], node.layout->Align(), start + position * (cell + gap), cell, axis);
  }
}

// A parent is placed before its box is read for its children, so the order of `Place` and the call
// down matters.
void LayoutPass::Commit(Node& node) {
  const Rect box = node.rect->LocalRect();
  for (Node& child : node.children) {
    Place(child, box, node.layout && !child.rect->IsFloating());
    Commit(child);
  }
}

void LayoutPass::Place(Node& child, const Rect& box, bool getsSlot) {
  UiRect& rect = *child.rect;
  // Where a child stood before it joined a layout says nothing about its place in it.
  if (rect.m_slot || !getsSlot) rect.m_anchoredPosition = rect.AnchoredPosition();
  // Offsets run down from the top while y points up: in a box whose top is at 100, an offset of 10
  // and a height of 30 give y = 60.
  const std::optional<Rect> slot =
      getsSlot
          ? std::optional(Rect{box.x + child.offset.x, box.Max().y - child.offset.y - child.size.y,
                               child.size.x, child.size.y})
          : std::nullopt;
  // Where the slot lies moves the object, which its pose tells; its size shapes the rectangle.
  const auto slotSize = [](const std::optional<Rect>& given) {
    return given ? std::optional(given->Size()) : std::nullopt;
  };
  // Compared before the new values are stored below, and only by size, so a child that merely
  // moves is not reported as reshaped.
  if (rect.m_contentSize != child.preferred || slotSize(rect.m_slot) != slotSize(slot))
    rect.Object().NoteReshaped();
  rect.m_contentSize = child.preferred;
  rect.m_slot = slot;
  rect.PlaceIn(box);
}

}  // namespace varnex
