#include <ranges>

#include "app/save/save.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "minigame/action_cassette.h"
#include "minigame/runner/actors.h"
#include "minigame/score_board.h"

namespace varnex {
namespace {

constexpr int MAX_BLOCK_COUNT = 10;
constexpr int MAX_ENEMY_COUNT = 3;
constexpr int kGameOverSteps = 121;
constexpr int kShortestRankingSteps = 31;
constexpr int kLongestRankingSteps = 181;

// Copies of a template that are handed out in turn. Those on the screen are the active ones.
template <class T>
class Ring {
 public:
  void Fill(const T& original, SceneObject* parent, int count) {
    for (int i = 0; i < count; ++i) m_items.push_back(&Instantiate(original, parent));
    HideAll();
  }

  bool HasFree() const { return !m_items[m_next]->Object().IsActive(); }

  T& Take() {
    T& item = *m_items[std::exchange(m_next, (m_next + 1) % m_items.size())];
    item.Object().SetActive(true);
    return item;
  }

  auto Shown() const {
    return m_items |
           std::views::filter([](const Ref<T>& item) { return item->Object().IsActive(); });
  }

  void HideAll() {
    for (T* item : m_items) item->Object().SetActive(false);
  }

 private:
  std::vector<Ref<T>> m_items;
  size_t m_next = 0;
};

}  // namespace

// The side-scrolling runner. Walls push the hero back, and the run ends at the left edge.
// Distances are in canvas units.
class AcMiniGameArchCastle final : public minigame::ActionCassette {
 public:
  struct EnemyInfo {
    static void Describe(Schema<EnemyInfo>& schema) {
      schema.VARNEX_FIELD(enemy).Required();
      schema.VARNEX_FIELD(probability);
    }

    Ref<AcMiniGameArchCastleEnemy> enemy;
    float probability = 0;
    Ring<AcMiniGameArchCastleEnemy> enemys;
  };

  static void Describe(Schema<AcMiniGameArchCastle>& schema) {
    schema.Extends<ActionCassette>();
    schema.VARNEX_FIELD(m_floorBlockImageTrans).Required();
    schema.VARNEX_FIELD(m_StageRootTrans).Required();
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
  }

 private:
  Routine Play() override {
    m_stageBlockList.Fill(*m_wallTemplate, m_StageRootTrans, MAX_BLOCK_COUNT);
    m_floatBlockList.Fill(*m_floatBlockTemplate, m_StageRootTrans, MAX_BLOCK_COUNT);
    for (EnemyInfo& kind : m_enemyInfoList)
      kind.enemys.Fill(*kind.enemy, m_StageRootTrans, MAX_ENEMY_COUNT);
    for (;;) {
      ShowTitle();
      co_await Step([this] { return IsTrigOffAny() && IsPrompting(); });
      FadeTitleOut();
      co_await Run();
      co_await ShowResult();
      ResetGame();
    }
  }

  Routine Run() {
    m_scrollPos = 0;
    m_lastCreateWallPos = m_startCreatePos;
    m_isCreateEnemy = false;
    while (!m_hero->IsDead()) {
      UpdateObj(m_scrollSpeed * Time::Delta());
      m_hero->onUpdate(IsPressA(), Time::Delta());
      Scores().Add(m_addScorePerFrame);
      co_await Step();
    }
    m_hero->Hold();
  }

  Routine ShowResult() {
    std::vector<int> ranking = AcSave::LoadArchCastleRanking();
    if (Scores().RegisterRanking(ranking)) AcSave::SaveArchCastleRanking(ranking);
    Show(Screen::GameOver);
    for (int step = 0; step < kGameOverSteps; ++step) co_await Step();
    Show(Screen::Ranking);
    int lastStep = kLongestRankingSteps;
    for (int step = 0; step < lastStep; ++step) {
      co_await Step();
      if (IsTrigOffAny()) lastStep = kShortestRankingSteps;
    }
  }

  void ResetGame() {
    Scores().Reset();
    m_stageBlockList.HideAll();
    m_floatBlockList.HideAll();
    for (EnemyInfo& kind : m_enemyInfoList) kind.enemys.HideAll();
    m_hero->ResetGame();
  }

