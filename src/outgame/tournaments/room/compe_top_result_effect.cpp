/*
 * Plays out a tournament's result on the room's stage, or shows it at once in its end state. Play
 * stores the points and teams and starts PlaySequence, which fades, switches the panel on and
 * triggers the animator; the animation then calls back the operations for the keys, the counting,
 * the snowstorm and the word. The word's operation starts the wait that ends in Finish, which the
 * close button can reach earlier. Points and teams must be stored first, since graphs, colours and
 * effects are worked out from them.
 */
#include "outgame/tournaments/room/compe_top_result_effect.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "outgame/tournaments/room/compe_top_btn_expansion.h"
#include "outgame/tournaments/room/compe_top_environment.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionTeam;
using Community::UserGuild::GuildMiniIconItem;

CompeEffectManager* Stage() {
  return CompeEffectManager::IsValid() ? CompeEffectManager::Instance().Get() : nullptr;
}

void PlaySe(Util::SoundSeMain sound) { Util::HomeUtilBase::PlaySeStatic(sound); }

}  // namespace

// Fields marked Required are used below without a null check, so taking the mark off one means
// adding checks wherever it is used.
void CompeTopResultEffect::Describe(Schema<CompeTopResultEffect>& schema) {
  schema.VARNEX_FIELD(m_increaseDurationFirst);
  schema.VARNEX_FIELD(m_increaseDurationSecond);
  schema.VARNEX_FIELD(m_waitDispPrizeWinners);
  schema.VARNEX_FIELD(m_waitDispPrizeWinnersNotJoin);
  schema.VARNEX_FIELD(m_waitAfterFadeOut);
  schema.VARNEX_FIELD(m_waitAfterFadeIn);
  schema.VARNEX_FIELD(m_blueTeamColor);
  schema.VARNEX_FIELD(m_redTeamColor);
  schema.VARNEX_FIELD(m_goContents);
  schema.VARNEX_FIELD(m_compeEnvironment);
  schema.VARNEX_FIELD(m_animator).Required();
  schema.VARNEX_FIELD(m_btnExpansion);
  schema.VARNEX_FIELD(m_topPlayer);
  schema.VARNEX_FIELD(m_grpFooterButtonRoot);
  schema.VARNEX_FIELD(m_imgBg).Required();
  schema.VARNEX_FIELD(m_btnCloseRoot).Required();
  schema.VARNEX_FIELD(m_btnClose).Required();
  schema.VARNEX_FIELD(m_twFadeAlpha).Required();
  schema.VARNEX_FIELD(m_txtPointBlue);
  schema.VARNEX_FIELD(m_txtPointRed);
  schema.VARNEX_FIELD(m_twPointBlue).Required();
  schema.VARNEX_FIELD(m_twPointRed).Required();
  schema.VARNEX_FIELD(m_imgGraphBlue);
  schema.VARNEX_FIELD(m_imgGraphRed);
  schema.VARNEX_FIELD(m_imgResultGraph);
  schema.VARNEX_FIELD(m_goImageWin);
  schema.VARNEX_FIELD(m_goImageLose);
  schema.VARNEX_FIELD(m_goImageDraw);
  schema.VARNEX_FIELD(m_goHead);
  schema.VARNEX_FIELD(m_goGuildIcon);
  schema.VARNEX_FIELD(m_blueTeamGuildIcon);
  schema.VARNEX_FIELD(m_redTeamGuildIcon);
  schema.VARNEX_OPERATION(PlayEffectKeyWinLose);
  schema.VARNEX_OPERATION(IncreasePoint);
  schema.VARNEX_OPERATION(PlayEffectSnowstorm);
  schema.VARNEX_OPERATION(PlayEffectTextWinLose);
}
VARNEX_COMPONENT(CompeTopResultEffect);

