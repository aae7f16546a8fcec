/*
 * Counts the score and runs the screens that show it, all of them driven by the ChangedGameState
 * messages on the controller's broker. Points reach Score from dead enemies and from the updates
 * of a running game, and the header follows Score and HighScore as reactive properties. The other
 * screens show or hide themselves by the state in each message. The result screen reads a ranking
 * that must already hold the new entry, so RegisterRanking has to run before the Result message
 * goes out.
 */
#include "minigame/shooting/score_controller.h"

#include <fmt/format.h>

#include "app/save/save.h"
#include "core/text/sbt.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/time.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigame/shooting/shooting_controller.h"
#include "minigame/shooting/shooting_events.h"

namespace varnex::minigame::shooting {
namespace {

using GameState = GameSystemStateController::State;

Observable<events::ChangedGameState> ChangesOf(ShootingController& owner) {
  return owner.Broker().Receive<events::ChangedGameState>();
}

}  // namespace

// --- the score ---

void ScoreController::Describe(Schema<ScoreController>& schema) {
  schema.VARNEX_FIELD(updateAddScore);
}

void ScoreController::Activate(ShootingController& owner) {
  owner.Broker().Receive<events::DeadEnemy>().Subscribe(
      &owner, [this](const events::DeadEnemy& dead) { Add(dead.Enemy().AcquirableScore()); });
  // One counter is started for each Game message and stops at the next message of another state.
  // Two Game messages in a row would leave two counters running and double the points.
  ChangesOf(owner).Subscribe(&owner, [this, &owner](const events::ChangedGameState& change) {
    if (change.State() == GameState::Game) RegisterUpdateAddScore(owner);
  });
  Load();
  Reset();
}

// An unreadable save gives what could be read, filled up with zeros.
void ScoreController::Load() {
  rankingList = AcSave::LoadMiniGameShootingRanking();
  // From here on the list holds exactly RankingMax entries, zeros standing for free places.
  // RegisterRanking keeps that length.
  rankingList.resize(RankingMax);
}

// The high score is the best since the cassette came in, not the saved ranking's.
void ScoreController::Reset() {
  // The high score must be taken before the score is cleared. With a score of 1200 and a high
  // score of 900, the high score becomes 1200; a score of 700 would leave it at 900.
  if (Score.Value() > HighScore.Value()) HighScore.SetValue(Score.Value());
  Score.SetValue(0);
  registedHiScoreIndex = -1;
}

// Relies on the list running from high to low. With 900, 500, 500, 100, 0 and a score of 500, the
// first lower entry is 100 at index 3, so the list becomes 900, 500, 500, 500, 100 and the 0 drops
// off. A score of 0 beats nothing, not even a free place.
void ScoreController::RegisterRanking() {
  const int score = Score.Value();
  const auto beaten =
      std::ranges::find_if(rankingList, [score](int entry) { return entry < score; });
  if (beaten == rankingList.end()) {
    registedHiScoreIndex = -1;
    return;
  }
  // The index is worked out before the insertion, which invalidates the iterator.
  registedHiScoreIndex = static_cast<int>(beaten - rankingList.begin());
  rankingList.insert(beaten, score);
  rankingList.resize(RankingMax);
  AcSave::SaveMiniGameShootingRanking(rankingList);
}

// A frame survived is a point; the counting ends with the game.
void ScoreController::RegisterUpdateAddScore(ShootingController& owner) {
  // The filter lets Game messages pass, so the message that started the counting cannot also end
  // it.
  Observe::EveryUpdateOf(owner.Object())
      .TakeUntil(ChangesOf(owner).Where(
          [](const events::ChangedGameState& change) { return change.State() != GameState::Game; }))
      .Subscribe(&owner, [this](Unit) { Add(updateAddScore); });
}

// --- the screens ---

void ShowScreen(UiGroup& canvasGroup, bool visible) {
  canvasGroup.SetAlpha(visible ? 1 : 0);
  canvasGroup.Object().SetActive(visible);
}

void TitleUIController::Describe(Schema<TitleUIController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(canvasGroup).Required();
  schema.VARNEX_FIELD(titleObject).Required();
  schema.VARNEX_FIELD(gameStartTweener).Required();
  schema.VARNEX_FIELD(pressStartObject).Required();
}
VARNEX_COMPONENT(TitleUIController);

void TitleUIController::OnCreate() {
  // The tweens are gathered before listening, because the handler of the Title state plays them.
  const std::vector<Tween*> tweens = titleObject->GetComponents<Tween>();
  titleObjectTweeners = {tweens.begin(), tweens.end()};
  Listen();
}

void TitleUIController::Listen() {
  ChangesOf(*owner).Subscribe(this, [this](const events::ChangedGameState& change) {
    ShowScreen(*canvasGroup, change.State() == GameState::Title);
    if (change.State() == GameState::AppearanceHero) InvokeGameStartTweener();
    if (change.State() == GameState::Title) {
      InvokeTitleTweeners();
      StopGameStartTweener();
    }
  });
}

void TitleUIController::InvokeGameStartTweener() {
  // Dropping the routine first keeps a prompt that is still waiting for the title's tweens from
  // turning up after the game has started.
  m_prompt = {};
  gameStartTweener->PlayForward();
  pressStartObject->SetActive(false);
}

// The layout places the name, so its tweens may scale and fade it but not move it.
void TitleUIController::InvokeTitleTweeners() {
  pressStartObject->SetActive(false);
  // The tweens have to be started before the routine, which takes a tween that is not enabled for
  // a finished one and would show the prompt at once.
  for (const Ref<Tween>& tween : titleObjectTweeners) tween->PlayForward();
  m_prompt = RunRoutine(ShowPrompt());
}

// Undoes what the last start of a game played, so that the title comes back with this tween at its
// beginning.
void TitleUIController::StopGameStartTweener() {
  gameStartTweener->Stop();
  gameStartTweener->SetFactor(0);
}

// Waiting for the tweens one after another takes as long as the longest: with tweens of 0.5 and 2
// seconds the prompt comes after about 2. A destroyed tween counts as finished, and without tweens
// the prompt comes at once. A tween that stays enabled, such as a looping one, would hold it back
// for good. The loop keeps a reference into the vector while it waits, so the vector must not
// change after OnCreate.
Routine TitleUIController::ShowPrompt() {
  for (const Ref<Tween>& tween : titleObjectTweeners) {
    co_await Until([&] { return !tween || !tween->IsEnabled(); });
  }
  pressStartObject->SetActive(true);
}

void HeaderUIController::Describe(Schema<HeaderUIController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(score).Required();
  schema.VARNEX_FIELD(hiScore).Required();
  schema.VARNEX_FIELD(digit);
  schema.VARNEX_FIELD(highScoreHeader);
}
VARNEX_COMPONENT(HeaderUIController);

// Like a counter that rolls over, the header shows only the lowest digits of a long score.
void HeaderUIController::OnCreate() {
  shooting::ScoreController& scores = owner->ScoreController();
  // At the default of six digits, 1234567 reads 234567; the property itself keeps the full value.
  scores.Score.Subscribe(this, [this](int value) { score->SetText(Sbt::ToString(value, digit)); });
  scores.HighScore.Subscribe(
      this, [this](int value) { hiScore->SetText(highScoreHeader + Sbt::ToString(value, digit)); });
}

void LevelUpUIController::Describe(Schema<LevelUpUIController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(canvasGroup).Required();
  schema.VARNEX_FIELD(tweener).Required();
  schema.VARNEX_FIELD(visibleSeconds);
}
VARNEX_COMPONENT(LevelUpUIController);

// Shown only in a game, so that a late hit after the end raises no banner over the game over.
void LevelUpUIController::Listen() {
  owner->Broker().Receive<events::GameLevelUp>().Subscribe(this, [this](const auto&) {
    if (isPlaying) StartEffect();
  });
  ChangesOf(*owner).Subscribe(this, [this](const events::ChangedGameState& change) {
    isPlaying = change.State() == GameState::Game;
    if (isPlaying) return;
    HiddenImmediate();
    // A timer left over from this game would otherwise hide a banner of the next one too early.
    ClearHiddenTimerStream();
  });
}

// A new level while the banner is up replaces the timer, so the time counts from the latest one:
// with one second of visibility and levels at 0 and 0.6 seconds, it goes at 1.6. The timer stands
// still while the cassette is hidden.
void LevelUpUIController::StartEffect() {
  tweener->PlayForward();
  hiddenTimerStream =
      Observe::Timer(visibleSeconds, owner->ActiveMiniGameScheduler()).Subscribe([this](Unit) {
        HiddenImmediate();
      });
}

void LevelUpUIController::HiddenImmediate() {
  // StartEffect leaves raising the alpha to the tween, so the tween is stopped before the alpha is
  // cleared.
  tweener->Stop();
  canvasGroup->SetAlpha(0);
}

void GameOverUIController::Describe(Schema<GameOverUIController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(canvasGroup).Required();
}
VARNEX_COMPONENT(GameOverUIController);

void GameOverUIController::Listen() {
  ChangesOf(*owner).Subscribe(this, [this](const events::ChangedGameState& change) {
    ShowScreen(*canvasGroup, change.State() == GameState::GameOver);
  });
}

void ResultUIController::Describe(Schema<ResultUIController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(canvasGroup).Required();
  schema.VARNEX_FIELD(scoreDigit);
  schema.VARNEX_FIELD(rankings).Required();
}
VARNEX_COMPONENT(ResultUIController);

void ResultUIController::InitializeRankingTweenAlphas() {
  rankingTweenAlphas.clear();
  for (const Ref<UiText>& ranking : rankings) {
    // A row without a tween still gets an empty entry, so that the indices here match those of the
    // rows and of the ranking.
    rankingTweenAlphas.emplace_back(ranking->Object().GetComponent<Tween>());
  }
}

// The ranking shows every digit of a long score.
void ResultUIController::ApplyRankingList() {
  const std::vector<int>& list = owner->ScoreController().RankingList();
  // The shorter of the two lists sets the end, so a layout may have fewer or more rows than the
  // ranking has places.
  for (size_t place = 0; place < std::min(list.size(), rankings.size()); ++place) {
    // The inner braces take scoreDigit as the least width, filled with zeros: at six, 1200 reads
    // 001200 and 1234567 stays whole.
    rankings[place]->SetText(fmt::format("{:0{}}", list[place], scoreDigit));
  }
}

void ResultUIController::ActiveRankingTweenAlpha(int activeIndex) {
  for (int index = 0; index < std::ssize(rankingTweenAlphas); ++index) {
    const Ref<Tween>& tween = rankingTweenAlphas[index];
    if (!tween) continue;
    // Each tween goes back to its start before it is switched on or off, so a row that blinked
    // last time does not stay half faded. An index of -1 matches no row and switches them all off.
    tween->Sample(0);
    tween->SetEnabled(index == activeIndex);
  }
}

// The ranking was entered as the state began, before anyone heard of it.
void ResultUIController::Listen() {
  ChangesOf(*owner).Subscribe(this, [this](const events::ChangedGameState& change) {
    ShowScreen(*canvasGroup, change.State() == GameState::Result);
    if (change.State() != GameState::Result) return;
    ApplyRankingList();
    ActiveRankingTweenAlpha(owner->ScoreController().RegistedHiScoreIndex());
  });
}

void BackgroundController::Describe(Schema<BackgroundController>& schema) {
  schema.VARNEX_FIELD(background);
  schema.VARNEX_FIELD(speed);
}
VARNEX_COMPONENT(BackgroundController);

void BackgroundController::OnCreate() {
  // A picture set in the layout wins; otherwise the one on the same object is used.
  if (!background) background = GetComponent<UiImage>();
}

void BackgroundController::OnUpdate() {
  Rect uv = background->UvRect();
  // Wrapping at one picture height keeps the offset small, so it loses no precision over a long
  // run: 0.98 plus a step of 0.05 becomes 0.03. With a negative speed the offset runs between 0
  // and -1 instead.
  uv.y = std::fmod(uv.y + speed * Time::Delta(), 1.0f);
  background->SetUvRect(uv);
}

}  // namespace varnex::minigame::shooting
