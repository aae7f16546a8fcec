#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class AcBattleStickInput;
class AcLobbyGuiFixPhraseList;
class AcLobbyGuiStampList;
class Tween;
class UiButton;
class UiScrollView;

// The row of tabs at the foot of the overlay: motions, stamps, fixed phrases and chat. A tab opens
// and closes its panel; while the stamps or phrases are open the stick gives way to a button over
// the play area that closes them.
class AcLobbyGuiTabMenu final : public Component {
 public:
  enum class ELobbyTabIndex { Motion = 0, Stamp = 1, FixedPhrase = 2, Chat = 3 };

  struct LobbyTabItem {
    static void Describe(Schema<LobbyTabItem>& schema);
    void SetSelect(bool isSelected);
    bool IsContentShown() const;
    bool IsMarkShown() const;

    Ref<UiButton> BtnTab;
    Ref<SceneObject> SelectMark;
    Ref<SceneObject> Contents;
    Ref<UiScrollView> Scroll;
    Ref<Tween> Tweener;
    bool m_isInitialized = false;
  };

  static void Describe(Schema<AcLobbyGuiTabMenu>& schema);

  void Init();
  ELobbyTabIndex CurrentTab() const { return m_currentTab; }
  bool IsPanelOpen() const;
  // Closes the open panel, as its tab or the input's back button would. False if none is open.
  bool CloseOpenPanel();

  void OnStart() override;

 private:
  LobbyTabItem& Tab(ELobbyTabIndex index) { return m_tabs.at(static_cast<size_t>(index)); }
  void Select(ELobbyTabIndex index);
  void ToggleContent(ELobbyTabIndex index);
  void OnTab(ELobbyTabIndex index);

  Ref<UiButton> m_btnScreen;
  std::vector<LobbyTabItem> m_tabs;
  Ref<AcLobbyGuiStampList> m_stampList;
  Ref<AcLobbyGuiFixPhraseList> m_fixPhraseList;
  Ref<AcBattleStickInput> m_stickInput;
  Ref<SceneObject> m_goTabRoot;
  ELobbyTabIndex m_currentTab = ELobbyTabIndex::Chat;
};

}  // namespace varnex
