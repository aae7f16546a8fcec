/*
 * Shows the own battle score and turns each change into a popup followed by a count-up. The score
 * panel compares the player's score with the last one it settled on, sends a popup out when they
 * differ, and starts counting when the popup calls back. One change is handled at a time, so
 * points that arrive meanwhile are taken together once the panel is back in Wait.
 */
#include "assets/ui/tween_list.h"
#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_utility.h"
#include "common/game_utility_ui.h"
#include "core/lc_behaviour.h"
#include "core/math/lc_interpolate.h"
#include "core/text/sbt.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/look_random.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr int MAX_SCORE_POPUP = 2;
constexpr int kScoreDigits = 6;

// The points just gained, flying out of the counter.
class AcBattleGuiScorePopup final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiScorePopup>& schema);

  // Calls back when the flight ends, or when the next one cuts it short.
  void EmitScore(int points, std::function<void()> callback) {
    // Ends a flight still under way and runs its callback, which the next line would otherwise
    // overwrite.
    Finish();
    m_callback = std::move(callback);
    m_txtScore->SetText(std::to_string(points));
    const float x = LookRandom::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX);
    const float y = LookRandom::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY);
    // The offset is added to the stored start and not to the last value, so the scatter does not
    // build up. With the default ranges each popup starts within 30 of that point on both axes.
    m_twPos->from = m_startPoint + Vec2(x, y);
    m_twTarget.SetIsTargetActive(true);
    m_twgrpEmit.Play(true);
  }

 private:
  void _onAwake() override {
    // Has to be read before the first EmitScore changes it.
    m_startPoint = m_twPos->from;
    m_twgrpEmit.RegistTweenListEndCallback(this, [this] { Finish(); });
    // Hides the popup until it is needed. No callback is set yet, so none runs.
    Finish();
  }

  void Finish() {
    m_twgrpEmit.Stop();
    m_twTarget.SetIsTargetActive(false);
    // The member is emptied before the call, so a callback runs only once, and one that it sets
    // for a new flight is not wiped out.
    if (const auto callback = std::exchange(m_callback, nullptr)) callback();
  }

  Ref<UiText> m_txtScore;
  AcTweenTarget m_twTarget;
  AcUiTweenGroup m_twgrpEmit;
  Ref<AnchoredPositionTween> m_twPos;
  float m_randomEmitPositionRangeX = 30;
  float m_randomEmitPositionRangeY = 30;
  Vec2 m_startPoint{0};
  std::function<void()> m_callback;
};

// The own battle score. A gain first flies out as a popup, and is then counted up.
class AcBattleGuiHeroScore final : public Singleton<AcBattleGuiHeroScore> {
 public:
  static void Describe(Schema<AcBattleGuiHeroScore>& schema);

 private:
  enum class ECountUpState { Wait, Emit, CountUp };

  void OnStart() override {
    Write(0, kWhite);
    for (auto& popup : m_scorePopupList) popup = Instantiate(*m_pfbScorePopup, &Object());
  }

  void OnUpdate() override {
    const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
    // Any of these also halts a count-up midway. No points are lost, since m_lastScore keeps its
    // value and the difference is found later.
    if (!own || !AcBattleUtility::IsBattleRunning() || AcBattleGuiFooter::IsSlideOut()) return;
    if (m_countUpState == ECountUpState::CountUp) return CountUp();
    const int score = own->BattlePlayerScore()->BattleScore();
    // In Emit nothing happens here; the popup's callback moves the state on. A lower score counts
    // as a change too: from 500 to 450 the popup shows -50.
    if (m_countUpState == ECountUpState::Wait && score != m_lastScore) Emit(score);
  }

  void Emit(int score) {
    // Set first because Gain() works from it. It stays fixed until the count-up ends, even if the
    // score moves on.
    m_countUpGoalPoint = score;
    m_countUpState = ECountUpState::Emit;
    // The popups take turns: the index starts at 0, so the first change uses popup 1, the next
    // popup 0.
    m_scorePupupIndex = (m_scorePupupIndex + 1) % MAX_SCORE_POPUP;
    m_scorePopupList.at(m_scorePupupIndex)->EmitScore(ToInt(Gain()), [this] {
      m_countUpState = ECountUpState::CountUp;
    });
  }

  void CountUp() {
    m_elapsedTime += AcGameTimer::Game().deltaTime();
    if (m_elapsedTime < m_durationCountUp) {
      // The easing takes the start and the change, not the start and the goal: from 1000 to 1300
      // it gets 1000 and 300.
      const float shown = LcInterpolate::Ease(m_easeType)(static_cast<float>(m_lastScore),
                                                          static_cast<float>(Gain()), m_elapsedTime,
                                                          m_durationCountUp);
      return Write(ToInt(shown), kYellow);
    }
    // The last step writes the goal itself, so rounding in the easing leaves no error behind.
    m_lastScore = m_countUpGoalPoint;
    m_elapsedTime = 0;
    m_countUpState = ECountUpState::Wait;
    Write(m_lastScore, kWhite);
  }

  // Subtracts as double, because the difference of two ints can be too large for an int.
  double Gain() const { return static_cast<double>(m_countUpGoalPoint) - m_lastScore; }

  void Write(int score, Color color) const {
    AcGameUtility::SetTextAndTextColor(m_txtScore, Sbt::ToString(score, kScoreDigits), color);
  }

  Ref<UiText> m_txtScore;
  Ref<AcBattleGuiScorePopup> m_pfbScorePopup;
  float m_durationCountUp = 0.5f;
  LcInterpolate::EaseType m_easeType = LcInterpolate::EaseType::EaseInCirc;

  std::array<Ref<AcBattleGuiScorePopup>, MAX_SCORE_POPUP> m_scorePopupList;
  int m_scorePupupIndex = 0;
  ECountUpState m_countUpState = ECountUpState::Wait;
  int m_lastScore = 0;
  int m_countUpGoalPoint = 0;
  float m_elapsedTime = 0;
};

}  // namespace

void AcBattleGuiScorePopup::Describe(Schema<AcBattleGuiScorePopup>& schema) {
  schema.VARNEX_FIELD(m_txtScore).Required();
  schema.VARNEX_FIELD(m_twTarget);
  schema.VARNEX_FIELD(m_twgrpEmit);
  schema.VARNEX_FIELD(m_twPos).Required();
  schema.VARNEX_FIELD(m_randomEmitPositionRangeX);
  schema.VARNEX_FIELD(m_randomEmitPositionRangeY);
}
VARNEX_COMPONENT(AcBattleGuiScorePopup);

// The popup list is not described, since OnStart fills it with copies of the prefab.
void AcBattleGuiHeroScore::Describe(Schema<AcBattleGuiHeroScore>& schema) {
  schema.VARNEX_FIELD(m_txtScore).Required();
  schema.VARNEX_FIELD(m_pfbScorePopup).Required();
  schema.VARNEX_FIELD(m_durationCountUp);
  schema.VARNEX_FIELD(m_easeType);
}
VARNEX_COMPONENT(AcBattleGuiHeroScore);

}  // namespace varnex
