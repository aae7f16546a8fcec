/*
 * Backs immediate-mode calls with widgets that live from pass to pass. While a body runs, m_parent
 * is the node being filled, and each widget call takes that node's next child through Next, which
 * reuses or creates it. Fill then drops the children that were not asked for. Widget events only
 * set a flag in their node, which the matching call reads and clears in a later pass. GuiComponent
 * owns the root node and runs one pass per late update.
 */
#include "engine/ui/gui.h"

#include "engine/io/screen.h"
#include "engine/prefab/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"

namespace varnex {
namespace {

constexpr float kGap = 8;

}  // namespace

// The widget kept for one call. Calls are matched with last pass's by their order.
struct Gui::Node {
  ~Node() { DestroyNow(object); }

  std::string kind;
  Ref<SceneObject> object;
  std::vector<std::unique_ptr<Node>> children;
  size_t used = 0;
  bool wasOperated = false;
  Subscription onOperated;
};

Gui::Node& Gui::Next(std::string_view kind, Vec2 size) {
  auto& siblings = m_parent->children;
  const size_t index = m_parent->used++;
  // A different kind at this place drops this node and all after it, as their order no longer
  // matches. With a label, a button and an input kept, asking for an input second destroys the
  // last two and makes a new input.
  if (index < siblings.size() && siblings[index]->kind != kind) siblings.resize(index);
  if (index == siblings.size()) {
    SceneObject* holder = m_parent->object;
    // Widgets in a scroll view belong to its content, not to the view itself.
    if (auto* scroll = holder->GetComponent<UiScrollView>()) holder = &scroll->Content()->Object();
    SceneObject& object = kind.empty() ? SceneObject::Create("Group", holder)
                                       : InstantiatePrefab(fmt::format("widgets/{}", kind), holder);
    siblings.push_back(std::make_unique<Node>(std::string(kind), object));
  }
  Node& node = *siblings[index];
  // An axis of 0 is left as it is.
  for (const int axis : {kAxisX, kAxisY}) {
    if (size[axis] > 0) UiRect::Of(*node.object).SetFixedSize(axis, size[axis]);
  }
  return node;
}

Gui::Node& Gui::NextText(std::string_view kind, const std::string& text, int fontSize, Vec2 size) {
  Node& node = Next(kind, size);
  auto* label = node.object->GetComponentInChildren<UiText>();
  label->SetText(text);
  label->SetFontSize(static_cast<float>(fontSize));
  return node;
}

// Makes `node` the parent while the body runs and restores the outer one afterwards, so bodies can
// nest. The count has to start at 0 for Next to match from the first child again; if five children
// were kept and three were asked for, the last two are destroyed.
void Gui::Fill(Node& node, const Body& body) {
  Node* outer = std::exchange(m_parent, &node);
  node.used = 0;
  body();
  node.children.resize(node.used);
  m_parent = outer;
}

Gui::Node& Gui::Group(LayoutKind kind, Vec2 size, const Body& body) {
  Node& node = Next("", size);
  UiLayout& layout = node.object->GetOrAddComponent<UiLayout>();
  // Set in each pass because rows, columns and grids share the empty kind, so a node may serve as
  // another of them than before.
  layout.SetKind(kind);
  layout.SetGap(kGap);
  Fill(node, body);
  return node;
}

void Gui::Label(const std::string& text, Vec2 size) {
  NextText("label", text, skin.labelFontSize, size);
}

void Gui::Box(const std::string& text, Vec2 size) {
  Fill(Next("panel", size), [&] { NextText("label", text, skin.boxFontSize, {}); });
}

void Gui::TextArea(const std::string& text, Vec2 size) {
  Scroll(size, [&] { NextText("label", text, skin.textFontSize, {}); });
}

bool Gui::Button(const std::string& text, Vec2 size) {
  Node& node = NextText("plain_button", text, skin.buttonFontSize, size);
  node.object->SetName(text);
  // Subscribes once per node. The handler may hold a reference to the node because it is allocated
  // on its own and does not move when the list of siblings grows.
  if (!node.onOperated.IsActive()) {
    node.object->RequireComponent<UiLayoutItem>().SetMinSize(Vec2(-1));
    node.onOperated = node.object->RequireComponent<UiButton>().Clicked().Subscribe(
        [&node] { node.wasOperated = true; });
  }
  // Clearing the flag makes a tap count once; several taps between two passes count as one.
  return std::exchange(node.wasOperated, false);
}

std::string Gui::TextField(const std::string& text, Vec2 size) {
  Node& node = Next("input", size);
  auto& field = node.object->RequireComponent<UiInputField>();
  if (!node.onOperated.IsActive()) {
    node.onOperated = field.ValueChanged().Subscribe([&node] { node.wasOperated = true; });
  }
  // An edit made since the last pass wins over `text`. Otherwise the caller's value is written, so
  // a caller that does not store the result sees the edit undone in the next pass.
  if (!std::exchange(node.wasOperated, false)) field.SetTextSilently(text);
  return field.Text();
}

int Gui::SelectionGrid(int selected, std::span<const std::string> texts, int columns, Vec2 size) {
  const Node& grid = Group(LayoutKind::Grid, size, [&] {
    for (int index = 0; index < std::ssize(texts); ++index) {
      if (Button(texts[index])) selected = index;
    }
  });
  grid.object->RequireComponent<UiLayout>().SetColumns(columns);
  // Coloured after the whole grid is built, because a tap on a later button changes `selected`
  // when earlier ones are already done. The body adds nothing but buttons, so child and text
  // indices agree.
  for (int index = 0; index < std::ssize(texts); ++index) {
    auto& face = grid.children[index]->object->RequireComponent<UiImage>();
    face.SetColor(ThemeColor(index == selected ? "blue" : "control"));
  }
  return selected;
}

void Gui::Row(const Body& body) { Group(LayoutKind::Row, {}, body); }

void Gui::Column(const Body& body) { Group(LayoutKind::Column, {}, body); }

void Gui::Scroll(Vec2 size, const Body& body) { Fill(Next("scroll", size), body); }

void Gui::Area(const Rect& area, const Body& body) {
  UiRect& rect = UiRect::Of(*Group(LayoutKind::Column, area.Size(), body).object);
  rect.SetFloating(true);
  // Anchors and pivot sit at the upper left, where y grows upwards, so an area at (20, 30) is
  // placed at (20, -30).
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({area.x, -area.y});
}

GuiComponent::GuiComponent() = default;
GuiComponent::~GuiComponent() = default;

void GuiComponent::OnLateUpdate() {
  if (!m_root || !m_root->object) {
    m_root = std::make_unique<Gui::Node>("", InstantiatePrefab("widgets/tool_canvas"));
  }
  // Repeated each frame so that the canvas follows a change of screen size.
  m_root->object->RequireComponent<UiCanvas>().SetReferenceSize(Screen::Size());
  // The pass may disable this component, so it holds the widgets until it ends.
  std::unique_ptr<Gui::Node> root = std::move(m_root);
  Gui gui;
  gui.Fill(*root, [&] { OnGui(gui); });
  // If the pass disabled the component, the nodes are not handed back and are destroyed on return.
  if (IsActiveAndEnabled()) m_root = std::move(root);
}

void GuiComponent::OnDisable() { m_root.reset(); }

}  // namespace varnex
