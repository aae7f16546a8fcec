#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "battle/hud/hud_bar.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleGuiKillPlayerInfo;
class UiText;
struct AttackParam;

// Tells the player who killed its hero, and how. The window closes when its animation ends.
class AcBattleGuiKillPlayerInfoManager final : public Singleton<AcBattleGuiKillPlayerInfoManager> {
 public:
  static void Describe(Schema<AcBattleGuiKillPlayerInfoManager>& schema);

  // Ignored while the window is up or waits for its pictures.
  static void Open(const AttackParam& attack, bool isWeak);
  static void EndBattle();
  void OnCreate() override;

 private:
  enum class EState { Close, Open, EndBattle };

  void CloseComplete();

  AcTweenTarget m_twtgtWindow;
  AcUiTweenGroup m_twgrpOpen;
  // Played backwards.
  AcUiTweenGroup m_twgrpClose;
  Ref<AcBattleGuiKillPlayerInfo> m_killPlayerInfo;
  Ref<UiText> m_detail;
  EState m_state = EState::Close;
  // Whether the open window is up, its pictures in; and how many times it has been opened, so
  // that the pictures of one that has closed meanwhile open nothing.
  bool m_isShown = false;
  int m_openings = 0;
};

}  // namespace varnex
