/*
 * Shows the stars of a level-up. The ownLevelUp notice calls EmitLevelUp, which activates the star
 * root and plays the opening group together with the one star tween that belongs to the level. The
 * callback registered in OnCreate hides the root again when the opening group ends.
 */
#include "battle/hud/notices/battle_gui_level_up_manager.h"

#include "assets/ui/tween_list.h"
#include "battle/rules/battle_notices.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// A hero starts at level 1, so star n lights at the rise to level n + 1.
constexpr int kLevelOfFirstStar = 2;

}  // namespace

void AcBattleGuiLevelUpManager::Describe(Schema<AcBattleGuiLevelUpManager>& schema) {
  schema.VARNEX_FIELD(m_twtgtAwakeStarRoot);
  schema.VARNEX_FIELD(m_twgrpAwakeStarOpen);
  schema.VARNEX_FIELD(m_twgrpStarGet);
}
VARNEX_COMPONENT(AcBattleGuiLevelUpManager);

void AcBattleGuiLevelUpManager::OnCreate() {
  Singleton::OnCreate();
  m_twtgtAwakeStarRoot.Initialize(true);
  m_twgrpAwakeStarOpen.Initialize();
  m_twgrpStarGet.Initialize();
  m_twgrpAwakeStarOpen.RegistTweenListEndCallback(
      this, [this] { m_twtgtAwakeStarRoot.SetIsTargetActive(false); });
}

bool AcBattleGuiLevelUpManager::EmitLevelUp(int level) {
  if (!IsValid()) return false;
  AcBattleGuiLevelUpManager& self = *Instance();
  const TweenList& stars = self.m_twgrpStarGet.TweenList;
  // Keeps the index below within the list. With five tweens, levels 1 to 5 pass: level 5 plays
  // index 3, level 2 plays index 0, and level 1 would give -1 but is raised to 0.
  if (level <= 0 || level > std::ssize(stars)) return false;
  if (ToInt(TunableOf({"BT_LV_MAX", 1})) < self.m_lastLevel) return false;

  self.m_twtgtAwakeStarRoot.Initialize(false);
  // The end of the previous showing left the root inactive, so it is activated before its tweens
  // start.
  self.m_twtgtAwakeStarRoot.SetIsTargetActive(true);
  self.m_twgrpAwakeStarOpen.Play(true);
  AcGameUtility::PlayTweenBegining(stars.at(std::max(level - kLevelOfFirstStar, 0)), true);
  self.m_lastLevel = level;
  return true;
}

namespace {

const bool kHearsNotices = HearNotice(
    &BattleNotices::ownLevelUp, [](int level) { AcBattleGuiLevelUpManager::EmitLevelUp(level); });

}  // namespace

}  // namespace varnex
