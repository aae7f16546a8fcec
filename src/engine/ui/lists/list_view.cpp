/*
 * Shows a long list with only the rows in sight, reusing those that scroll out. UpdateView drives
 * it: Remeasure works out where the lines lie when the data, header or view size changed, then
 * Recycle matches the shown rows to the scroll offset. Both rest on m_lineStarts, which LineAt
 * searches to turn an offset into a line and LineStart reads for the way back. The public queries
 * call UpdateView first, so their answers fit the current state.
 */
#include "engine/ui/lists/list_view.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace varnex {
namespace {

constexpr float kSightTolerance = 0.5f;

// Rows hang by their upper left corner from that of the content.
void Hang(UiRect& rect, Vec2 offset) {
  // Floating keeps a row out of the content's own layout, and lets LayoutRecord::LayOutNewChildren
  // lay out rows that come without a pass over the whole content.
  rect.SetFloating(true);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  // Offsets grow downwards, anchored positions upwards.
  rect.SetAnchoredPosition({offset.x, -offset.y});
}

}  // namespace

UiScrollView& UiListViewBase::ScrollView() const {
  if (!m_scrollView)
    m_scrollView = Object().GetComponentInChildren<UiScrollView>(Inactive::Include);
  return *m_scrollView;
}

// Inactive objects are searched too, because the template itself is kept switched off.
UiListRow& UiListViewBase::Template() const {
  if (!m_template)
    m_template = Container().Object().GetComponentInChildren<UiListRow>(Inactive::Include);
  return *m_template;
}

void UiListViewBase::OnCreate() { Template().Object().SetActive(false); }

void UiListViewBase::OnLateUpdate() { UpdateView(); }

void UiListViewBase::UpdateItems() {
  Invalidate();
  if (Object().IsActive()) UpdateView();
}

void UiListViewBase::UpdateView() {
  // Filling a row or rebuilding the layout may call back into the view; such a nested call returns
  // at once, so m_shown is not changed while it is being walked.
  if (std::exchange(m_isUpdating, true)) return;
  const float before = std::exchange(m_lastOffset, GetScrollValue());
  Guarded("a list view", [this] {
    const bool headerMoved = m_header && HeaderLength() != m_headerLength;
    if (m_isStale || headerMoved || m_viewSize != ScrollView().Viewport().Size()) Remeasure();
    Recycle();
  });
  m_isUpdating = false;
  // Runs after the flag is cleared, so that a handler can update the view again. The offset was
  // read before Remeasure, so a clamp made there is reported by the next update.
  if (before != m_lastOffset) ScrollUpdate();
}

void UiListViewBase::Remeasure() {
  // Cleared first, so that a mark set while the rows are filled lasts until the next update.
  m_isStale = false;
  Template().Object().SetActive(false);
  // MeasureLines reads the container's size, which must be current, and then sets its length,
  // which the second rebuild applies before the offset is clamped.
  Container().RebuildLayout();
  MeasureLines();
  Container().RebuildLayout();
  m_viewSize = ScrollView().Viewport().Size();
  if (!ScrollView().IsDragging())
    ScrollView().SetOffset(Clamp(GetScrollValue(), 0, ScrollView().MaxOffset()));
  // Rows keep their objects, so that a press survives a refresh.
  for (const Ref<UiListRow>& row : m_shown) {
    // Rows whose items are gone are left as they are here; Recycle retires them, as its range
    // stops at the item count.
    if (row->m_index < ItemCount()) ShowRow(*row, row->m_index);
  }
}

