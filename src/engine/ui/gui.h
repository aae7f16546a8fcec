#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/ui/layout.h"

namespace varnex {

// Immediate-mode widgets for developer tools. Sizes are pixels of the screen; 0 fits the content.
// Each call keeps a real widget, named after its text, so scripts can tap it.
class Gui {
 public:
  struct Skin {
    int labelFontSize = 30;
    int boxFontSize = 30;
    int buttonFontSize = 30;
    int textFontSize = 30;
  };
  using Body = std::function<void()>;

  Skin skin;

  void Label(const std::string& text, Vec2 size = {});
  void Box(const std::string& text, Vec2 size = {});
  // A read-only, wrapping text that scrolls.
  void TextArea(const std::string& text, Vec2 size = {});
  // True in the pass after it was tapped.
  bool Button(const std::string& text, Vec2 size = {});
  // These return the value after the player's changes.
  std::string TextField(const std::string& text, Vec2 size = {});
  int SelectionGrid(int selected, std::span<const std::string> texts, int columns, Vec2 size = {});

  void Row(const Body& body);
  void Column(const Body& body);
  void Scroll(Vec2 size, const Body& body);
  // A column at a place measured from the upper left of the screen.
  void Area(const Rect& area, const Body& body);

 private:
  friend class GuiComponent;
  struct Node;

  Node& Next(std::string_view kind, Vec2 size);
  Node& NextText(std::string_view kind, const std::string& text, int fontSize, Vec2 size);
  Node& Group(LayoutKind kind, Vec2 size, const Body& body);
  void Fill(Node& node, const Body& body);

  Node* m_parent = nullptr;
};

// A component that draws immediate-mode widgets, over everything else, while it is enabled.
class GuiComponent : public Component {
 public:
  GuiComponent();
  ~GuiComponent() override;

 protected:
  // Runs once a frame. A subclass that overrides the two hooks below calls them too.
  virtual void OnGui(Gui& gui) = 0;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Gui::Node> m_root;
};

}  // namespace varnex