// Both counts paint through ValueChanged, so setting or running a point tween is enough to update
// its texts and graphs.
void CompeTopResultEffect::OnCreate() {
  m_twPointBlue->ValueChanged().Subscribe(this, [this](float v) { ShowPoint(true, v); });
  m_twPointRed->ValueChanged().Subscribe(this, [this](float v) { ShowPoint(false, v); });
  m_btnClose->Clicked().Subscribe(this, [this] { Finish(); });
}

// Another value than these two teams in m_winTeam counts as a draw, since IsDraw is the negation
// of both.
bool CompeTopResultEffect::IsBlueWin() const { return m_winTeam == CompetitionTeam::TEAM_BLUE; }
bool CompeTopResultEffect::IsRedWin() const { return m_winTeam == CompetitionTeam::TEAM_RED; }
bool CompeTopResultEffect::IsMember() const {
  return m_myTeam == CompetitionTeam::TEAM_BLUE || m_myTeam == CompetitionTeam::TEAM_RED;
}

// The value is cut down to a whole number for the texts, while the graphs fill by the exact share
// of both teams' points. With 30 blue and 10 red points, a blue value of 20.5 shows 20 and fills
// 20.5 / 40, about 0.51.
void CompeTopResultEffect::ShowPoint(bool isBlue, float value) {
  const int shown = static_cast<int>(value);
  for (const Ref<UiText>& text : isBlue ? m_txtPointBlue : m_txtPointRed) {
    text->SetText(std::to_string(shown));
  }
  // A result of 0 to 0 leaves nothing to divide by, so the graphs stay empty.
  const int total = TotalPoint();
  const float fill = total > 0 ? value / static_cast<float>(total) : 0;
  if (const Ref<UiImage>& graph = isBlue ? m_imgGraphBlue : m_imgGraphRed)
    graph->SetFillAmount(fill);
  // The result graphs follow the winner's count; in a draw neither count moves them.
  if (isBlue ? IsBlueWin() : IsRedWin()) {
    for (const Ref<UiImage>& graph : m_imgResultGraph) graph->SetFillAmount(fill);
  }
}

// A running tween is stopped first, or it would go on counting over the value set here.
void CompeTopResultEffect::SetCountValue(FloatTween& tween, float value) {
  tween.Stop();
  tween.SetValue(value);
}

// Brings the panel back to its state before a result: a pending sequence and timers are dropped,
// and the room's buttons return if a result had hidden them.
void CompeTopResultEffect::Init(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  m_sequence = {};
  m_secondCount = {};
  m_finishWait = {};
  // Finished is the resting state: Finish then returns at once, until Play clears the flag.
  m_isFinished = true;
  m_animator->SetEnabled(false);
  m_imgBg->SetEnabled(false);
  m_btnCloseRoot->SetAlpha(0);
  m_btnCloseRoot->Object().SetActive(false);
  SetCountValue(*m_twPointBlue, 0);
  SetCountValue(*m_twPointRed, 0);
  Object().SetActive(false);
  ShowContents(false);
  ShowHead(true);
  ShowOutcome(false, false, false);
  if (m_goGuildIcon) m_goGuildIcon->SetActive(false);
  HideRoomButtons(false);
}

void CompeTopResultEffect::Store(int blue, int red, CompetitionTeam win, CompetitionTeam my) {
  m_blueTeamPoint = blue;
  m_redTeamPoint = red;
  m_winTeam = win;
  m_myTeam = my;
}

void CompeTopResultEffect::Play(int aBlueTeamPoint, int aRedTeamPoint, CompetitionTeam aWinTeam,
                                CompetitionTeam aMyTeam, bool aIsSkipFade) {
  Object().SetActive(false);
  ShowContents(false);
  if (Windows::WindowsManager::IsValid()) Windows::WindowsManager::Instance()->CloseWindow();
  Store(aBlueTeamPoint, aRedTeamPoint, aWinTeam, aMyTeam);
  m_isFinished = false;
  const Ref<CompeTopResultEffect> self(this);
  // The sequence runs while this object is hidden, so no routine of its own carries it.
  m_sequence = Observe::FromRoutine([self, aIsSkipFade] { return self->PlaySequence(aIsSkipFade); })
                   .TakeUntil(Observe::Destroyed(this))
                   .Subscribe();
}