void UiListViewBase::MeasureLines() {
  const int axis = ScrollView().Axis();
  const int across = 1 - axis;
  const Ref<UiLayout> layout = Container().Object().GetComponent<UiLayout>();
  const Insets padding = layout ? layout->Padding() : Insets{};
  const float room = Container().Size()[across] - padding.Sum(across);
  UiRect& sample = Template().OwnRect();
  m_gap = layout ? layout->Gap() : 0;
  m_origin = {padding.left, padding.top};
  m_itemSize.x = std::max(sample.PreferredWidth(), 1.0f);
  m_perLine = 1;
  if (m_kind == ListKind::Tiles) {
    const float tile = axis == kAxisY ? m_itemSize.x : sample.PreferredHeight(m_itemSize.x);
    // The last tile needs no gap after it, hence the added one: room 350, gap 10 and tile 100 give
    // 360 / 110, so 3 tiles.
    const int fitting = std::max(FloorToInt((room + m_gap) / (tile + m_gap)), 1);
    m_perLine = layout && layout->Columns() > 0 ? layout->Columns() : fitting;
  }
  // The distance from one tile's start to the next. In the example it is 120, so tiles stretch to
  // 110; tiles with a fixed size of 100 stay so and are centred by shifting the origin by 5.
  m_pitch = (room + m_gap) / static_cast<float>(m_perLine);
  const bool keepsItsSize = m_kind == ListKind::Tiles && sample.FixedSize(across);
  m_itemSize[across] = keepsItsSize ? *sample.FixedSize(across) : m_pitch - m_gap;
  m_origin[across] += (m_pitch - m_gap - m_itemSize[across]) / 2;
  // The width must be final by now, since the height depends on it.
  if (axis == kAxisY) m_itemSize.y = std::max(sample.PreferredHeight(m_itemSize.x), 1.0f);

  m_headerLength = HeaderLength();
  if (m_headerLength > 0) m_origin[axis] += m_headerLength + m_gap;
  // Holds one more entry than there are lines, the last being where a further line would start.
  // Three rows of 20 with gap 5 from 0 give 0, 25, 50, 75, and a content length of 75 - 5 plus the
  // end padding.
  m_lineStarts = {m_origin[axis]};
  for (int index = 0; index < ItemCount(); index += m_perLine) {
    const float length = m_kind == ListKind::Variable ? HeightOfRow(index) : m_itemSize[axis];
    m_lineStarts.push_back(m_lineStarts.back() + length + m_gap);
  }
  const float lastGap = ItemCount() > 0 ? m_gap : 0;
  const float endPadding = axis == kAxisX ? padding.right : padding.bottom;
  Container().SetFixedSize(axis, m_lineStarts.back() - lastGap + endPadding);
}

float UiListViewBase::HeaderLength() const {
  if (!m_header || !m_header->Object().IsActive()) return 0;
  const int axis = ScrollView().Axis();
  // Asked every frame: what the canvas measured holds as long as nothing in the header changed.
  const std::pair at = UiCanvas::TreeChanges();
  if (m_headerCanvasOf != m_header.Get() || m_headerCanvasAt != at) {
    m_headerCanvas = UiCanvas::Root(m_header->Object());
    m_headerCanvasOf = m_header.Get();
    m_headerCanvasAt = at;
  }
  const UiCanvas* canvas = m_headerCanvas.Get();
  if (const std::optional<Vec2> kept = canvas ? canvas->KeptPreferredSize(*m_header) : std::nullopt)
    return (*kept)[axis];
  return axis == kAxisY ? m_header->PreferredHeight(m_header->Width()) : m_header->PreferredWidth();
}

// Fills a hidden copy with the item and measures it at m_itemSize.x, which must be settled before.
// The copy is kept for later calls, and can be measured while inactive because a layout pass
// counts its root even then.
float UiListViewBase::MeasureRow(int index) {
  if (!m_measuringCopy) {
    m_measuringCopy = Instantiate(Template(), &Container().Object());
    m_measuringCopy->Object().SetName("MeasuringCopy");
    m_measuringCopy->m_isMeasuringCopy = true;
  }
  m_measuringCopy->Object().SetActive(true);
  m_measuringCopy->m_index = index;
  Guarded("a list row", [&] { FillRow(*m_measuringCopy, index); });
  m_measuringCopy->Object().SetActive(false);
  return m_measuringCopy->OwnRect().PreferredHeight(m_itemSize.x);
}

void UiListViewBase::Recycle() {
  const int first = LineAt(GetScrollValue()) * m_perLine;
  const int end = std::min((LineAt(GetScrollValue() + ViewLength()) + 1) * m_perLine, ItemCount());
  const auto retire = [&](const Ref<UiListRow>& row) {
    if (row->m_index >= first && row->m_index < end) return false;
    row->m_index = -1;
    row->Object().SetActive(false);
    row->Object().SetName("Spare");
    m_spare.push_back(row);
    return true;
  };
  std::erase_if(m_shown, retire);
  // Keeps m_shown in index order, with the row for `first` at the front. If 4, 5 and 6 are shown
  // and the range starts at 3, row 3 goes in before them and the others match. The count is asked
  // again each turn, as `end` was fixed before any row was filled.
  for (int index = first; index < end && index < ItemCount(); ++index) {
    const auto place = m_shown.begin() + (index - first);
    if (place != m_shown.end() && (*place)->m_index == index) continue;
    ShowRow(**m_shown.insert(place, TakeSpareRow()), index);
  }
}

Ref<UiListRow> UiListViewBase::TakeSpareRow() {
  if (m_spare.empty()) {
    return Instantiate(Template(), &Container().Object());
  }
  const Ref<UiListRow> row = m_spare.back();
  m_spare.pop_back();
  return row;
}

