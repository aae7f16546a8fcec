/*
 * Fills the panels that follow a battle's end, each from the state of the battle or from the
 * finish answer that AcBattleGuiController holds. The verdict panel compares the lands, puts the
 * score blocks in the viewer's order and names the most valuable player. The time and energy
 * rewards destroy their own object if the answer has nothing for them. IsCleared is the one test
 * of a challenge, and the verdict panel asks it too.
 */
#include "battle/results/battle_gui_result_calls.h"

#include "app/presentation/enume_ext.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/message/battle_finish.h"

namespace varnex {
namespace {

// The tutorial names the player's own hero, whatever side won. Null, as without a manual player,
// makes ShowMvp hide its objects.
Ptr<AcBattlePlayer> MostValuablePlayer(EGroupId winner) {
  if (!AcBattleController::IsTutorial()) {
    return AcBattlePlayerManager::GetMvpPlayer(static_cast<int>(winner));
  }
  const Ref<AcBattleHeroControl> own = AcBattleController::GetManualPlayer();
  return own ? AcBattlePlayerManager::GetBattlePlayerByUserId(own->UserId()) : nullptr;
}

}  // namespace

void AcBattleGuiResultWinLose::Describe(Schema<AcBattleGuiResultWinLose>& schema) {
  schema.VARNEX_FIELD(m_txtMvpUserName).Required();
  schema.VARNEX_FIELD(m_txtMvpHeroName).Required();
  schema.VARNEX_FIELD(m_goMvpRootList).Required();
  schema.VARNEX_FIELD(m_imgScoreBlue).Required();
  schema.VARNEX_FIELD(m_imgScoreRed).Required();
  schema.VARNEX_FIELD(m_goGroupSideList).Required();
  schema.VARNEX_FIELD(m_goWinLoseDrawList).Required();
  schema.VARNEX_FIELD(m_goFinishRoot).Required();
  schema.VARNEX_FIELD(m_goScoreRoot).Required();
  schema.VARNEX_FIELD(m_goPlate).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultWinLose);

// The plate waits for the counts' pictures, which come a frame or more after the start, so that
// its boxes never show empty.
void AcBattleGuiResultWinLose::_onAwake() { m_goPlate->SetActive(false); }

void AcBattleGuiResultWinLose::_onStart() {
  // The callback runs when the pictures are in, which may be after this panel has gone. It
  // therefore holds its own reference to the plate and tests it, and does not use this.
  const auto [blue, red] =
      ResultWidgets::ShowLandCounts(m_imgScoreBlue, m_imgScoreRed, [plate = m_goPlate] {
        if (plate) plate->SetActive(true);
      });
  const GroupArg own = AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  ResultWidgets::ShowOnly(m_goGroupSideList, ResultWidgets::ViewerSideIndex());
  // Each side marker is part of its score block.
  if (!own.Is(EGroupId::Blue)) ResultWidgets::SwapPlaces(m_goScoreRoot);

  bool isDraw = blue == red;
  // Seen from the own side: 2 blue lands against 3 red is a defeat for blue and a win for red. A
  // viewer who is not blue is treated as red. Equal counts come out as a win here, but isDraw
  // overrides that below.
  const bool hasLost = own.Is(EGroupId::Blue) ? blue < red : blue > red;
  EWinLoseDrawIndex decided = hasLost ? kLose : kWin;
  // The tutorial battle ends as a win of the player's team whatever the lands say, and the
  // banner must not call that win a defeat.
  if (AcBattleController::IsTutorial()) {
    const EWinLoseType result = AcBattleController::GetBattleResultWinLose();
    // Both values are replaced, so the land counts no longer have a say in the banner.
    isDraw = result == EWinLoseType::Draw;
    decided = result == EWinLoseType::Lose ? kLose : kWin;
  }
  if (!ResultWidgets::LandsGiveTheVerdict(blue, red)) {
    // The score's row: both counts and the flag between them.
    if (SceneObject* row = m_goScoreRoot[0] ? m_goScoreRoot[0]->Parent() : nullptr) {
      // The blocks share this parent, so hiding it takes away both counts at once.
      row->SetActive(false);
    }
  }
  // Equal counts give Blue. Outside the tutorial isDraw is then set, so the banner shows a draw
  // and no player is named.
  const EGroupId winner = blue < red ? EGroupId::Red : EGroupId::Blue;
  ResultWidgets::ShowOnly(
      m_goWinLoseDrawList,
      ResultWidgets::VerdictIndex(isDraw ? kDraw : decided, winner == EGroupId::Red));

  const bool isSingle = AcBattleController::IsSingle();
  // A draw has no winning team to take the player from, and a single battle names none either.
  ShowMvp(isDraw || isSingle ? nullptr : MostValuablePlayer(winner));
  // A single battle shows this part only for a cleared challenge. Other battles leave it as the
  // scene has it.
  if (isSingle) m_goFinishRoot->SetActive(AcBattleGuiResultChallenge::IsCleared());
}

void AcBattleGuiResultWinLose::ShowMvp(const Ptr<AcBattlePlayer>& player) const {
  ResultWidgets::SetActive(m_goMvpRootList, player != nullptr);
  if (!player) return;
  m_txtMvpUserName->SetText(player->GetName());
  m_txtMvpHeroName->SetText(player->GetHeroName());
}

void AcBattleGuiResultTimeReward::Describe(Schema<AcBattleGuiResultTimeReward>& schema) {
  schema.VARNEX_FIELD(m_goEffectList).Required();
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgColorAdd).Required();
  schema.VARNEX_FIELD(m_txtInfo).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultTimeReward);

