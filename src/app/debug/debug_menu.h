#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace varnex {

// The developer's menu: named actions that components add while they live, listed over the game
// when the Tab key is pressed. It works in a run that began in the developer launcher; in any
// other it reads as inactive, takes no entries and draws nothing.
class DebugMenu final : public GuiComponent {
 public:
  using DgFunc = std::function<void()>;

  static void Describe(Schema<DebugMenu>& schema);

  // False outside a developer's run, whatever was written.
  static bool IsActive();
  static void SetActive(bool active);
  // The list is open.
  static bool IsMenuActive();
  static void SetMenuActive(bool active);

  // The entry lasts until the registration is dropped; a later one of the same name replaces it.
  [[nodiscard]] static Subscription Regist(std::string aName, DgFunc aFunc);
  static void Unregist(const std::string& aName);
  static std::vector<std::string> EntryNames();

  void CloseMenu() { SetMenuActive(false); }

 protected:
  void OnUpdate() override;
  void OnGui(Gui& gui) override;

 private:
  static void Choose(const DgFunc& action);

  // Covers the game while the list is open, so that a missed button does not reach it.
  Ref<SceneObject> m_blocker;
  bool m_isBlockWhenDebugActive = true;
};

// Toggles an object from the menu for as long as the component lives.
class DebugMenuEntries : public Component {
 protected:
  void Add(const std::string& name, const Ref<SceneObject>& target) {
    if (!target) return;
    m_entries.push_back(DebugMenu::Regist(name, [target] {
      if (target) target->SetActive(!target->IsActiveSelf());
    }));
  }
  void Add(const std::string& name, DebugMenu::DgFunc action) {
    m_entries.push_back(DebugMenu::Regist(name, std::move(action)));
  }

 private:
  std::vector<Subscription> m_entries;
};

// Widgets of one size for the debug tools, so that a finger can hit them on any screen.
namespace DebugGUI {

// Width and height of a button; text is three tenths of the height.
Vec2& SIZE();

bool Button(Gui& gui, const std::string& aName);
void Label(Gui& gui, const std::string& aName, Vec2 size = {});
std::string TextField(Gui& gui, const std::string& aName, Vec2 size = {});

}  // namespace DebugGUI

}  // namespace varnex