void UiListViewBase::ShowRow(UiListRow& row, int index) {
  const int axis = ScrollView().Axis();
  const int line = index / m_perLine;
  Vec2 offset = m_origin + static_cast<float>(index % m_perLine) * m_pitch;
  Vec2 size = m_itemSize;
  offset[axis] = LineStart(line);
  size[axis] = LineEnd(line) - LineStart(line);
  Hang(row.OwnRect(), offset);
  row.OwnRect().SetSize(size);
  row.m_index = index;
  row.Object().SetName(Template().Object().Name() + std::to_string(index));
  row.Object().SetActive(true);
  Guarded("a list row", [&] { FillRow(row, index); });
}

float UiListViewBase::ViewLength() const { return m_viewSize[ScrollView().Axis()]; }

// Lines go on past the end of the data at the template's size.
float UiListViewBase::LineStart(int line) const {
  const int known = Clamp(line, 0, static_cast<int>(m_lineStarts.size()) - 1);
  const float step = m_itemSize[ScrollView().Axis()] + m_gap;
  return m_lineStarts.at(known) + static_cast<float>(line - known) * step;
}

int UiListViewBase::LineAt(float offset) const {
  const auto after = std::ranges::upper_bound(m_lineStarts, offset);
  const int line = std::max(static_cast<int>(after - m_lineStarts.begin()) - 1, 0);
  if (after != m_lineStarts.end()) return line;
  const float step = m_itemSize[ScrollView().Axis()] + m_gap;
  return line + FloorToInt((offset - m_lineStarts.back()) / step);
}

int UiListViewBase::GetFirstVisibleIndex(bool strict) {
  UpdateView();
  const int line = LineAt(GetScrollValue());
  const bool isCut = LineStart(line) < GetScrollValue() - kSightTolerance;
  return (strict && isCut ? line + 1 : line) * m_perLine;
}

int UiListViewBase::GetLastVisibleIndex(bool strict) {
  UpdateView();
  const float edge = GetScrollValue() + ViewLength();
  // A line starts one gap after the previous one ends, so all lines before this one end by the
  // edge, give or take the tolerance. The strict answer is therefore the last item before it.
  const int line = LineAt(edge + m_gap + kSightTolerance);
  if (!strict) return (line + 1) * m_perLine - 1;
  return std::min(line * m_perLine, ItemCount()) - 1;
}

int UiListViewBase::GetBottomHiddenItems() {
  // The last visible index can lie past the data, hence the floor of zero.
  return std::max(ItemCount() - 1 - GetLastVisibleIndex(), 0);
}

int UiListViewBase::CalculateMaxVisibleItems() {
  const float step = ItemSize()[ScrollView().Axis()] + m_gap;
  // One line more than fits, for a view that starts in the middle of a line: length 100 and step
  // 25 give 5 lines.
  return (CeilToInt(ViewLength() / step) + 1) * m_perLine;
}

Vec2 UiListViewBase::ItemSize() {
  UpdateView();
  return m_itemSize;
}

float UiListViewBase::GetItemPosition(int index) {
  UpdateView();
  // Counted from the first line, so item 0 gives 0 even below a header or padding.
  return LineStart(index / m_perLine) - m_lineStarts.front();
}

float UiListViewBase::GetItemPositionBottom(int index) {
  UpdateView();
  return LineEnd(index / m_perLine) - ViewLength();
}

const std::vector<Ref<UiListRow>>& UiListViewBase::ShownRows() {
  UpdateView();
  return m_shown;
}

void UiListViewBase::SetScrollValue(float value) {
  // The first update brings the scroll range up to date before the clamp, the second shows the
  // rows at the new offset.
  UpdateView();
  ScrollView().StopMovement();
  ScrollView().SetOffset(Clamp(value, 0, ScrollView().MaxOffset()));
  UpdateView();
}

void UiListViewBase::ScrollTo(int index) {
  // Scrolls only if the item is not wholly in sight: back to its start if it lies before, or on
  // until its end meets the view's end.
  if (index < GetFirstVisibleIndex(true)) {
    SetScrollValue(GetItemPosition(index));
  } else if (index > GetLastVisibleIndex(true)) {
    SetScrollValue(GetItemPositionBottom(index));
  }
}

void UiListViewBase::Describe(Schema<UiListViewBase>& schema) {
  schema.Field("scroll_view", &UiListViewBase::m_scrollView);
  schema.Field("row_template", &UiListViewBase::m_template);
  schema.Field("header", &UiListViewBase::m_header);
  schema.Requires<UiRect>();
}

}  // namespace varnex
