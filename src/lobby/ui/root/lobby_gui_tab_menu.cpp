/*
 * Keeps one tab current and opens or closes its panel. Init fills the lists and must run before
 * the panels are used; after that, taps on the tabs and on the screen button, and CloseOpenPanel
 * for tabs other than chat, all end in OnTab. OnTab first settles which panel is open, then
 * derives the stick, the screen button and the chat input from that.
 */
#include "lobby/ui/root/lobby_gui_tab_menu.h"

#include "battle/hud/controls/battle_stick_input.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "lobby/ui/chat/lobby_gui_chat_input.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/panels/lobby_gui_fix_phrase_list.h"
#include "lobby/ui/panels/lobby_gui_stamp_list.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"

namespace varnex {
namespace {

using Index = AcLobbyGuiTabMenu::ELobbyTabIndex;

// Must match ELobbyTabIndex, whose values index m_tabs.
constexpr int kTabCount = 4;

void SetShown(const Ref<SceneObject>& object, bool isShown) {
  // Optional references may be null, and an object already in the wanted state is not touched.
  if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

}  // namespace

void AcLobbyGuiTabMenu::LobbyTabItem::Describe(Schema<LobbyTabItem>& schema) {
  schema.VARNEX_FIELD(BtnTab).Required();
  schema.VARNEX_FIELD(SelectMark);
  schema.VARNEX_FIELD(Contents).Required();
  schema.VARNEX_FIELD(Scroll);
  schema.VARNEX_FIELD(Tweener);
}

// The first selection scrolls the panel to its top.
void AcLobbyGuiTabMenu::LobbyTabItem::SetSelect(bool isSelected) {
  SetShown(SelectMark, isSelected);
  SetShown(Contents, isSelected);
  if (!isSelected || m_isInitialized) return;
  if (Scroll) Scroll->SetVerticalPosition(1);
  m_isInitialized = true;
}

bool AcLobbyGuiTabMenu::LobbyTabItem::IsContentShown() const {
  return Contents && Contents->IsActiveSelf();
}

bool AcLobbyGuiTabMenu::LobbyTabItem::IsMarkShown() const {
  return SelectMark && SelectMark->IsActiveSelf();
}

void AcLobbyGuiTabMenu::Describe(Schema<AcLobbyGuiTabMenu>& schema) {
  schema.VARNEX_FIELD(m_btnScreen).Required();
  schema.VARNEX_FIELD(m_tabs).Required();
  schema.VARNEX_FIELD(m_stampList).Required();
  schema.VARNEX_FIELD(m_fixPhraseList).Required();
  schema.VARNEX_FIELD(m_stickInput);
  schema.VARNEX_FIELD(m_goTabRoot).Required();
}

VARNEX_COMPONENT(AcLobbyGuiTabMenu);

void AcLobbyGuiTabMenu::OnStart() {
  if (m_tabs.size() != kTabCount) throw std::runtime_error("the tab menu needs its four tabs");
  for (int index = 0; index < kTabCount; ++index) {
    m_tabs[static_cast<size_t>(index)].BtnTab->Clicked().Subscribe(
        this, [this, index] { OnTab(static_cast<Index>(index)); });
  }
  // The play area closes the open panel as its own tab would.
  m_btnScreen->Clicked().Subscribe(this, [this] { Tab(m_currentTab).BtnTab->Clicked().Emit(); });
  m_btnScreen->Object().SetActive(false);
}

// Every panel starts closed, the chat tab current.
void AcLobbyGuiTabMenu::Init() {
  m_stampList->SetData();
  m_fixPhraseList->SetData();
  Select(Index::Chat);
  // Select has just opened the chat panel and closed the others; this toggle closes chat too but
  // leaves it current.
  ToggleContent(Index::Chat);
}

bool AcLobbyGuiTabMenu::IsPanelOpen() const {
  return m_tabs.at(static_cast<size_t>(m_currentTab)).IsContentShown();
}

void AcLobbyGuiTabMenu::Select(Index index) {
  m_currentTab = index;
  for (int tab = 0; tab < kTabCount; ++tab) {
    m_tabs[static_cast<size_t>(tab)].SetSelect(tab == static_cast<int>(index));
  }
}

bool AcLobbyGuiTabMenu::CloseOpenPanel() {
  if (!IsPanelOpen()) return false;
  if (m_currentTab == Index::Chat) {
    // The chat panel closes through the input's own back action, because OnTab would activate the
    // input field again.
    if (AcLobbyGuiController::IsValid()) AcLobbyGuiController::Instance()->ChatInput()->OnBack();
  } else {
    OnTab(m_currentTab);
  }
  return true;
}

void AcLobbyGuiTabMenu::ToggleContent(Index index) {
  LobbyTabItem& tab = Tab(index);
  // Panel and mark both follow the panel's old state, so they end up alike even if they differed
  // before.
  const bool isShown = !tab.IsContentShown();
  SetShown(tab.Contents, isShown);
  SetShown(tab.SelectMark, isShown);
}

void AcLobbyGuiTabMenu::OnTab(Index index) {
  if (index == m_currentTab) {
    ToggleContent(index);
    Main::Util::HomeUtilBase::PlaySeStatic(Main::Util::SoundSeMain::SE_UI_TAP00);
  } else if (!Tab(index).IsMarkShown()) {
    SetShown(Tab(index).Contents, true);
    Select(index);
    Main::Util::HomeUtilBase::PlaySeStatic(Main::Util::SoundSeMain::SE_UI_TAP00);
  }
  LobbyTabItem& current = Tab(m_currentTab);
  if (current.IsContentShown() && current.Tweener) current.Tweener->Replay();
  // Read after the switch above: a first tap on Stamp gives true and hides the stick, a second
  // closes the panel, gives false and brings the stick back.
  const bool coversPlay = current.IsContentShown() &&
                          (m_currentTab == Index::Stamp || m_currentTab == Index::FixedPhrase);
  if (m_stickInput) {
    // Input is cancelled before the stick is hidden, so that a push held at that moment does not
    // carry on.
    if (coversPlay) m_stickInput->CancelInput();
    m_stickInput->Show(!coversPlay);
  }
  m_btnScreen->Object().SetActive(coversPlay);
  // This runs on any tap that ends on the chat tab. The input field takes over and the row of tabs
  // is hidden; this class does not show it again.
  if (m_currentTab == Index::Chat && AcLobbyGuiController::IsValid()) {
    AcLobbyGuiController::Instance()->ChatInput()->InputFieldActivate();
    m_goTabRoot->SetActive(false);
  }
}

}  // namespace varnex