void AcBattleGuiResultTimeReward::_onStart() {
  const Ptr<message::ResFinishBattle> result = AcBattleGuiController::GetBattleResult();
  // Checked before any widget is touched, since everything below reads the reward.
  if (!result || result->newTimeReward.empty()) return Destroy(&Object());
  // Only the first reward is shown, even if the answer lists more.
  const structure::TimeReward& reward = *result->newTimeReward.front();
  // The colours turn white only once the picture is in. Until then both images keep the colour set
  // in the scene.
  m_imgIcon.LoadAsync(EnumeExt::ImagePath(reward), [this](AcUiImage& icon) {
    icon.SetColor(kWhite);
    m_imgColorAdd->SetColor(kWhite);
  });
  m_txtInfo->SetText(EnumeExt::TextGet(reward));
  // The type serves as the index, so the effect list must keep the order of the reward types.
  ResultWidgets::ShowOnly(m_goEffectList, static_cast<int>(reward.type));
  EnumeExt::PlayGetSE(reward);
}

void AcBattleGuiResultBattleLoseReward::Describe(
    Schema<AcBattleGuiResultBattleLoseReward>& schema) {
  schema.VARNEX_FIELD(m_image).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultBattleLoseReward);

void AcBattleGuiResultBattleLoseReward::_onStart() {
  AcBattleGuiResourceHolder::GetIcon("Icon/ui_menu_datacard00", ResultWidgets::Into(m_image));
}

void AcBattleGuiResultCardEnergyReward::Describe(
    Schema<AcBattleGuiResultCardEnergyReward>& schema) {
  schema.VARNEX_FIELD(m_tweenTextGainEnergy).Required();
  schema.VARNEX_FIELD(m_txtInfo).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultCardEnergyReward);

void AcBattleGuiResultCardEnergyReward::_onStart() {
  const Ptr<message::ResFinishBattle> result = AcBattleGuiController::GetBattleResult();
  if (!result || result->rewardCardEnergy < 1) return Destroy(&Object());
  // Only the end value is set here, and the tween does the counting.
  m_tweenTextGainEnergy->to = result->rewardCardEnergy;

  const auto rule = AcMasterDataAll::GetById("REWARD_CARD_ENERGY");
  // Without the rule the line of text goes, but the energy still counts up.
  m_txtInfo->SetEnabled(rule != nullptr);
  if (!rule) return;
  // The limit loses its fraction before the count is taken off: a limit of 5.9 with 2 rewards
  // counted leaves 3.
  const int timesLeft =
      ToInt(double{std::trunc(TunableParam(*rule, 2))} - result->rewardCardEnergyCount);
  const std::string pattern =
      AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_REWARD_CARD_ENERGY"));
  m_txtInfo->SetText(Format(pattern, timesLeft, ToInt(TunableParam(*rule, 1))));
}

void AcBattleGuiResultChallenge::Describe(Schema<AcBattleGuiResultChallenge>& schema) {
  schema.VARNEX_FIELD(m_goSuccess).Required();
  schema.VARNEX_FIELD(m_goFail).Required();
  schema.VARNEX_FIELD(m_txtChallenge).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultChallenge);

bool AcBattleGuiResultChallenge::IsCleared() {
  // Both must hold: a goal met in a lost battle does not clear the challenge.
  return AcBattleController::IsPlayerWon() && Flow().IsChallengeSuccess();
}

void AcBattleGuiResultChallenge::_onStart() {
  m_goSuccess->SetActive(IsCleared());
  m_goFail->SetActive(!IsCleared());
  const std::string rule = Flow().RuleText();
  // Without a rule text the label keeps what the scene gave it.
  if (!rule.empty()) m_txtChallenge->SetText(rule);
}

}  // namespace varnex
