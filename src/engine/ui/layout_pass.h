#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/layout.h"

namespace varnex {

class UiText;

// What a pass read from the widgets of its tree and what it made of each. As long as the tree
// keeps its shape and all of this reads the same, another pass would change nothing. Where some of
// it changed, the branches that the change can reach are laid out again, and no more.
class LayoutRecord {
 public:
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
  // The widgets in the order of the pass, each before its branch.
  struct Entry {
    UiRect* rect;
    int id;         // the rectangle's, which tells a live one from a freed one
    size_t end;     // one past the last entry of its branch
    bool anchored;  // placed by its anchors, not by its parent's layout
    unsigned update;
    Vec2 preferred;
    Vec2 minimum;
    Vec2 size;
    unsigned rectInputs;  // the rectangle's revision of its inputs
    Insets margin;        // what the parent's pass reads of a branch that its anchors place
    bool floating;
    UiText* text;
    unsigned textShape;
    const UiLayout* layout;
    LayoutInputs layoutInputs;
    const UiLayoutItem* item;
    ItemInputs itemInputs;
    std::optional<int> scrollAxis;
    // The object's arrangement version (`SceneObject::ArrangementVersion`) when all of the above
    // last read as it does now. Every input above that can change tells the object, so a branch
    // whose version stays needs no reading, unless a text in it waits for its key.
    unsigned arranged;
    bool waitsForKey;
    unsigned waitingBelow;  // the texts of the branch that wait for their keys, its own too
  };

  // After this only a pass from scratch will do.
  bool RootResized() const;
  // What the last pass measured of a widget at its present width, if its branch reads as it did
  // then. Only while no change of shape waits to be laid out.
  std::optional<Vec2> KeptPreferred(const UiRect& rect) const;
  // Lays out again the branches whose shape changed at or below the given objects, and those whose
  // inputs changed, each from as high up as its change reaches. False if nothing had changed.
  bool Update(std::span<const Ref<SceneObject>> reshaped);

 private:
  friend class LayoutPass;

  std::optional<size_t> IndexOf(int id) const;
  std::optional<size_t> IndexOf(const SceneObject& object) const;
  std::optional<size_t> HolderOf(const SceneObject& object) const;
  size_t ParentOf(size_t index) const;
  std::optional<size_t> ChangeAt(size_t index) const;
  bool StandsAsRead(size_t index) const;
  std::vector<int> ChangedBranches();
  size_t HeldFrom(size_t index) const;
  void Reach(size_t index);
  bool KeepsChildren(size_t index) const;
  bool LayOutNewChildren(size_t index);
  void LayOutBranch(size_t index);
  void Replace(size_t index, const std::vector<Entry>& branch);

  std::vector<Entry> m_entries;
  std::vector<int> m_ids;  // of the entries, for finding them
  Vec2 m_rootSize{0};
  unsigned m_update = 0;
};

// Lays out a tree of rectangles. Widths are settled first, because heights depend on them: each
// axis is measured from the leaves up and then arranged from the root down.
class LayoutPass {
 public:
  // The size that a branch's parent gave it in the last pass, and whether by anchors. A branch
  // placed by its anchors takes its size anew from the room that its parent had, and is placed in
  // its parent if its anchors or pivot may have changed.
  struct Held {
    Vec2 size;
    bool anchored;
    Vec2 room{0};
    bool places = false;
  };

  // The root counts even when it is inactive. A held root keeps the size that it was given, or
  // follows its content if that is how its anchors size it.
  explicit LayoutPass(UiRect& root, std::optional<Held> held = std::nullopt);

  void Run();
  // Counts the passes run outside the canvases' own layout, as `UiRect::RebuildLayout` runs them.
  // With a canvas's count of its passes, they are all that changes a widget's size, besides its own
  // setters and those of the rectangles that it stretches with.
  static unsigned PassesAside();
  static void NotePassAside();
  // What Run() read and made, for telling later whether it would come out the same.
  std::shared_ptr<LayoutRecord> Remember() const;
  float PreferredWidth();
  float PreferredHeight(float width);

 private:
  friend class LayoutRecord;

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

    LayoutKind Kind() const { return layout ? layout->Kind() : LayoutKind::Stack; }
    Insets Padding() const { return layout ? layout->Padding() : Insets{}; }
    float Grow(int axis) const { return item && !Wish(axis) ? item->Grow() : 0; }
    bool Runs(int axis) const;
    std::optional<float> Wish(int axis) const;
    float Limit(int axis, float length) const;
    std::vector<Node*> Flow();
    int ColumnCount(const std::vector<Node*>& cells) const;
  };

  static void Gather(UiRect& rect, Node& node);
  static void GatherParts(UiRect& rect, Node& node);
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
  static void Place(Node& child, const Rect& box, bool getsSlot);
  float RootSize(int axis);
  static unsigned Remember(const Node& node, bool anchored, unsigned update,
                           std::vector<LayoutRecord::Entry>& entries);
  std::vector<LayoutRecord::Entry> RememberBranch(bool anchored, unsigned update) const;
  static bool MovesInParent(const LayoutRecord::Entry& entry);
  static bool ReachesParent(const LayoutRecord::Entry& entry);
  static bool MeasuredByParent(const LayoutRecord::Entry& entry);
  static bool Changed(const LayoutRecord::Entry& entry, bool& reachesParent);

  Node m_root;
  std::optional<Held> m_held;
};

}  // namespace varnex
