#pragma once

#include <memory>
#include <vector>

#include "engine/ui/layout.h"

namespace varnex {

class UiText;

// What a pass read from the widgets of its tree. As long as the tree keeps its shape and all of
// this reads the same, another pass would change nothing.
class LayoutRecord {
 public:
  struct RectInputs {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 stretchDelta;
    std::optional<float> width;
    std::optional<float> height;
    Insets margin;
    bool floating;
  };
  struct LayoutInputs {
    LayoutKind kind;
    Insets padding;
    float gap;
    LayoutAlign align;
    LayoutAlign justify;
    int columns;
  };
  struct ItemInputs {
    Vec2 minSize;
    Vec2 preferredSize;
    Vec2 maxSize;
    float grow;
    float aspect;
  };
  struct Entry {
    UiRect* rect;
    RectInputs inputs;
    UiText* text;
    unsigned textShape;
    const UiLayout* layout;
    LayoutInputs layoutInputs;
    const UiLayoutItem* item;
    ItemInputs itemInputs;
  };

 private:
  friend class LayoutPass;

  std::vector<Entry> m_entries;
  Vec2 m_rootSize{0};
};

// Lays out a tree of rectangles. Widths are settled first, because heights depend on them: each
// axis is measured from the leaves up and then arranged from the root down.
class LayoutPass {
 public:
  // The root counts even when it is inactive.
  explicit LayoutPass(UiRect& root);

  void Run();
  // What Run() read, for telling later whether it would come out the same.
  std::shared_ptr<const LayoutRecord> Remember() const;
  // Null if every input of the record still holds; else the first widget whose inputs changed.
  static const UiRect* FirstChange(const LayoutRecord& record);
  float PreferredWidth();
  float PreferredHeight(float width);

 private:
  struct Node {
    UiRect* rect = nullptr;
    UiText* text = nullptr;
    const UiLayout* layout = nullptr;
    const UiLayoutItem* item = nullptr;
    std::optional<int> scrollAxis;
    std::vector<Node> children;

    Vec2 preferred{0};
    Vec2 minimum{0};
    Vec2 size{0};
    Vec2 offset{0};  // right of and below the upper left corner of the parent

    LayoutKind Kind() const { return layout ? layout->kind : LayoutKind::Stack; }
    Insets Padding() const { return layout ? layout->padding : Insets{}; }
    float Grow(int axis) const { return item && !Wish(axis) ? item->grow : 0; }
    bool Runs(int axis) const;
    std::optional<float> Wish(int axis) const;
    float Limit(int axis, float length) const;
    std::vector<Node*> Flow();
    int ColumnCount(const std::vector<Node*>& cells) const;
  };

  static void Gather(UiRect& rect, Node& node);
  static void Measure(Node& node, int axis);
  static void MeasureChildren(Node& node, int axis);
  static void MeasureGrid(Node& node, int axis);
  static void Arrange(Node& node, int axis);
  static void ArrangeAnchored(Node& child, float room, int axis);
  static void ArrangeAcross(Node& child, LayoutAlign align, float start, float room, int axis);
  static void ArrangeAlong(Node& node, float start, float room, int axis);
  static void ArrangeGrid(Node& node, float start, float room, int axis);
  static void Share(const std::vector<Node*>& flow, float room, int axis);
  static void Commit(Node& node);
  static void Remember(const Node& node, LayoutRecord& record);
  static LayoutRecord::RectInputs InputsOf(const UiRect& rect);

  Node m_root;
};

}  // namespace varnex
