#pragma once

#include <utility>
#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/lists/item_list.h"

namespace varnex {

class UiCanvas;

// The base of a list view's rows.
class UiListRow : public UiComponent {
 public:
  // The item shown; -1 for a spare row.
  int Index() const { return m_index; }
  // The hidden row that a variable list fills only to learn an item's height.
  bool IsMeasuringCopy() const { return m_isMeasuringCopy; }

 private:
  friend class UiListViewBase;

  int m_index = -1;
  bool m_isMeasuringCopy = false;
};

enum class ListKind {
  Uniform,   // every row has the template's size
  Variable,  // each row has its own height
  Tiles,     // as many template-sized tiles to a line as fit
};

// A list in a scroll view that keeps rows only for the items in sight. It sits on the scroll
// view's object or above it, and finds the template as the first row below the content. The
// content's layout gives the padding, the gap and a fixed number of columns. Rows in use are named
// after the template and their index: "Row0", "Row1". A `header` in the content, laid out by the
// content's layout, comes before the first line, which follows it as its height changes.
class UiListViewBase : public UiComponent {
 public:
  static void Describe(Schema<UiListViewBase>& schema);

  UiScrollView& ScrollView() const;
  UiRect& Container() const { return *ScrollView().Content(); }
  virtual int ItemCount() const = 0;

  // Measures and fills the rows again now. A change of the data source does so before the next
  // picture or question.
  virtual void UpdateItems();
  // Brings the rows in line with the scroll position.
  void UpdateView();

  // Strict: wholly in sight. The loose last index may lie past the end of the data.
  int GetFirstVisibleIndex(bool strict = false);
  int GetLastVisibleIndex(bool strict = false);
  int GetBottomHiddenItems();
  // The most rows that can be in sight at once.
  int CalculateMaxVisibleItems();
  // The size of a uniform row or tile.
  Vec2 ItemSize();
  // The scroll value that shows an item at the top (or left), and at the bottom (or right).
  float GetItemPosition(int index);
  float GetItemPositionBottom(int index);

  float GetScrollValue() const { return ScrollView().Offset(); }
  void SetScrollValue(float value);
  // Scrolls as little as shows the whole item.
  virtual void ScrollTo(int index);

  // -1 for none. The list only keeps it.
  int SelectedIndex() const { return m_selectedIndex; }
  void SetSelectedIndex(int index) { m_selectedIndex = index; }

 protected:
  explicit UiListViewBase(ListKind kind) : m_kind(kind) {}

  void OnCreate() override;
  void OnEnable() override { Invalidate(); }
  void OnLateUpdate() override;
  // Runs after the rows have followed a scroll.
  virtual void ScrollUpdate() {}
  virtual void FillRow(UiListRow& row, int index) = 0;
  virtual float HeightOfRow(int index) = 0;

  void Invalidate() { m_isStale = true; }
  // Fills the measuring copy with an item and returns the height it asks for.
  float MeasureRow(int index);
  UiListRow& Template() const;
  // By ascending index.
  const std::vector<Ref<UiListRow>>& ShownRows();

 private:
  void Remeasure();
  void MeasureLines();
  float HeaderLength() const;
  void Recycle();
  void ShowRow(UiListRow& row, int index);
  Ref<UiListRow> TakeSpareRow();
  int LineAt(float offset) const;
  float LineStart(int line) const;
  float LineEnd(int line) const { return LineStart(line + 1) - m_gap; }
  float ViewLength() const;

  ListKind m_kind;
  mutable Ref<UiScrollView> m_scrollView;
  mutable Ref<UiListRow> m_template;
  Ref<UiRect> m_header;
  // The header's outermost canvas, as found at the count of the changes of the tree that can give
  // it another (`UiCanvas::TreeChanges`).
  mutable Ref<UiCanvas> m_headerCanvas;
  mutable const UiRect* m_headerCanvasOf = nullptr;
  mutable std::pair<unsigned, unsigned> m_headerCanvasAt;
  Ref<UiListRow> m_measuringCopy;
  std::vector<Ref<UiListRow>> m_shown;
  std::vector<Ref<UiListRow>> m_spare;
  int m_selectedIndex = -1;

  bool m_isStale = true;
  bool m_isUpdating = false;
  Vec2 m_viewSize{0};
  Vec2 m_itemSize{1};
  Vec2 m_origin{0};  // of the first item, right of and below the content's upper left corner
  float m_gap = 0;
  float m_headerLength = 0;
  float m_pitch = 0;  // from one tile of a line to the next
  float m_lastOffset = 0;
  int m_perLine = 1;
  std::vector<float> m_lineStarts{0};  // one more than there are lines
};

// A list of TItem shown in rows of TRow, a UiListRow. A subclass says how in SetData.
template <class TRow, class TItem>
class UiListView : public UiListViewBase {
 public:
  explicit UiListView(ListKind kind = ListKind::Uniform) : UiListViewBase(kind) {
    m_onChange = m_items.Changed().Subscribe([this] { Invalidate(); });
  }

  ItemList<TItem>& DataSource() { return m_items; }
  int ItemCount() const override { return m_items.Count(); }
  virtual void SetNewItems(std::vector<TItem> items) { m_items.Assign(std::move(items)); }
  virtual void Clear() { m_items.Clear(); }

  TRow& DefaultItem() const { return dynamic_cast<TRow&>(Template()); }
  std::vector<Ref<TRow>> VisibleRows() {
    std::vector<Ref<TRow>> rows;
    for (const Ref<UiListRow>& row : ShownRows()) rows.emplace_back(&dynamic_cast<TRow&>(*row));
    return rows;
  }

 protected:
  virtual void SetData(TRow& row, const TItem& item) = 0;
  // For a variable list. Override it where items carry their heights, or are to keep them.
  virtual float HeightOf(TItem& item, int index) { return MeasureRow(index); }

 private:
  void FillRow(UiListRow& row, int index) final {
    // A copy, because SetData may change the list.
    SetData(dynamic_cast<TRow&>(row), TItem(m_items.At(index)));
  }
  float HeightOfRow(int index) final { return HeightOf(m_items.At(index), index); }

  ItemList<TItem> m_items;
  Subscription m_onChange;
};

}  // namespace varnex
