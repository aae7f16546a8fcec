#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/notices/battle_gui_cut_in_base.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// Tells who has taken which land.
class AcBattleGuiCutInStageLandCapture final : public AcBattleGuiCutInBase {
 public:
  static void Describe(Schema<AcBattleGuiCutInStageLandCapture>& schema);

 private:
  void _onPlay(const CRequest& request) override {
    if (!request.UserData) return;
    const AcBattlePlayer& player = *request.BattlePlayerLink;
    m_imgShadow->SetColor(m_colShadow.Of(player));
    m_imgNameWindow->SetColor(m_colNameWindow.Of(player));
    const std::string letter =
        AcBattleUtility::GetLandName(AcBattleUtility::GetLandIndexId(request.UserData->LandId()));
    m_txtStageLandName->SetText(fmt::format(
        "{}[{}]", AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_LAND_KEY")), letter));
    m_txtInfomation->SetText(
        AcMasterDataText::GetText(player.IsFriend() ? TEXT_ID_BATTLE("TX_BATTLE_UI_BASE_GET")
                                                    : TEXT_ID_BATTLE("TX_BATTLE_UI_BASE_FALL")));
  }

  Ref<UiText> m_txtStageLandName;
  Ref<UiText> m_txtInfomation;
  Ref<UiImage> m_imgShadow;
  Ref<UiImage> m_imgNameWindow;
  HudTeamColors m_colShadow;
  HudTeamColors m_colNameWindow;
};

// Watches the lands, and plays a cut-in for each that changes hands.
class AcBattleGuiCutInManagerStageLandCapture final
    : public Singleton<AcBattleGuiCutInManagerStageLandCapture> {
 public:
  static void Describe(Schema<AcBattleGuiCutInManagerStageLandCapture>& schema);

 private:
  struct CStagelandInfo {
    Ref<AcStageLand> StageLandLink;
    int LastGroupId = 0;
  };

  void OnUpdate() override {
    if (m_stageLandInfoList.empty()) return ListLands();
    for (auto& [land, lastGroupId] : m_stageLandInfoList) {
      if (!land || land->CompleteGroupId() == lastGroupId) continue;
      // Who took it may be told later than that it was taken: until it is, the banners wait, so
      // that they keep the order of the lands. A land set back to free names no one, and holds
      // back the lands after it until someone takes it again.
      const AcBattleHeroControl* captor = land->LastCapturedHeroLink();
      if (!captor) break;
      m_banners.Play({captor->BattlePlayer(), HeroCutInType::Normal, land});
      lastGroupId = land->CompleteGroupId();
    }
  }

  void ListLands() {
    if (!AcBattleController::IsReadyStage()) return;
    for (AcStageLand* land : AcBattleController::GetAllLandPoint())
      m_stageLandInfoList.push_back({land, land->CompleteGroupId()});
  }

  HudCutInPair m_banners;
  std::vector<CStagelandInfo> m_stageLandInfoList;
};

}  // namespace

void AcBattleGuiCutInStageLandCapture::Describe(Schema<AcBattleGuiCutInStageLandCapture>& schema) {
  schema.Extends<AcBattleGuiCutInBase>();
  schema.VARNEX_FIELD(m_txtStageLandName).Required();
  schema.VARNEX_FIELD(m_txtInfomation).Required();
  schema.VARNEX_FIELD(m_imgShadow).Required();
  schema.VARNEX_FIELD(m_imgNameWindow).Required();
  schema.VARNEX_FIELD(m_colShadow);
  schema.VARNEX_FIELD(m_colNameWindow);
}
VARNEX_COMPONENT(AcBattleGuiCutInStageLandCapture);

void AcBattleGuiCutInManagerStageLandCapture::Describe(
    Schema<AcBattleGuiCutInManagerStageLandCapture>& schema) {
  schema.VARNEX_FIELD(m_banners);
}
VARNEX_COMPONENT(AcBattleGuiCutInManagerStageLandCapture);

}  // namespace varnex
