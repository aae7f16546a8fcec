/*
 * Drives a scrolling run through four states: title and prompt, play, a held game-over screen, and
 * a ranking that leads back to the title. onFixedUpdate acts on the state once a step, and
 * ResetGame is both the last step of OnStart and the way out of the ranking. In play, a step
 * scrolls floor, blocks and enemies, places new ones, then updates the hero, adds to the score and
 * checks for the end. Blocks and enemies sit in rings of ready-made copies: placing one advances
 * an index and raises a count, and scrolling out lowers the count alone.
 */
#include <fmt/format.h>

#include "app/save/save.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "minigame/mini_game_base.h"
#include "minigame/runner/actors.h"

namespace varnex {
namespace {

constexpr float kTitleFadePerSecond = 1;
constexpr int kGameOverSteps = 121;
// Counted from the start of the ranking, not from the release: a release at step 5 is remembered
// and the screen leaves at step 31, while one at step 50 leaves at once.
constexpr int kRankingStepsAfterRelease = 30;
constexpr int kRankingSteps = 180;
constexpr float kBlinkSeconds = 1.5f;
constexpr int kLeftBehindCells = 4;

// At least six digits, with leading zeros.
std::string ScoreText(int score) { return fmt::format("{:06}", score); }

// C++ keeps the sign of the left operand in %, so the count is added before the second %: -1 with
// 10 copies gives 9, and 12 gives 2. The count must be above zero.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

// The side-scrolling runner. Walls push the hero back, and the run ends at the left edge. Each
// physics step is one step of the game; distances are in canvas units.
class AcMiniGameArchCastle final : public AcMiniGameBase {
 public:
  static constexpr int MAX_RANKING_COUNT = 5;
  static constexpr int MAX_BLOCK_COUNT = 10;
  static constexpr int MAX_ENEMY_COUNT = 3;

  struct EnemyInfo {
    static void Describe(Schema<EnemyInfo>& schema) {
      schema.VARNEX_FIELD(enemy).Required();
      schema.VARNEX_FIELD(probability);
    }

    Ref<AcMiniGameArchCastleEnemy> enemy;
    float probability = 0;
  };
  // An enemy kind's copies, handed out in turn.
  struct EnemyWork {
    std::vector<Ref<AcMiniGameArchCastleEnemy>> enemys;
    // Copies on the track now: the useCount slots just before useIndex, going backwards around the
    // ring.
    int useCount = 0;
    int useIndex = 0;
  };
  struct ScoreWork {
    int score = 0;
  };
  enum class State { WaitStart, Game, GameOver, Ranking };

  static void Describe(Schema<AcMiniGameArchCastle>& schema) {
    schema.VARNEX_FIELD(m_floorBlockImageTrans).Required();
    schema.VARNEX_FIELD(m_StageRootTrans).Required();
    schema.VARNEX_FIELD(m_EnemyRootTrans).Required();
    schema.VARNEX_FIELD(m_hero).Required();
    schema.VARNEX_FIELD(m_gridSize);
    schema.VARNEX_FIELD(m_scrollSpeed);
    schema.VARNEX_FIELD(m_startCreatePos);
    schema.VARNEX_FIELD(m_offsetCreatePos);
    schema.VARNEX_FIELD(m_isCreateWall);
    schema.VARNEX_FIELD(m_addScorePerFrame);
    schema.VARNEX_FIELD(m_createNoneProbability);
    schema.VARNEX_FIELD(m_createWallProbability);
    schema.VARNEX_FIELD(m_createFloatProbability);
    schema.VARNEX_FIELD(m_wallTemplate).Required();
    schema.VARNEX_FIELD(m_floatBlockTemplate).Required();
    schema.VARNEX_FIELD(m_enemyInfoList);
    schema.VARNEX_FIELD(m_textScore).Required();
    schema.VARNEX_FIELD(m_textHiScore).Required();
    schema.VARNEX_FIELD(m_textRankingScore).Required();
    schema.VARNEX_FIELD(m_canvasGroupTitle).Required();
    schema.VARNEX_FIELD(m_textDemoPlay);
    schema.VARNEX_FIELD(m_textPressAnyKeyToStart).Required();
    schema.VARNEX_FIELD(m_textGameOver).Required();
    schema.VARNEX_FIELD(m_textRanking).Required();
  }

  void onFixedUpdate(float dt) override;

 private:
  void OnStart() override;