// With isSkipFade both the forward fade and its reverse are left out, but the two waits around the
// reverse remain. By default the trigger comes a frame and 0.3 + 0.2 = 0.5 seconds after the
// animator is switched on.
Routine CompeTopResultEffect::PlaySequence(bool isSkipFade) {
  if (!isSkipFade) {
    m_twFadeAlpha->PlayForward();
    co_await Seconds(m_twFadeAlpha->duration);
  }
  Object().SetActive(true);
  HideRoomButtons(true);
  if (m_btnExpansion) m_btnExpansion->Expand(false, true);
  if (m_topPlayer) m_topPlayer->SetActive(false);
  m_imgBg->SetEnabled(true);
  m_imgBg->SetColor(Color(m_imgBg->GetColor().r, m_imgBg->GetColor().g, m_imgBg->GetColor().b, 0));
  SetCountValue(*m_twPointBlue, 0);
  SetCountValue(*m_twPointRed, 0);
  ShowContents(true);
  ShowHead(false);
  SetResultGraphs();
  if (m_compeEnvironment) {
    if (IsBlueWin()) {
      m_compeEnvironment->PlayCameraWinBlue();
    } else {
      m_compeEnvironment->PlayCameraWinRed();
    }
  }
  if (CompeEffectManager* stage = Stage()) {
    if (m_myTeam == CompetitionTeam::TEAM_BLUE) stage->PlayEffectYourTeamBlue();
    if (m_myTeam == CompetitionTeam::TEAM_RED) stage->PlayEffectYourTeamRed();
  }
  // From its first state, as switched on afresh: a result played before left it at its end.
  m_animator->Restart();
  m_animator->SetEnabled(true);
  co_await NextFrame();
  co_await Seconds(m_waitAfterFadeOut);
  if (!isSkipFade) m_twFadeAlpha->PlayReverse();
  co_await Seconds(m_waitAfterFadeIn);
  // Exactly one trigger is sent, as IsDraw holds just when neither team has won.
  if (IsBlueWin()) m_animator->SetTrigger("BlueTeamWin");
  if (IsRedWin()) m_animator->SetTrigger("RedTeamWin");
  // A draw plays the same timeline, or the result would wait for it behind its background.
  if (IsDraw()) m_animator->SetTrigger("NoTeamWin");
}

void CompeTopResultEffect::ShowContents(bool isShown) {
  for (const Ref<SceneObject>& content : m_goContents) content->SetActive(isShown);
}

void CompeTopResultEffect::ShowHead(bool isShown) {
  if (m_goHead) m_goHead->SetActive(isShown);
}

void CompeTopResultEffect::ShowOutcome(bool isWin, bool isLose, bool isDraw) {
  if (m_goImageWin) m_goImageWin->SetActive(isWin);
  if (m_goImageLose) m_goImageLose->SetActive(isLose);
  if (m_goImageDraw) m_goImageDraw->SetActive(isDraw);
}

// At most one of the three is shown. If blue won, a red member gets false, true, false; with no
// winner a member gets false, false, true.
void CompeTopResultEffect::ShowFinalOutcome() {
  ShowOutcome(IsMember() && m_winTeam == m_myTeam, IsMember() && !IsDraw() && m_winTeam != m_myTeam,
              IsMember() && IsDraw());
}

// The OK stands where the room's buttons are while the result plays.
void CompeTopResultEffect::HideRoomButtons(bool isHidden) {
  // The flag skips repeated calls, so the group is touched when the state really changes. Alpha 0
  // alone would leave the unseen buttons able to take taps, hence the two other settings.
  if (!m_grpFooterButtonRoot || isHidden == m_isRoomButtonsHidden) return;
  m_isRoomButtonsHidden = isHidden;
  m_grpFooterButtonRoot->SetAlpha(isHidden ? 0 : 1);
  m_grpFooterButtonRoot->SetInteractable(!isHidden);
  m_grpFooterButtonRoot->SetTakesPointer(!isHidden);
}

