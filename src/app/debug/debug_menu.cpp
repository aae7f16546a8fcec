/*
 * Holds the menu's entries and switches in one shared MenuState and draws them as a list of
 * buttons. Regist() fills the map, OnUpdate() sets the button size and opens or closes the list by
 * key, and OnGui() draws it and passes a pressed entry to Choose(). The size starts as 1 by 1, so
 * an update has to run before the widgets are of use.
 */
#include "app/debug/debug_menu.h"

#include <map>

#include "app/entry_point.h"
#include "engine/base/global.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr Key kMenuKey = Key::Tab;

struct Entry {
  // Tells apart entries of one name. If id 1 is replaced by id 2, dropping the first registration
  // finds id 2 and erases nothing.
  int id = 0;
  DebugMenu::DgFunc action;
};

struct MenuState {
  bool isActive = true;
  bool isMenuActive = false;
  // By name, which is also the order on screen.
  std::map<std::string, Entry> entries;
  int lastId = 0;
  Vec2 size{1, 1};
};

MenuState& State() { return Global<MenuState>(); }

}  // namespace

void DebugMenu::Describe(Schema<DebugMenu>& schema) {
  schema.VARNEX_FIELD(m_blocker);
  schema.VARNEX_FIELD(m_isBlockWhenDebugActive);
  schema.VARNEX_OPERATION(CloseMenu);
}
VARNEX_COMPONENT(DebugMenu);

bool DebugMenu::IsActive() { return EntryPoint::IsDeveloperLaunch() && State().isActive; }
void DebugMenu::SetActive(bool active) { State().isActive = active; }
bool DebugMenu::IsMenuActive() { return IsActive() && State().isMenuActive; }
// The wish is stored even while the menu is inactive; IsMenuActive() then stays false until
// IsActive() is true.
void DebugMenu::SetMenuActive(bool active) { State().isMenuActive = active; }

Subscription DebugMenu::Regist(std::string aName, DgFunc aFunc) {
  if (!EntryPoint::IsDeveloperLaunch()) return {};
  const int id = ++State().lastId;
  State().entries.insert_or_assign(aName, Entry{id, std::move(aFunc)});
  // Leaves alone an entry that has replaced this one.
  return Subscription([name = std::move(aName), id] {
    const auto entry = State().entries.find(name);
    if (entry != State().entries.end() && entry->second.id == id) State().entries.erase(entry);
  });
}

void DebugMenu::Unregist(const std::string& aName) { State().entries.erase(aName); }

std::vector<std::string> DebugMenu::EntryNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : State().entries) names.push_back(name);
  return names;
}

void DebugMenu::OnUpdate() {
  if (IsActive()) {
    // Two columns of buttons, twenty rows to the screen, whatever its size.
    constexpr float kColumns = 2.5f;
    constexpr float kRows = 20;
    // A screen of 1000 by 2000 gives buttons of 400 by 100.
    DebugGUI::SIZE() = {Screen::Size().x / kColumns, Screen::Size().y / kRows};
    if (Input::WasKeyPressed(kMenuKey)) SetMenuActive(!IsMenuActive());
  }
  // Outside the check above, so that the blocker also goes away when the menu becomes inactive
  // while open.
  if (m_blocker) m_blocker->SetActive(m_isBlockWhenDebugActive && IsMenuActive());
}

void DebugMenu::OnGui(Gui& gui) {
  if (!IsMenuActive()) return;
  const Vec2 screen = Screen::Size();
  const float margin = screen.x / 40;
  // For a screen width of 1000 the margin is 25 and the list 825 wide, which leaves 87.5 on each
  // side.
  const float width = DebugGUI::SIZE().x * 2 + margin;
  gui.Area({(screen.x - width) / 2, margin * 4, width, screen.y}, [&] {
    DebugGUI::Label(gui, "Debug", DebugGUI::SIZE());
    // A copy, since an entry may add or remove entries.
    const std::map<std::string, Entry> entries = State().entries;
    // The inner loop advances the iterator, so five entries make rows of two, two and one. The
    // action runs from the copy and stays alive even if it removes its own entry.
    for (auto entry = entries.begin(); entry != entries.end();) {
      gui.Row([&] {
        for (int column = 0; column < 2 && entry != entries.end(); ++column, ++entry) {
          if (DebugGUI::Button(gui, entry->first)) Choose(entry->second.action);
        }
      });
    }
    if (DebugGUI::Button(gui, "Close")) SetMenuActive(false);
  });
}

void DebugMenu::Choose(const DgFunc& action) {
  // Closed first, so that what the entry opens is not hidden under the list.
  SetMenuActive(false);
  if (action) action();
}

Vec2& DebugGUI::SIZE() { return State().size; }

bool DebugGUI::Button(Gui& gui, const std::string& aName) {
  gui.skin.buttonFontSize = static_cast<int>(SIZE().y * 0.3f);
  return gui.Button(aName, SIZE());
}

void DebugGUI::Label(Gui& gui, const std::string& aName, Vec2 size) {
  gui.skin.labelFontSize = static_cast<int>(SIZE().y * 0.3f);
  gui.Label(aName, size);
}

std::string DebugGUI::TextField(Gui& gui, const std::string& aName, Vec2 size) {
  gui.skin.textFontSize = static_cast<int>(SIZE().y * 0.3f);
  return gui.TextField(aName, size);
}

}  // namespace varnex
