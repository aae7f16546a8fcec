#pragma once

#include <array>

#include "engine/base/event.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"
#include "protocol/structure/card.h"

namespace varnex {
class ClipPlayer;
class Tween;
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace varnex

namespace varnex::Main::Common {
class EventHelperChargeButton;
}  // namespace varnex::Main::Common

namespace varnex::Main::World {
class CardImageControl;
class FxCardPositionFixer;
}  // namespace varnex::Main::World

namespace varnex::Main::Vavuze::CardGacha {

// One card: its level, experience and parameters, the copies against the next limit break, and
// the ways to raise it: a held charge through the levels, a level-up to the maximum, the limit
// break and the recycling of surplus UR copies. Every change is confirmed by the server.
class CardInfoView final : public Common::MainContentView {
 public:
  static void Describe(Schema<CardInfoView>& schema);

  Event<>& OnLevelUp() { return onLevelUp; }
  const Ref<SceneObject>& LimitBreakingObject() const { return imgLimitBreaking; }

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;
  void OnUpdate() override;

  // Sends the working copy as the card wanted; every subscriber sees the one answer.
  Observable<Ptr<message::ResReinforceCard>> CreateReinforceCardRequest();
  void SetCardInfo(const structure::CardInfo& card, const AcMasterDataCardRecord& master,
                   const AcMasterDataCardExp::LevelData& info, bool init);
  void SetLimitBreakInfo(const structure::CardInfo& card);
  void UpdateEnergyBar(const AcMasterDataCardExp::LevelData& info);
  void InitChargeExp(int used);
  void AddAllBattleExp();
  void RecycleUR();
  Observable<Ptr<message::ResRecycleCard>> ObservableRecycleCard(int cardId);

 private:
  void Redraw();
  void OnStartCharge();
  void OnChargeValue();
  void OnFillCharge();
  void OnStopCharge();
  void SendAfterHold();
  void LevelUpToMax();
  void LimitBreak();
  void ShowLimitBreakPresentation();
  void SetZoomInteractable(bool interactable);
  // The level-up buttons, the gauge and the limit break, which are off while a level-up is on its
  // way to the server.
  void SetLevelButtonsInteractable(bool interactable);
  void RefreshPlayerInfo();
  // The player's battle experience in the cache.
  static int BattleExp();
  void PlaceLimitInfo();
  Routine MarkLimitBreakAnimAfterFrames();

  Ref<World::CardImageControl> cardImage;
  Ref<UiButton> btnMenuCardView;
  Ref<UiRect> limitInfoRoot;
  Ref<UiText> txtAquiredCount;
  Ref<UiText> txtRequireCount;
  Ref<UiText> txtLimitBreakable;
  Ref<UiText> txtPar;
  Ref<UiImage> imgLine;
  Ref<SceneObject> imgLimitBreakable;
  Ref<UiRect> InfoPanel;
  Ref<UiText> txtCardLevel00;
  Ref<UiText> txtCardLevelMax00;
  Ref<UiText> txtExpForLvelUp;
  Ref<UiText> txtExpForLvelUp1;
  Ref<UiText> txtExpForLvelMax;
  Ref<UiText> txtExpForLvelMax1;
  Ref<UiText> txtCardExpNumerator00;
  Ref<UiText> txtCardExpDenominator00;
  Ref<UiImage> imgCardExpBar00;
  Ref<Common::EventHelperChargeButton> chargeButton;
  Ref<SceneObject> imgEnergyBar;
  Ref<SceneObject> twnCardParamUp;
  Ref<UiText> txtCardUpAttack;
  Ref<UiText> txtCardUpGuard;
  Ref<UiText> txtCardUpLife;
  Ref<SceneObject> imgLockButtonRootByNotOwn;
  Ref<SceneObject> imgLockButtonRootByLimit;
  Ref<SceneObject> imgLockButtonRootByShort;
  Ref<UiImage> imgAttack01, imgAttack02;
  Ref<UiText> txtAttack01, txtAttack02;
  Ref<UiImage> imgGuard01, imgGuard02;
  Ref<UiText> txtGuard01, txtGuard02;
  Ref<UiImage> imgLife01, imgLife02;
  Ref<UiText> txtLife01, txtLife02;
  Ref<UiButton> btnLvUp;
  Ref<UiButton> btnLvUpMax;
  Ref<UiButton> btnLimitBreak;
  Ref<SceneObject> recycleUIRoot;
  Ref<UiButton> btnRecycleUR;
  Ref<World::FxCardPositionFixer> cardPosFixerBack;
  Ref<World::FxCardPositionFixer> cardPosFixerFront2Back;
  Ref<UiText> txtBattleExp;
  Event<> onLevelUp;
  Ref<UiButton> btnZoomCard;
  Ref<UiButton> btnZoomCard2;

  Ptr<structure::CardInfo> baseCardInfo;
  Ptr<structure::CardInfo> chargedCardInfo = MakePtr<structure::CardInfo>();
  int tmpTotalBattleExp = 0;
  int tmpLimitBreakedExp = 0;
  int tmpExpForLvelMax = 0;
  int chargedExp = 0;
  std::array<int, 3> tmpCardParam{-1, -1, -1};
  std::array<float, 3> initCardParam{};
  bool isAutoCharging = false;
  Subscription onStopReinforceRequest;
  bool isLimitBreakAnim = false;
  Ref<ClipPlayer> limitBreakAnim;
  Ref<SceneObject> imgLimitBreaking;
  float m_lastPanelHeight = -1;
};

}  // namespace varnex::Main::Vavuze::CardGacha