  void ResetGame();
  void EnableTitle();
  Routine HideTitle();
  void UpdateObj(float dt);
  void UpdateHero(float dt);
  void UpdateFloor(float scroll);
  void UpdateEnemy(float scroll);
  void CheckCreateNewObj(float floorPos);
  // One cell's decision; the draw and its running sum last for the whole call.
  float CreateObj(float x, float draw, float& sum);
  void UpdateRankingWork();
  void UpdateNameEntry(float dt);
  void ChangeState(State state);
  bool IsTitlePlaying() const;

  Ref<UiRect> m_floorBlockImageTrans;
  Ref<SceneObject> m_StageRootTrans;
  Ref<SceneObject> m_EnemyRootTrans;
  Ref<AcMiniGameArchCastleHero> m_hero;
  float m_gridSize = 64;
  float m_scrollSpeed = 512;
  // Compared with the scrolled distance, not a place on the canvas: at 512 a second and with cells
  // of 64, the first cell is decided once 1088 has scrolled by, a little over two seconds in.
  float m_startCreatePos = 1024;
  float m_offsetCreatePos = 704;
  // While false, cells still go by one at a time, but nothing is placed in them.
  bool m_isCreateWall = false;
  int m_addScorePerFrame = 1;
  // Weights, not shares of one: the draw runs over the sum of these three and the enemies'
  // weights. With 0.4 each and no enemy kinds, each outcome gets a third of the draws for a call's
  // first cell.
  float m_createNoneProbability = 0.4f;
  float m_createWallProbability = 0.4f;
  float m_createFloatProbability = 0.4f;
  Ref<AcMiniGameArchCastleBlock> m_wallTemplate;
  Ref<AcMiniGameArchCastleBlock> m_floatBlockTemplate;
  std::vector<EnemyInfo> m_enemyInfoList;
  Ref<UiText> m_textScore;
  Ref<UiText> m_textHiScore;
  std::vector<Ref<UiText>> m_textRankingScore;
  Ref<UiGroup> m_canvasGroupTitle;
  Ref<SceneObject> m_textDemoPlay;
  Ref<SceneObject> m_textPressAnyKeyToStart;
  Ref<SceneObject> m_textGameOver;
  Ref<SceneObject> m_textRanking;

