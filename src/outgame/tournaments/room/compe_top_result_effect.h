#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class Animator;
class AlphaTween;
class FloatTween;
class UiButton;
class UiGroup;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {
class GuildMiniIconComponent;
}  // namespace varnex::Main::Community::UserGuild

namespace varnex::Main::Competition {

class CompeTopBtnExpansion;
class CompeTopEnvironment;
class CompeTopState;

// The result of a finished tournament, shown once: a fade, the camera on the winners' key, both
// teams' lands counted up on the graphs, the keys won and lost, a snowstorm for the winners and a
// win, lose or draw word; then the room opens the prize winners. A result already seen is shown at
// once as it ends. Its panel stays on the room's stage after the end.
class CompeTopResultEffect final : public Component {
 public:
  static void Describe(Schema<CompeTopResultEffect>& schema);

  void Init(const Ptr<CompeTopState>& aState);
  void Play(int aBlueTeamPoint, int aRedTeamPoint, common::CompetitionTeam aWinTeam,
            common::CompetitionTeam aMyTeam, bool aIsSkipFade);
  void SetPlayed(int aBlueTeamPoint, int aRedTeamPoint, common::CompetitionTeam aWinTeam,
                 common::CompetitionTeam aMyTeam);

  // Called by the result animation.
  void PlayEffectKeyWinLose();
  void IncreasePoint();
  void PlayEffectSnowstorm();
  void PlayEffectTextWinLose();

  // Developer presentations with nothing behind them.
  void DebugPlay() {}
  void DebugSetPlayed() {}

  common::CompetitionTeam MyTeam() const { return m_myTeam; }
  int TotalPoint() const { return m_blueTeamPoint + m_redTeamPoint; }

 protected:
  void OnCreate() override;

 private:
  Routine PlaySequence(bool isSkipFade);
  void Store(int blue, int red, common::CompetitionTeam win, common::CompetitionTeam my);
  bool IsBlueWin() const;
  bool IsRedWin() const;
  bool IsMember() const;
  // Equal totals: neither team won, and nobody lost.
  bool IsDraw() const { return !IsBlueWin() && !IsRedWin(); }
  void ShowPoint(bool isBlue, float value);
  void SetCountValue(FloatTween& tween, float value);
  void SetResultGraphs();
  void ShowContents(bool isShown);
  void ShowHead(bool isShown);
  void ShowOutcome(bool isWin, bool isLose, bool isDraw);
  void ShowFinalOutcome();
  void HideRoomButtons(bool isHidden);
  void ShowGuildIcons();
  void Finish();

  int m_blueTeamPoint = 0;
  int m_redTeamPoint = 0;
  common::CompetitionTeam m_winTeam{};
  common::CompetitionTeam m_myTeam{};
  float m_increaseDurationFirst = 1;
  float m_increaseDurationSecond = 0.8f;
  float m_waitDispPrizeWinners = 3;
  float m_waitDispPrizeWinnersNotJoin = 2;
  float m_waitAfterFadeOut = 0.3f;
  float m_waitAfterFadeIn = 0.2f;
  Color m_blueTeamColor{0.24f, 0.55f, 1, 1};
  Color m_redTeamColor{1, 0.3f, 0.37f, 1};
  std::vector<Ref<SceneObject>> m_goContents;
  Ref<CompeTopEnvironment> m_compeEnvironment;
  Ref<Animator> m_animator;
  Ref<CompeTopBtnExpansion> m_btnExpansion;
  // The top-player banner's object.
  Ref<SceneObject> m_topPlayer;
  // The room's buttons, whose place the OK takes while the result plays.
  Ref<UiGroup> m_grpFooterButtonRoot;
  Ref<UiImage> m_imgBg;
  Ref<UiGroup> m_btnCloseRoot;
  Ref<UiButton> m_btnClose;
  Ref<AlphaTween> m_twFadeAlpha;
  std::vector<Ref<UiText>> m_txtPointBlue;
  std::vector<Ref<UiText>> m_txtPointRed;
  Ref<FloatTween> m_twPointBlue;
  Ref<FloatTween> m_twPointRed;
  Ref<UiImage> m_imgGraphBlue;
  Ref<UiImage> m_imgGraphRed;
  std::vector<Ref<UiImage>> m_imgResultGraph;
  Ref<SceneObject> m_goImageWin;
  Ref<SceneObject> m_goImageLose;
  // The word of a draw, which has no win or lose image.
  Ref<SceneObject> m_goImageDraw;
  // The contents' title and outcome, out of the way of the big word on the stage until the result
  // has finished.
  Ref<SceneObject> m_goHead;
  Ref<SceneObject> m_goGuildIcon;
  Ref<Community::UserGuild::GuildMiniIconComponent> m_blueTeamGuildIcon;
  Ref<Community::UserGuild::GuildMiniIconComponent> m_redTeamGuildIcon;
  Ptr<CompeTopState> m_state;

  Subscription m_sequence;
  Subscription m_secondCount;
  // The wait after the win or lose word; the close button's finish cancels it.
  Subscription m_finishWait;
  bool m_isFinished = true;
  bool m_isRoomButtonsHidden = false;
};

}  // namespace varnex::Main::Competition
