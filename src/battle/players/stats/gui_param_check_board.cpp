#include "battle/players/stats/gui_param_check_board.h"

#include "battle/players/stats/hero_param_growth.h"
#include "common/game_define.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {
namespace {

constexpr const char* kVariableNames =
    "life :: \ngt-Life :: \ndefence :: \ngt-Defence :: \nattack :: \ngt-Attack :: \n"
    "attackSpeedRatio :: \ngt-AttackSpeedRatio :: \nattackRangeRatio :: \n"
    "gt-AttackRangeRatio :: \npush :: \ngt-Push :: \nspeedRatio :: \ngt-SpeedRatio :: ";

}  // namespace

void AcGuiParamCheckBoard::Describe(Schema<AcGuiParamCheckBoard>& schema) {
  schema.VARNEX_FIELD(m_goPageList);
  schema.VARNEX_FIELD(m_txtHeroParamVarName).Required();
  schema.VARNEX_FIELD(m_txtHeroLevel).Required();
  schema.VARNEX_FIELD(m_txtHeroParamLevel).Required();
  schema.VARNEX_FIELD(m_txtLevelUpDownLevel).Required();
  schema.VARNEX_FIELD(m_heroId);
  schema.VARNEX_OPERATION(TurnPage);
  schema.VARNEX_OPERATION(StepLevel);
}
VARNEX_COMPONENT(AcGuiParamCheckBoard);

void AcGuiParamCheckBoard::OnCreate() {
  Singleton::OnCreate();
  TurnPage(0);
}

void AcGuiParamCheckBoard::OnStart() {
  m_txtHeroParamVarName->SetText(kVariableNames);
  StepLevel(0);
}

void AcGuiParamCheckBoard::ViewPageNext() {
  if (IsValid()) Instance()->TurnPage(1);
}

void AcGuiParamCheckBoard::ViewPagePrev() {
  if (IsValid()) Instance()->TurnPage(-1);
}

void AcGuiParamCheckBoard::TurnPage(int step) {
  const int count = static_cast<int>(m_goPageList.size());
  m_currentPageIndex = Clamp(m_currentPageIndex + step, 0, count - 1);
  for (int page = 0; page < count; ++page)
    m_goPageList[page]->SetActive(page == m_currentPageIndex);
}

void AcGuiParamCheckBoard::StepLevel(int step) {
  m_heroLevel = AcGameDefine::GetLevelClamped(m_heroLevel + step);
  StartRoutine(StateShowLevel());
}

Routine AcGuiParamCheckBoard::StateShowLevel() {
  m_txtHeroLevel->SetText(fmt::format("Level {}", m_heroLevel));
  m_txtLevelUpDownLevel->SetText(std::to_string(m_heroLevel));
  co_await Until([] { return AcMasterDataHero::IsLoaded() && AcMasterDataHeroLevel::IsLoaded(); });
  AcHeroParamGrowth grown;
  grown.SetParamAndCalcGrowth(AcMasterDataHero::GetById(m_heroId), m_heroLevel);
  m_txtHeroParamLevel->SetText(fmt::format(
      "life :: {}\ndefence :: {}\nattack :: {}\nattackSpeedRatio :: {}\nattackRangeRatio :: {}\n"
      "speedRatio :: {}",
      grown.Life(), grown.Defence(), grown.Attack(), grown.AttackSpeedRatio(),
      grown.AttackRangeRatio(), grown.SpeedRatio()));
}

}  // namespace varnex
