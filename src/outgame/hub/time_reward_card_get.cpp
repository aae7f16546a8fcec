/*
 * Shows the card and the experience that came out of an opened chip, and lets the player go on to
 * the shop or to the card's result screen. Nothing is filled in until the master data, the texts
 * and the player's cards have loaded; then one callback fills the card, its progress and the
 * experience, and starts the entrance tween. The window closes with true when the player leaves
 * for another screen and with false on a plain close. Both ways out are withheld while the opening
 * also brought new levels.
 */
#include "outgame/hub/time_reward_card_get.h"

#include "data/card_level.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "outgame/home/player_info.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/windows/window_support.h"
#include "protocol/message/time_reward.h"

namespace varnex::Main::Windows {
namespace {

// Sets both ends before playing, so the number runs up from 0 whatever the tween held before.
void CountUp(CountTween& counter, double total) {
  counter.from = 0;
  counter.to = total;
  counter.PlayForward();
}

}  // namespace

void TimeRewardCardGet::OnWindowStart() {
  OnClick(btnCardInfo, [this] { GoToCardResult(); });
  // The window submits its result first and only then asks for the shop, the same order as in
  // GoToCardResult.
  OnClick(btnPrime, [this] {
    CloseWith(true);
    Common::OpenScreen(Common::Shop{});
  });
}

void TimeRewardCardGet::GoToCardResult() {
  // Checked before closing, so that a scene without the result screen leaves this window open
  // instead of closing it to nowhere.
  if (!Common::HasScreenFor<Common::CardGachaResult>()) return;
  CloseWith(true);
  Common::OpenScreen(Common::CardGachaResult{.timeReward = item});
}

void TimeRewardCardGet::BeforeOpen(const Ptr<message::ResOpenTimeReward>& opened) {
  using CacheData::ObservableMasterData;
  // ShowCard and ShowProgress look up card records, levels and texts, so all four loads have to be
  // done before either runs.
  const Observable<> loaded =
      Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataCard, AcMasterDataCardExp>(),
                           ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD),
                           ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                           CacheData::ObservableUserData::GetCard(true));
  // No owner is passed to this Subscribe, unlike the click handlers' windows elsewhere; the
  // subscription is held in m_load instead.
  m_load = loaded.CatchIgnore().Subscribe([this] {
    ShowCard(*item->cardInfo);
    ShowProgress(*item->cardInfo);
    ShowExperience();
    OfferOtherScreens();
    twnInfo00->PlayForward();
    // The player header is optional in the scene, hence the check.
    if (auto* header = FindComponent<PlayerInfo>(Inactive::Include)) header->UpdateView();
  });
}

void TimeRewardCardGet::ShowCard(const structure::CardInfo& card) {
  // The record may be missing for an id; the name and the rarity path then become empty strings.
  const auto record = AcMasterDataCard::GetRecordById(card.cardId);
  LoadedImage::Load(*imgCard, AcMasterDataCard::GetFileById(card.cardId));
  LoadedImage::Load(*imgRarity, record ? record->ImageRarity() : "");
  txtCardName->SetText(record ? record->Name() : "");
  // The server counts no added copies for a player's first one.
  isNew->SetActive(item->addCnt == 0);
}

// Compares the limit breaks the card has had with the number its level data allows now and with
// the highest number possible. With 1 done, 2 allowed and 4 at most, the card is breakable and its
// required count is shown. With 4 done out of 4 it is not breakable, and the required count reads
// "-".
void TimeRewardCardGet::ShowProgress(const structure::CardInfo& card) {
  using namespace AcMasterDataUtility;
  const auto level = CardLevelOf(card);
  const bool isBreakable = card.limitBreak < level.limitBreak;
  const bool canGrow = card.limitBreak < level.maxLimitBreak;
  imgLimitBreakable->SetActive(isBreakable);
  txtLimitBreak->SetText(std::to_string(card.limitBreak));
  // The whole parent is hidden at zero, so a card without a limit break shows no "0".
  txtLimitBreak->Object().Parent()->SetActive(card.limitBreak > 0);
  txtCardLevel->SetText(std::to_string(level.level));
  txtAquiredCount->SetText(std::to_string(level.acquiredCount));
  txtRequireCount->SetText(canGrow ? std::to_string(level.requireCount) : "-");
  txtLimitBreakable->SetText(isBreakable ? LIMIT_BREAK_TEXT02() : LIMIT_BREAK_TEXT01());
  // The caption and the three parts of the count change colour together.
  for (UiText* text : {txtLimitBreakable, txtAquiredCount, txtPar, txtRequireCount}) {
    text->SetColor(isBreakable ? LIMIT_BREAK_COLOR02 : LIMIT_BREAK_COLOR01);
  }
}

void TimeRewardCardGet::ShowExperience() {
  CountUp(*txtBattleExp, item->addBattleExp);
  CountUp(*txtBattleExpPrime, item->addBattleExpPrime);
  // One operand is cast before the addition, so the sum is made in double and not in the integer
  // type of the fields. Gains of 120 and 30 count up to 150.
  CountUp(*txtBattleExpTotal, static_cast<double>(item->addBattleExp) + item->addBattleExpPrime);
  CountUp(*txtPlayerExp, item->addUserExp);
}

// Not while the level-up window waits its turn.
void TimeRewardCardGet::OfferOtherScreens() {
  const bool canLeave = item->levels.empty();
  // Prime is offered only to players who are not members, and only while leaving is allowed.
  btnPrime->Object().SetActive(canLeave && !IsPrimeMember());
  txtReccomentPrime->SetActive(canLeave && !IsPrimeMember());
  btnCardInfo->SetInteractable(canLeave);
  txtCardSubText->SetActive(canLeave);
}

void TimeRewardCardGet::Describe(Schema<TimeRewardCardGet>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtCardName).Required();
  schema.VARNEX_FIELD(txtCardSubText).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
  schema.VARNEX_FIELD(txtCardLevel).Required();
  schema.VARNEX_FIELD(txtAquiredCount).Required();
  schema.VARNEX_FIELD(txtRequireCount).Required();
  schema.VARNEX_FIELD(txtLimitBreakable).Required();
  schema.VARNEX_FIELD(txtPar).Required();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(imgLimitBreakable).Required();
  schema.VARNEX_FIELD(isNew).Required();
  schema.VARNEX_FIELD(txtBattleExp).Required();
  schema.VARNEX_FIELD(txtBattleExpPrime).Required();
  schema.VARNEX_FIELD(txtBattleExpTotal).Required();
  schema.VARNEX_FIELD(txtPlayerExp).Required();
  schema.VARNEX_FIELD(twnInfo00).Required();
  schema.VARNEX_FIELD(btnPrime).Required();
  schema.VARNEX_FIELD(btnCardInfo).Required();
  schema.VARNEX_FIELD(txtReccomentPrime).Required();
}
VARNEX_COMPONENT(TimeRewardCardGet);

}  // namespace varnex::Main::Windows
