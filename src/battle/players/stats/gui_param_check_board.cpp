/*
 * Shows one hero's parameters on a paged board and lets the level be stepped by button. Clicks,
 * held buttons and the first display all go through StepLevel, which clamps the level and starts a
 * routine that writes the texts. That routine waits for the hero tables, so the board can open
 * before they are loaded. Pages are switched separately and share nothing with the level.
 */
#include "battle/players/stats/gui_param_check_board.h"

#include "battle/players/stats/hero_param_growth.h"
#include "common/game_define.h"
#include "data/observable_master_data.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableMasterData;

// Two lines for each of seven parameters, fourteen in all. ShowMinMax also writes two lines for
// each, the range and the curve, so its order must stay the same as here.
constexpr const char* kVariableNames =
    "life :: \ngt-Life :: \ndefence :: \ngt-Defence :: \nattack :: \ngt-Attack :: \n"
    "attackSpeedRatio :: \ngt-AttackSpeedRatio :: \nattackRangeRatio :: \n"
    "gt-AttackRangeRatio :: \npush :: \ngt-Push :: \nspeedRatio :: \ngt-SpeedRatio :: ";

// A press steps the level once; held this long, it steps again every kRepeatSeconds.
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

void AcGuiParamCheckBoard::Describe(Schema<AcGuiParamCheckBoard>& schema) {
  schema.VARNEX_FIELD(m_goPageList);
  schema.VARNEX_FIELD(m_txtHeroParamVarName).Required();
  schema.VARNEX_FIELD(m_txtHeroParamMinMax).Required();
  schema.VARNEX_FIELD(m_txtHeroLevel).Required();
  schema.VARNEX_FIELD(m_txtHeroParamLevel).Required();
  schema.VARNEX_FIELD(m_txtLevelUpDownLevel).Required();
  schema.VARNEX_FIELD(m_btnLevelUp).Required();
  schema.VARNEX_FIELD(m_btnLevelDown).Required();
  schema.VARNEX_FIELD(m_heroId);
  schema.VARNEX_OPERATION(TurnPage);
  schema.VARNEX_OPERATION(StepLevel);
}
VARNEX_COMPONENT(AcGuiParamCheckBoard);

void AcGuiParamCheckBoard::OnCreate() {
  Singleton::OnCreate();
  // A step of 0 turns no page but shows the first one and hides the rest.
  TurnPage(0);
}

void AcGuiParamCheckBoard::OnStart() {
  // Laid over another scene, the board may come before its tables.
  ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroLevel>().CatchIgnore().Subscribe(
      this);
  m_txtHeroParamVarName->SetText(kVariableNames);
  m_btnLevelUp->Clicked().Subscribe(this, [this] { StepLevel(1); });
  m_btnLevelDown->Clicked().Subscribe(this, [this] { StepLevel(-1); });
  // Fills the texts for the starting level without changing it.
  StepLevel(0);
}

void AcGuiParamCheckBoard::OnUpdate() { RepeatWhileHeld(); }

void AcGuiParamCheckBoard::RepeatWhileHeld() {
  // Up wins when both buttons are held.
  const int step = m_btnLevelUp->IsPressed() ? 1 : m_btnLevelDown->IsPressed() ? -1 : 0;
  if (step == 0) {
    // Letting go starts the count anew, so the next hold waits out the full delay again.
    m_heldSeconds = 0;
    return;
  }
  const float before = m_heldSeconds;
  // Unscaled time keeps the repeat rate the same when the game's time is slowed or stopped.
  m_heldSeconds += Time::UnscaledDelta();
  // How many repeats are due after being held this long: none below 0.5 seconds, one at 0.5, and
  // another for each further 0.1.
  const auto repeats = [](float held) {
    return held < kRepeatDelay ? 0 : FloorToInt((held - kRepeatDelay) / kRepeatSeconds) + 1;
  };
  // The difference between two totals loses no step on a slow frame. Going from 0.45 to 0.73
  // seconds gives 3 - 0, for the repeats due at 0.5, 0.6 and 0.7, and they are made as one step of
  // 3.
  const int count = repeats(m_heldSeconds) - repeats(before);
  if (count > 0) StepLevel(step * count);
}

void AcGuiParamCheckBoard::ViewPageNext() {
  // A static call may come while no board exists, and then does nothing.
  if (IsValid()) Instance()->TurnPage(1);
}

