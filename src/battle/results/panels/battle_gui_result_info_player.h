#pragma once

#include "app/ui/ui_widgets.h"
#include "assets/ui/ui_tween_group.h"
#include "core/lc_behaviour.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattlePlayer;
class AcUiImageSwitch;

// One player's row of the scoreboard, and the marks chosen on it.
class AcBattleGuiResultInfoPlayer final : public LcBehaviour {
 public:
  // What a team's rows are ordered by. An empty row has the index 0.
  struct Standing {
    bool IsAheadOf(const Standing& other) const;

    int64_t battlePoint = 0;
    int killCount = 0;
    int playerIndex = 0;
  };

  static void Describe(Schema<AcBattleGuiResultInfoPlayer>& schema);
  // The user at this device, who in a replay need not have played.
  static int OwnerUserId();

  // A row keeps its first player.
  void Setup(const Ptr<AcBattlePlayer>& player, bool isFollow, bool isDispAiIcon);
  void OpenResult();
  void OpenResultHonor();

  void OnButtonGood() { ToggleMark(Mark::Good); }
  void OnButtonBad() { ToggleMark(Mark::Bad); }
  void OnButtonFollow();
  void ClearPushedGood();
  void ClearPushedFollow() { SetFollow(false); }

  bool IsPushedFollow() const { return m_isPushedFollow; }
  bool IsPushedGood() const { return m_mark == Mark::Good; }
  bool IsPushedBad() const { return m_mark == Mark::Bad; }
  bool IsDispAiIcon() const;
  // Whether the row holds a user other than this device's, and whether that one can be followed: a
  // bot has no account to follow, whether or not its marker shows.
  bool IsOtherUser() const;
  bool IsFollowable() const { return IsOtherUser() && !m_isFollow && !IsBot(); }

  const Ptr<AcBattlePlayer>& BattlePlayerLink() const { return m_battlePlayerLink; }
  Ptr<structure::User> User() const;
  const Standing& GetStanding() const { return m_standing; }

 private:
  enum EHonorButtonIndex { kFollow, kGood, kBad };
  enum class Mark { None, Good, Bad };

  bool IsOwn() const;
  bool IsBot() const;
  void GreyOut(EHonorButtonIndex button) const;
  void ToggleMark(Mark mark);
  void SetMark(Mark mark);
  void SetFollow(bool isChosen);

  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgHeroIcon;
  Ref<UiText> m_txtKillScore;
  Ref<UiText> m_txtResultPoint;
  Ref<SceneObject> m_goResultButtonListRoot;
  std::array<AcUiWidgetList, 3> m_honorButtonList;
  AcUiTweenGroup m_twgrpResultPointClose;
  AcUiTweenGroup m_twgrpResultButtonOpen;
  // Good, bad, follow.
  std::array<Ref<AcUiImageSwitch>, 3> m_imgSwitchList;
  Ref<Tween> m_twHighlight;
  Ref<UiImage> m_imgAiIcon;

  Ptr<AcBattlePlayer> m_battlePlayerLink;
  Standing m_standing;
  Mark m_mark = Mark::None;
  bool m_isPushedFollow = false;
  bool m_isFollow = false;
  bool m_isDispAiIcon = false;
};

}  // namespace varnex