  void UpdateObj(float scroll) {
    m_scrollPos += scroll;
    const float half = m_floorBlockImageTrans->Width() * 0.5f;
    const float floorX = std::fmod(m_floorBlockImageTrans->AnchoredPosition().x - scroll, half);
    m_floorBlockImageTrans->SetAnchoredX(floorX);
    for (AcMiniGameArchCastleBlock* wall : m_stageBlockList.Shown()) Scroll(*wall, scroll);
    for (AcMiniGameArchCastleBlock* block : m_floatBlockList.Shown()) Scroll(*block, scroll);
    for (const EnemyInfo& kind : m_enemyInfoList) {
      for (AcMiniGameArchCastleEnemy* enemy : kind.enemys.Shown()) {
        if (enemy->IsTrgDestroy()) Scores().Add(enemy->Score());
        Scroll(*enemy, scroll);
      }
    }
    CheckCreateNewObj(floorX);
  }

  void Scroll(AcMiniGameArchCastleObj& object, float scroll) const {
    object.Move(-scroll);
    if (object.PosX() < -4 * m_gridSize) object.Object().SetActive(false);
  }

  void CheckCreateNewObj(float floorX) {
    if (m_scrollPos - m_lastCreateWallPos < m_gridSize) return;
    float total = m_createWallProbability + m_createNoneProbability + m_createFloatProbability;
    for (const EnemyInfo& kind : m_enemyInfoList) total += kind.probability;
    float draw = Random::Range(0.0f, total);
    // New things line up with the floor's tiles.
    float x = m_offsetCreatePos + std::fmod(floorX, m_gridSize);
    while (m_lastCreateWallPos < m_scrollPos) {
      const float width = m_gridSize * (m_isCreateWall ? Place(x, draw) : 1);
      m_lastCreateWallPos += width;
      x += width;
    }
  }

  // Returns the cells taken. Every weight that is tried comes off the draw, for later cells too.
  int Place(float x, float& draw) {
    const auto picks = [&draw](float weight) { return (draw -= weight) <= 0; };
    for (EnemyInfo& kind : m_enemyInfoList) {
      if (m_isCreateEnemy || !kind.enemys.HasFree() || !picks(kind.probability)) continue;
      AcMiniGameArchCastleEnemy& enemy = kind.enemys.Take();
      UiRect::Of(enemy.Object()).SetAnchoredX(x + 1.5f * m_gridSize);
      enemy.ResetGame();
      m_isCreateEnemy = true;
      return 2;
    }
    const bool isWall = picks(m_createWallProbability);
    if (!isWall && !picks(m_createFloatProbability)) return 1;
    const int width = Random::Range(1, 4);
    const int height = Random::Range(1, 4);
    AcMiniGameArchCastleBlock& block = (isWall ? m_stageBlockList : m_floatBlockList).Take();
    block.SetPos(x, m_gridSize);
    if (isWall) {
      block.SetSize(width, height);
    } else {
      block.SetFloatSize(width, height, Random::Range(2, 4));
    }
    m_isCreateEnemy = false;
    return width;
  }

  Ref<UiRect> m_floorBlockImageTrans;
  Ref<SceneObject> m_StageRootTrans;
  Ref<AcMiniGameArchCastleHero> m_hero;
  float m_gridSize = 64;
  float m_scrollSpeed = 512;
  float m_startCreatePos = 1024;
  float m_offsetCreatePos = 704;
  bool m_isCreateWall = false;
  int m_addScorePerFrame = 1;
  float m_createNoneProbability = 0.4f;
  float m_createWallProbability = 0.4f;
  float m_createFloatProbability = 0.4f;
  Ref<AcMiniGameArchCastleBlock> m_wallTemplate;
  Ref<AcMiniGameArchCastleBlock> m_floatBlockTemplate;
  std::vector<EnemyInfo> m_enemyInfoList;

  Ring<AcMiniGameArchCastleBlock> m_stageBlockList;
  Ring<AcMiniGameArchCastleBlock> m_floatBlockList;
  float m_scrollPos = 0;
  // How far along the way the cells are decided.
  float m_lastCreateWallPos = 0;
  // An enemy never follows an enemy.
  bool m_isCreateEnemy = false;
};
VARNEX_COMPONENT(AcMiniGameArchCastle);

}  // namespace varnex