void CompeTopResultEffect::SetResultGraphs() {
  for (const Ref<UiImage>& graph : m_imgResultGraph) {
    graph->SetFillFrom(IsRedWin() ? FillFrom::Clockwise : FillFrom::Anticlockwise);
    graph->SetColor(IsBlueWin() ? m_blueTeamColor : m_redTeamColor);
  }
}

// A draw has no winning or losing key, so nothing plays. The loser's effect is also told the
// player's own team.
void CompeTopResultEffect::PlayEffectKeyWinLose() {
  CompeEffectManager* stage = Stage();
  if (!stage || IsDraw()) return;
  if (IsBlueWin()) {
    stage->PlayEffectKeyBlueWin();
    stage->PlayEffectKeyRedLose(m_myTeam);
  } else {
    stage->PlayEffectKeyRedWin();
    stage->PlayEffectKeyBlueLose(m_myTeam);
  }
}

// Both teams count up together to the smaller total, then the winner alone goes on to its own.
// With 30 blue and 10 red points both run 0 to 10, filling 0.25 each, then blue runs 10 to 30 and
// ends at 0.75. The loser's count stops at the smaller total, so the stored winner must be the
// team with more points.
void CompeTopResultEffect::IncreasePoint() {
  const float least = static_cast<float>(std::min(m_blueTeamPoint, m_redTeamPoint));
  for (FloatTween* tween : {m_twPointBlue.Get(), m_twPointRed.Get()}) {
    tween->from = 0;
    tween->to = least;
    tween->duration = m_increaseDurationFirst;
    tween->PlayForward();
  }
  PlaySe(Util::SoundSeMain::SE_UI_COMP_GRAPH00);
  m_secondCount = Observe::Timer(m_increaseDurationFirst).Subscribe([this, least](Unit) {
    // A draw leaves this null: both counts already stand on their equal totals, and just the
    // second sound plays.
    FloatTween* winner = IsBlueWin()  ? m_twPointBlue.Get()
                         : IsRedWin() ? m_twPointRed.Get()
                                      : nullptr;
    if (winner) {
      winner->from = least;
      winner->to = static_cast<float>(IsBlueWin() ? m_blueTeamPoint : m_redTeamPoint);
      winner->duration = m_increaseDurationSecond;
      winner->PlayForward();
    }
    PlaySe(Util::SoundSeMain::SE_UI_COMP_GRAPH01);
  });
}

// Being a member of the team that won also rules out a draw, where m_winTeam is neither blue nor
// red. SetPlayed uses this too, outside the animation.
void CompeTopResultEffect::PlayEffectSnowstorm() {
  CompeEffectManager* stage = Stage();
  if (!stage || !IsMember() || m_myTeam != m_winTeam) return;
  if (IsBlueWin()) stage->PlayEffectSnowstormBlue();
  if (IsRedWin()) stage->PlayEffectSnowstormRed();
}

// Besides the word, this starts the end of the result: Finish runs after the wait, by default 3
// seconds for a member of either team and 2 for anyone else.
void CompeTopResultEffect::PlayEffectTextWinLose() {
  float wait = m_waitDispPrizeWinnersNotJoin;
  if (IsMember()) {
    if (CompeEffectManager* stage = IsDraw() ? nullptr : Stage()) {
      if (m_myTeam == m_winTeam) {
        stage->PlayEffectTextWin();
      } else {
        stage->PlayEffectTextLose();
      }
    }
    // The stage has no word for a draw: the panel says it.
    if (IsDraw()) ShowOutcome(false, false, true);
    wait = m_waitDispPrizeWinners;
  }
  ShowGuildIcons();
  m_finishWait = Observe::Timer(wait).Subscribe([this](Unit) { Finish(); });
}