void AcGuiParamCheckBoard::ViewPagePrev() {
  if (IsValid()) Instance()->TurnPage(-1);
}

void AcGuiParamCheckBoard::TurnPage(int step) {
  const int count = static_cast<int>(m_goPageList.size());
  // With two pages, a step of 1 from index 1 stays at 1.
  m_currentPageIndex = Clamp(m_currentPageIndex + step, 0, count - 1);
  for (int page = 0; page < count; ++page)
    m_goPageList[page]->SetActive(page == m_currentPageIndex);
}

void AcGuiParamCheckBoard::StepLevel(int step) {
  // Clamped after adding, so a large step stops at the limit instead of being refused.
  m_heroLevel = AcGameDefine::GetLevelClamped(m_heroLevel + step);
  StartRoutine(StateShowLevel());
}

Routine AcGuiParamCheckBoard::StateShowLevel() {
  m_txtHeroLevel->SetText(fmt::format("Level {}", m_heroLevel));
  m_txtLevelUpDownLevel->SetText(std::to_string(m_heroLevel));
  // Several steps may leave several routines waiting here. Each reads m_heroLevel again
  // afterwards, so they all write the latest level and their order does not matter.
  co_await Until([] { return AcMasterDataHero::IsLoaded() && AcMasterDataHeroLevel::IsLoaded(); },
                 "the heroes' tables");
  const auto hero = AcMasterDataHero::GetById(m_heroId);
  if (!hero) {
    // Only this text tells of an unknown id; the ranges keep what they showed before.
    m_txtHeroParamLevel->SetText(fmt::format("No hero {}", m_heroId));
    co_return;
  }
  ShowMinMax(*hero);
  ShowGrown(hero);
}

// What the battle takes at the level, beside each value grown along its curve in the growth table.
// Life, defence and attack are ratios, which the battle multiplies the deck's sums by.
void AcGuiParamCheckBoard::ShowGrown(const Ptr<const AcMasterDataHeroRecord>& hero) {
  const auto battle = AcMasterDataUtility::GetHeroParam(*hero, m_heroLevel);
  AcHeroParamGrowth table;
  table.SetParamAndCalcGrowth(hero, m_heroLevel);
  // The gt- figures for life, defence and attack are cut to whole numbers by AcHeroParamGrowth, so
  // a factor of 1.8 shows there as 1.
  m_txtHeroParamLevel->SetText(fmt::format(
      "life :: {}\ngt-Life :: {}\ndefence :: {}\ngt-Defence :: {}\nattack :: {}\ngt-Attack :: {}\n"
      "attackSpeedRatio :: {}\ngt-AttackSpeedRatio :: {}\nattackRangeRatio :: {}\n"
      "gt-AttackRangeRatio :: {}\npush :: {}\nspeedRatio :: {}\ngt-SpeedRatio :: {}",
      battle.Life, table.Life(), battle.Defence, table.Defence(), battle.Attack, table.Attack(),
      hero->at_speed_min, table.AttackSpeedRatio(), hero->at_area_length_min,
      table.AttackRangeRatio(), hero->dash_attack_push_pow, battle.MoveSpeed, table.SpeedRatio()));
}

// Each parameter's range from level 1 to the top, and the curve that it grows along, beside the
// names of the first page.
void AcGuiParamCheckBoard::ShowMinMax(const AcMasterDataHeroRecord& hero) {
  // The last number is the id of the curve, not a value on it.
  const auto line = [](float min, float max, int growth) {
    return fmt::format("{} - {}\n{}", min, max, growth);
  };
  m_txtHeroParamMinMax->SetText(
      Join({line(hero.life_min, hero.life_max, hero.life_growth),
            line(hero.def_min, hero.def_max, hero.def_growth),
            line(hero.at_min, hero.at_max, hero.at_growth),
            line(hero.at_speed_min, hero.at_speed_max, hero.at_speed_growth),
            line(hero.at_area_length_min, hero.at_area_length_max, hero.at_area_length_growth),
            line(hero.at_push_min, hero.at_push_max, hero.at_push_growth),
            line(hero.mv_speed_min, hero.mv_speed_max, hero.mv_speed_growth)},
           "\n"));
}

}  // namespace varnex
