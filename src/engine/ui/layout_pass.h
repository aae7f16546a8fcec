#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace varnex {

class UiText;

// Lays out a tree of rectangles. Widths are settled first, because heights depend on them: each
// axis is measured from the leaves up and then arranged from the root down.
class LayoutPass {
 public:
  // The root counts even when it is inactive.
  explicit LayoutPass(UiRect& root);

  void Run();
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

  Node m_root;
};

}  // namespace varnex