// The icons belong to guild battles; otherwise their root is switched off. Both are filled
// directly once the root is shown, so they must be set along with it.
void CompeTopResultEffect::ShowGuildIcons() {
  const bool isShown = m_state && m_state->IsValid() && m_state->IsGuildBattle();
  if (!m_goGuildIcon) return;
  m_goGuildIcon->SetActive(isShown);
  if (!isShown) return;
  const auto icon = [](const Ptr<common::CompeGuildInfo>& guild) {
    return GuildMiniIconItem(guild->iconId, guild->shortName, true, guild->rankGrade);
  };
  m_blueTeamGuildIcon->SetData(icon(m_state->BlueTeamGuild()));
  m_redTeamGuildIcon->SetData(icon(m_state->RedTeamGuild()));
}

// Whichever comes first, the close button or the end of the wait, finishes the result; the other
// then does nothing, so the prize winners open once.
void CompeTopResultEffect::Finish() {
  if (std::exchange(m_isFinished, true)) return;
  m_finishWait = {};
  // The animation has played out; stopped, it no longer shows the close button.
  m_animator->SetEnabled(false);
  m_imgBg->SetEnabled(false);
  m_btnCloseRoot->Object().SetActive(false);
  HideRoomButtons(false);
  if (CompeEffectManager* stage = Stage()) {
    stage->StopEffectTextWin();
    stage->StopEffectTextLose();
  }
  // Someone in neither team has neither lost nor won, and nobody lost a draw.
  ShowFinalOutcome();
  ShowContents(true);
  ShowHead(true);
  if (CompeTopView* view = CompeTopView::Find()) view->OnFinishResultEffect();
  if (m_compeEnvironment) m_compeEnvironment->PlayCameraLoop(m_winTeam);
}

// Reaches the end state without fade, timers or counting. Finish is not run, so the view's
// OnFinishResultEffect is not called from here.
void CompeTopResultEffect::SetPlayed(int aBlueTeamPoint, int aRedTeamPoint,
                                     CompetitionTeam aWinTeam, CompetitionTeam aMyTeam) {
  // A sequence still under way would go on to restart the animator, so it is dropped before the
  // panel is set.
  m_sequence = {};
  m_isFinished = true;
  Object().SetActive(true);
  m_animator->SetEnabled(false);
  Store(aBlueTeamPoint, aRedTeamPoint, aWinTeam, aMyTeam);
  // Store has to come first, as ShowPoint divides by the total and looks at the winner. Going
  // through 0 makes points above 0 a change even if the tween already stood on them, so the texts
  // and graphs are painted for the new total.
  SetCountValue(*m_twPointBlue, 0);
  SetCountValue(*m_twPointRed, 0);
  SetCountValue(*m_twPointBlue, static_cast<float>(aBlueTeamPoint));
  SetCountValue(*m_twPointRed, static_cast<float>(aRedTeamPoint));
  ShowContents(true);
  ShowHead(true);
  SetResultGraphs();
  PlayEffectSnowstorm();
  if (CompeEffectManager* stage = IsDraw() ? nullptr : Stage()) {
    if (IsBlueWin()) {
      stage->PlayEffectKeyBlueWinPlayed();
      stage->PlayEffectKeyRedLosePlayed(m_myTeam);
    } else {
      stage->PlayEffectKeyRedWinPlayed();
      stage->PlayEffectKeyBlueLosePlayed(m_myTeam);
    }
    // Narrower than in PlaySequence: the team effect goes to a member of the winning side, not of
    // either.
    if (IsMember() && m_myTeam == m_winTeam) {
      if (IsBlueWin()) stage->PlayEffectYourTeamBlue();
      if (IsRedWin()) stage->PlayEffectYourTeamRed();
    }
  }
  ShowFinalOutcome();
  ShowGuildIcons();
  if (m_compeEnvironment) m_compeEnvironment->PlayCameraLoop(m_winTeam);
}

}  // namespace varnex::Main::Competition