  float m_scrollPos = 0;
  int m_score = 0;
  int m_hiscore = 0;
  std::vector<ScoreWork> m_scoreList;
  int m_nameEntryRank = -1;
  float m_NameEntryTimer = 0;
  bool m_isNameEntryEnd = false;
  std::vector<Ref<Tween>> m_titleTweeners;
  // In scrolled distance, the end of the last decided cell or object; it runs ahead of m_scrollPos
  // after a wide block was placed.
  float m_lastCreateWallPos = 0;
  int m_useBlockIndex = 0;
  int m_usedBlockCount = 0;
  std::vector<Ref<AcMiniGameArchCastleBlock>> m_stageBlockList;
  int m_useFloatBlockIndex = 0;
  int m_usedFloatBlockCount = 0;
  std::vector<Ref<AcMiniGameArchCastleBlock>> m_floatBlockList;
  // An enemy never follows an enemy.
  bool m_isCreateEnemy = false;
  std::vector<EnemyWork> m_enemyList;
  State m_state = State::WaitStart;
  int m_stateCounter = 0;
  Subscription m_routine;
};
VARNEX_COMPONENT(AcMiniGameArchCastle);

// Everything the game needs is made now and reused; a run creates nothing.
void AcMiniGameArchCastle::OnStart() {
  m_lastCreateWallPos = m_startCreatePos;
  for (const int score : AcSave::LoadArchCastleRanking()) {
    if (std::ssize(m_scoreList) < MAX_RANKING_COUNT) m_scoreList.push_back({score});
  }
  // The prompt's own beat is not part of the title's entrance.
  for (Tween* tween : m_canvasGroupTitle->Object().GetComponentsInChildren<Tween>()) {
    if (!tween->Object().IsWithin(*m_textPressAnyKeyToStart)) m_titleTweeners.emplace_back(tween);
  }
  for (int i = 0; i < MAX_BLOCK_COUNT; ++i) {
    for (auto [original, list] : {std::pair{&m_wallTemplate, &m_stageBlockList},
                                  std::pair{&m_floatBlockTemplate, &m_floatBlockList}}) {
      AcMiniGameArchCastleBlock& block = Instantiate(**original, m_StageRootTrans.Get());
      block.Object().SetActive(false);
      list->emplace_back(&block);
    }
  }
  for (const EnemyInfo& kind : m_enemyInfoList) {
    // One entry per kind, in the order of m_enemyInfoList, because CreateObj uses one index for
    // both the copies and the probability.
    EnemyWork& work = m_enemyList.emplace_back();
    for (int i = 0; i < MAX_ENEMY_COUNT; ++i) {
      AcMiniGameArchCastleEnemy& enemy = Instantiate(*kind.enemy, m_EnemyRootTrans.Get());
      enemy.Object().SetActive(false);
      work.enemys.emplace_back(&enemy);
    }
  }
  ResetGame();
}

void AcMiniGameArchCastle::onFixedUpdate(float dt) {
  switch (m_state) {
    case State::WaitStart:
      // The prompt follows the title's entrance.
      if (!m_textPressAnyKeyToStart->IsActiveSelf() && !IsTitlePlaying()) {
        // Showing the prompt and accepting a release are separate branches, so a release during
        // the entrance or in this very step does not start the run.
        m_textPressAnyKeyToStart->SetActive(true);
      } else if (IsTrigOffAny() && m_textPressAnyKeyToStart->IsActive()) {
        ChangeState(State::Game);
        m_textPressAnyKeyToStart->SetActive(false);
        m_routine = RunRoutine(HideTitle());
      }
      break;
    case State::Game:
      UpdateObj(dt);
      UpdateHero(dt);
      m_score += m_addScorePerFrame;
      m_textScore->SetText(ScoreText(m_score));
      if (m_hero->IsDead()) {
        m_textGameOver->SetActive(true);
        ChangeState(State::GameOver);
        UpdateRankingWork();
      }
      break;
    case State::GameOver:
      UpdateHero(dt);
      // Counts before it compares, so the switch comes in the 121st step after the end. The hero
      // is still updated meanwhile, but scroll and score stand still.
      if (++m_stateCounter < kGameOverSteps) break;
      m_textGameOver->SetActive(false);
      m_textRanking->SetActive(true);
      m_isNameEntryEnd = false;
      m_NameEntryTimer = 0;
      ChangeState(State::Ranking);
      break;
    case State::Ranking:
      UpdateNameEntry(dt);
      ++m_stateCounter;
      if ((m_isNameEntryEnd && m_stateCounter > kRankingStepsAfterRelease) ||
          m_stateCounter > kRankingSteps) {
        ResetGame();
      }
      break;
  }
}

void AcMiniGameArchCastle::ChangeState(State state) {
  m_state = state;
  m_stateCounter = 0;
}

bool AcMiniGameArchCastle::IsTitlePlaying() const {
  return std::ranges::any_of(m_titleTweeners,
                             [](const Ref<Tween>& tween) { return tween && tween->IsEnabled(); });
}

void AcMiniGameArchCastle::ResetGame() {
  // Must come before m_score is cleared. On the call from OnStart both are 0, so the high score
  // text is left as the scene has it.
  if (m_score > m_hiscore) {
    m_textHiScore->SetText("Hi Score " + ScoreText(m_score));
    m_hiscore = m_score;
  }
  m_scrollPos = 0;
  m_useBlockIndex = m_usedBlockCount = m_useFloatBlockIndex = m_usedFloatBlockCount = 0;
  m_score = 0;
  m_lastCreateWallPos = m_startCreatePos;
  m_textScore->SetText(ScoreText(0));
  if (m_textDemoPlay) m_textDemoPlay->SetActive(false);
  EnableTitle();
  for (const Ref<Tween>& tween : m_titleTweeners) tween->PlayForward();
  m_textGameOver->SetActive(false);
  m_textRanking->SetActive(false);
  for (const auto& block : m_stageBlockList) block->Object().SetActive(false);
  for (const auto& block : m_floatBlockList) block->Object().SetActive(false);
  m_isCreateEnemy = false;
  for (EnemyWork& work : m_enemyList) {
    work.useCount = work.useIndex = 0;
    for (const Ref<AcMiniGameArchCastleEnemy>& enemy : work.enemys) {
      enemy->ResetGame();
      enemy->Object().SetActive(false);
    }
  }
  m_hero->ResetGame();
  ChangeState(State::WaitStart);
}

void AcMiniGameArchCastle::EnableTitle() {
  // The fade's handle goes before the alpha is set back: a fade still under way would lower it
  // again and then switch the title off.
  m_routine = {};
  m_canvasGroupTitle->SetAlpha(1);
  m_canvasGroupTitle->Object().SetActive(true);
  m_textPressAnyKeyToStart->SetActive(false);
  for (const Ref<Tween>& tween : m_titleTweeners) tween->Sample(0);
}

// The title fades by one alpha a second, and then goes; it waits while the console is hidden.
Routine AcMiniGameArchCastle::HideTitle() {
  while (m_canvasGroupTitle->Alpha() > 0) {
    co_await minigame::ShownStep(*this);
    m_canvasGroupTitle->SetAlpha(m_canvasGroupTitle->Alpha() -
                                 kTitleFadePerSecond * Time::UnscaledDelta());
  }
  m_canvasGroupTitle->Object().SetActive(false);
}

void AcMiniGameArchCastle::UpdateObj(float dt) {
  const float scroll = m_scrollSpeed * dt;
  m_scrollPos += scroll;
  const float half =
      m_floorBlockImageTrans->Width() * m_floorBlockImageTrans->Object().LocalScale().x * -0.5f;
  float floorX = m_floorBlockImageTrans->AnchoredPosition().x - scroll;
  // Jumps forward by half the scaled width: 2048 wide at scale 1 gives half = -1024, so -1030
  // becomes -6. The picture must repeat at that distance, and the distance must be a whole number
  // of cells, or new blocks would no longer line up with the tiles.
  if (floorX < half) floorX -= half;
  m_floorBlockImageTrans->SetAnchoredX(floorX);
  UpdateFloor(-scroll);
  UpdateEnemy(-scroll);
  CheckCreateNewObj(floorX);
}

void AcMiniGameArchCastle::UpdateHero(float dt) {
  m_hero->SetPressJump(IsPressA());
  m_hero->onUpdate(dt);
}

// Newest first; those left behind go back to their ring.
void AcMiniGameArchCastle::UpdateFloor(float scroll) {
  for (auto [list, next, used] :
       {std::tuple{&m_stageBlockList, m_useBlockIndex, &m_usedBlockCount},
        std::tuple{&m_floatBlockList, m_useFloatBlockIndex, &m_usedFloatBlockCount}}) {
    // Taken off after the loop, as *used is the loop's bound. Lowering the count frees the oldest
    // slots, so this relies on blocks leaving in the order in which they came.
    int gone = 0;
    for (int i = 0; i < *used; ++i) {
      AcMiniGameArchCastleBlock& block = *list->at(Wrapped(next - 1 - i, MAX_BLOCK_COUNT));
      block.Move(scroll);
      if (block.PosX() >= -kLeftBehindCells * m_gridSize) continue;
      block.Object().SetActive(false);
      ++gone;
    }
    *used -= gone;
  }
}

// A defeat scores in the step after the touch.
void AcMiniGameArchCastle::UpdateEnemy(float scroll) {
  for (EnemyWork& work : m_enemyList) {
    int gone = 0;
    for (int i = 0; i < work.useCount; ++i) {
      AcMiniGameArchCastleEnemy& enemy =
          *work.enemys.at(Wrapped(work.useIndex - 1 - i, std::ssize(work.enemys)));
      // A defeated enemy keeps its slot and goes on scrolling until it passes the left limit, so
      // its kind can run out of copies for a while.
      if (enemy.IsTrgDestroy()) m_score += enemy.Score();
      enemy.Move(scroll);
      if (enemy.PosX() >= -kLeftBehindCells * m_gridSize) continue;
      enemy.Object().SetActive(false);
      ++gone;
    }
    work.useCount -= gone;
  }
}

void AcMiniGameArchCastle::CheckCreateNewObj(float floorPos) {
  if (m_scrollPos - m_lastCreateWallPos < m_gridSize) return;
  // New things line up with the floor's tiles.
  float x = m_offsetCreatePos + std::fmod(floorPos, m_gridSize);
  float total = m_createWallProbability + m_createNoneProbability + m_createFloatProbability;
  for (const EnemyInfo& kind : m_enemyInfoList) total += kind.probability;
  const float draw = Random::Range(0.0f, total);
  float sum = 0;
  // One call often decides two cells: at 1095 scrolled and 1024 last, an empty cell brings the
  // last to 1088, and the loop goes round again with x one cell on. The draw is kept, so with
  // three weights of 0.4 and no enemies, a draw of 1.0 leaves the first cell empty (sum 0.8) and
  // puts a wall in the second (sum 1.2).
  while (m_lastCreateWallPos < m_scrollPos) {
    const float width = m_isCreateWall ? CreateObj(x, draw, sum) : 1;
    m_lastCreateWallPos += width * m_gridSize;
    x += width * m_gridSize;
  }
}

float AcMiniGameArchCastle::CreateObj(float x, float draw, float& sum) {
  // The flag is cleared by a block, not by an empty cell, so two enemies have a wall or a floating
  // block between them. While it is set, the enemies' weights are missing from the sum but still
  // in the total, which makes an empty cell likelier.
  if (!m_isCreateEnemy) {
    for (size_t kind = 0; kind < m_enemyList.size(); ++kind) {
      EnemyWork& work = m_enemyList[kind];
      // A kind with all its copies out is passed over before its weight is added, so it cannot be
      // drawn.
      if (work.useCount >= std::ssize(work.enemys)) continue;
      sum += m_enemyInfoList[kind].probability;
      if (draw > sum) continue;
      AcMiniGameArchCastleEnemy& enemy = *work.enemys.at(work.useIndex);
      enemy.Object().SetActive(true);
      UiRect::Of(enemy.Object()).SetAnchoredX(x + 1.5f * m_gridSize);
      enemy.ResetGame();
      work.useIndex = (work.useIndex + 1) % std::ssize(work.enemys);
      ++work.useCount;
      m_isCreateEnemy = true;
      return 2;
    }
  }
  const auto place = [&](std::vector<Ref<AcMiniGameArchCastleBlock>>& list, int& next, int& used,
                         bool floats) {
    AcMiniGameArchCastleBlock& block = *list.at(next);
    block.Object().SetActive(true);
    block.SetPos(x, m_gridSize);
    const int width = Random::Range(1, 4);
    const int height = Random::Range(1, 4);
    if (floats) {
      block.SetFloatSize(width, height, Random::Range(2, 4));
    } else {
      block.SetSize(width, height);
    }
    next = (next + 1) % MAX_BLOCK_COUNT;
    // With ten out, next is the oldest slot, so that block is taken from wherever it is and placed
    // anew; the count stays at ten.
    used = std::min(used + 1, MAX_BLOCK_COUNT);
    m_isCreateEnemy = false;
    return static_cast<float>(width);
  };
  sum += m_createWallProbability;
  if (draw <= sum) return place(m_stageBlockList, m_useBlockIndex, m_usedBlockCount, false);
  sum += m_createFloatProbability;
  if (draw <= sum)
    return place(m_floatBlockList, m_useFloatBlockIndex, m_usedFloatBlockCount, true);
  return 1;
}

// Equal scores stay above the new one; a score that makes no place saves nothing.
void AcMiniGameArchCastle::UpdateRankingWork() {
  m_nameEntryRank = -1;
  // Needs the list in falling order. With 500, 300, 300, 100, a new 300 gets index 3. If no entry
  // is lower, place is the end, which still earns a rank while the list is short.
  const auto place = std::ranges::find_if(
      m_scoreList, [this](const ScoreWork& entry) { return entry.score < m_score; });
  // Worked out before the insert, after which place may no longer be used.
  const int rank = static_cast<int>(place - m_scoreList.begin());
  if (rank < MAX_RANKING_COUNT) {
    m_scoreList.insert(place, {m_score});
    if (std::ssize(m_scoreList) > MAX_RANKING_COUNT) m_scoreList.resize(MAX_RANKING_COUNT);
    m_nameEntryRank = rank;
  }
  for (int row = 0; row < std::min<int>(MAX_RANKING_COUNT, std::ssize(m_textRankingScore)); ++row) {
    UiText& text = *m_textRankingScore[row];
    text.SetText(ScoreText(row < std::ssize(m_scoreList) ? m_scoreList[row].score : 0));
    text.SetAlpha(1);
  }
  if (m_nameEntryRank < 0) return;
  std::vector<int> scores;
  for (const ScoreWork& entry : m_scoreList) scores.push_back(entry.score);
  AcSave::SaveArchCastleRanking(scores);
}

// The new entry blinks every second and a half.
void AcMiniGameArchCastle::UpdateNameEntry(float dt) {
  m_NameEntryTimer += dt;
  if (m_nameEntryRank >= 0 && m_nameEntryRank < std::ssize(m_textRankingScore)) {
    // The phase runs from 0 to 1 in each 1.5 seconds: full alpha at 0, none at 0.75 seconds, full
    // again at 1.5.
    const float phase = std::fmod(m_NameEntryTimer, kBlinkSeconds) / kBlinkSeconds;
    m_textRankingScore[m_nameEntryRank]->SetAlpha(std::abs(std::cos(kPi * phase)));
  }
  if (IsTrigOffAny()) m_isNameEntryEnd = true;
}

}  // namespace varnex
