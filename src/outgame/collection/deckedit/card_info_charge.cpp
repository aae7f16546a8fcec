// The card page's level-up: the held gauge through the levels, the level-up to the maximum, and
// the reinforce request that confirms them.
#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/press_buttons.h"
#include "outgame/home/world/card_image.h"
#include "protocol/message/card.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Util::HomeUtilBase;
using enum Util::SoundSeMain;

namespace {

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// A whole of 0 gives a full bar instead of a division by zero; 40 of 100 gives 0.4.
float Fraction(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 1; }

}  // namespace

int CardInfoView::BattleExp() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->battleExp : 0;
}

void CardInfoView::UpdateEnergyBar(const AcMasterDataCardExp::LevelData& info) {
  txtCardExpNumerator00->SetText(std::to_string(info.acquiredExp));
  txtCardExpDenominator00->SetText(std::to_string(info.requireExp));
  imgCardExpBar00->SetFillAmount(Fraction(info.acquiredExp, info.requireExp));
}

// Works out how far the held battle experience carries the working copy and hands the gauge its
// segments, one a level. used is experience that the copy already contains, so it is taken off the
// held sum before pouring. Say the card has 40 of 100, the next level needs 200 and 300 is held:
// the segments are {40, 100, 100}, {0, 200, 200} and one from 0 to 40, and tmpExpForLvelMax is 60
// + 200 = 260.
void CardInfoView::InitChargeExp(int used) {
  tmpExpForLvelMax = 0;
  tmpTotalBattleExp = BattleExp();
  tmpLimitBreakedExp = used;
  const auto now = CardLevelOf(*chargedCardInfo);
  structure::CardInfo poured = *chargedCardInfo;
  poured.exp += tmpTotalBattleExp - used;
  const auto reach = CardLevelOf(poured);
  std::vector<Common::EventHelperChargeButton::Level> levels;
  // The held sum completes no level here, so one segment covers it and tmpExpForLvelMax stays 0.
  if (now.level == reach.level) {
    levels.push_back({now.acquiredExp, reach.acquiredExp, std::max(reach.requireExp, 1)});
  } else {
    for (int d = now.level; d <= reach.level; ++d) {
      if (d == now.level) {
        levels.push_back({now.acquiredExp, now.requireExp, now.requireExp});
        tmpExpForLvelMax += now.requireExp - now.acquiredExp;
      } else if (d < reach.level) {
        // The table is asked for the level being reached, hence d + 1 for the way out of level d.
        const int required =
            AcMasterDataCardExp::GetRequiredExpByLevel(chargedCardInfo->cardId, d + 1);
        levels.push_back({0, required, required});
        tmpExpForLvelMax += required;
      } else if (d != reach.limitLevel) {
        // The level in which the sum runs out is begun but not completed, so it adds nothing to
        // tmpExpForLvelMax: a level-up to the maximum pays for whole levels. If that level is the
        // cap, it gets no segment.
        levels.push_back({0, reach.acquiredExp, reach.requireExp});
      }
    }
  }
  if (!levels.empty()) {
    // What the level shown still lacks; at the cap it spans nothing, though the gauge's one
    // segment keeps a length.
    const int next = now.requireExp - now.acquiredExp;
    txtExpForLvelUp->SetText(std::to_string(next));
    txtExpForLvelUp1->SetText(std::to_string(next));
    txtExpForLvelMax->SetText(std::to_string(tmpExpForLvelMax));
    txtExpForLvelMax1->SetText(std::to_string(tmpExpForLvelMax));
    // The lock shows when the held sum cannot finish the present level: with 60 lacking and
    // nothing used, 59 held locks and 60 does not.
    imgLockButtonRootByShort->SetActive(now.requireExp > 0 && BattleExp() < next + used);
  }
  if (chargeButton) chargeButton->SetDataList(std::move(levels));
}

void CardInfoView::OnStartCharge() {
  imgEnergyBar->SetActive(true);
  if (cardImage) cardImage->EffectChargeEnergy(true);
  SetZoomInteractable(false);
  btnLvUpMax->SetInteractable(false);
  HomeUtilBase::PlaySeLoopStatic(SE_UI_CARD_ENERGY_ADD00);
}

void CardInfoView::OnChargeValue() {
  if (!baseCardInfo) return;
  // Computed from the confirmed card and the gauge's total, not added up call by call, so a
  // repeated event for the same total changes nothing. From 500 with 30 charged and nothing used
  // before, the copy holds 530 and 30 is shown as spent. The user's own record changes when the
  // server answers.
  chargedCardInfo->exp = baseCardInfo->exp + chargeButton->ChargeValueTotal() + tmpLimitBreakedExp;
  const int used = chargedCardInfo->exp - baseCardInfo->exp;
  const int left = tmpTotalBattleExp - used;
  txtBattleExp->SetText(std::to_string(left));
  if (MainControl::IsValid()) {
    if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) {
      info->SetBattleEnergyText(left);
    }
  }
  const auto info = CardLevelOf(*chargedCardInfo);
  UpdateEnergyBar(info);
  // What is left cannot finish the level now running, so this hold can gain no further level.
  if (left < info.requireExp - info.acquiredExp) {
    txtExpForLvelMax1->SetText("0");
    imgLockButtonRootByShort->SetActive(true);
  }
}

void CardInfoView::OnFillCharge() {
  // The first level filled in a hold arms one request for the moment the hold stops; a hold that
  // fills no level sends nothing. The automatic fill is left out because LevelUpToMax has already
  // sent its request.
  if (!onStopReinforceRequest.IsActive() && !isAutoCharging) {
    onStopReinforceRequest =
        Observe::FromEvent(chargeButton->onStopCharge).Take(1).Subscribe([this](Unit) {
          SendAfterHold();
        });
  }
  // The experience at the last filled level. SendAfterHold goes back to it, so what was poured
  // into an unfinished level is not spent.
  chargedExp = chargedCardInfo->exp;
  HomeUtilBase::PlaySeStatic(SE_UI_CARD_LEVELUP00);
  if (cardImage) cardImage->EffectLevelUp();
  const auto master = AcMasterDataCard::GetRecordById(chargedCardInfo->cardId);
  const auto info = CardLevelOf(*chargedCardInfo);
  if (master) SetCardInfo(*chargedCardInfo, *master, info, false);
  HomeUtilBase::StopSeStatic(SE_UI_CARD_ENERGY_ADD00);
  HomeUtilBase::PlaySeStatic(info.level == info.limitLevel ? SE_UI_CARD_LEVELMAX00
                                                           : SE_UI_CARD_LEVELUP00);
  txtExpForLvelUp->SetText(std::to_string(info.requireExp));
  txtExpForLvelUp1->SetText(std::to_string(info.requireExp));
  if (!isAutoCharging && baseCardInfo) {
    // The part of the starting figure not yet poured: of 260 at the start, 200 remain after the
    // first 60.
    const int toMax =
        tmpExpForLvelMax + baseCardInfo->exp + tmpLimitBreakedExp - chargedCardInfo->exp;
    txtExpForLvelMax->SetText(std::to_string(toMax));
    txtExpForLvelMax1->SetText(std::to_string(toMax));
  }
  onLevelUp.Emit();
}

void CardInfoView::OnStopCharge() {
  imgEnergyBar->SetActive(false);
  if (cardImage) cardImage->EffectChargeEnergy(false);
  SetZoomInteractable(true);
  btnLvUpMax->SetInteractable(true);
  btnLvUp->SetInteractable(true);
  // The flag tells the automatic fill, for which LevelUpToMax blocked the page, from a hold, which
  // sets no block. It is read and cleared in one step.
  if (std::exchange(isAutoCharging, false)) Manager()->SetBlocking(false);
  HomeUtilBase::StopSeStatic(SE_UI_CARD_ENERGY_ADD00);
  chargeButton->StopImmediate();
}

void CardInfoView::SendAfterHold() {
  chargedCardInfo->exp = chargedExp;
  const Ref<CardInfoView> self(this);
  CreateReinforceCardRequest().Subscribe(
      this,
      [self](const Ptr<message::ResReinforceCard>& answer) {
        if (!self) return;
        // The confirmed card takes the answer's record itself while the working copy takes its
        // values, so a later charge does not write into the confirmed record.
        self->baseCardInfo = answer->cardInfo;
        *self->chargedCardInfo = *answer->cardInfo;
        self->SetLevelButtonsInteractable(true);
        self->InitChargeExp(0);
      },
      [self](const StreamError&) {
        // The request failed: the page shows the card and the battle experience as the server
        // holds them again, and the level buttons stay off until the page is shown anew.
        if (!self) return;
        self->Redraw();
        self->SetLevelButtonsInteractable(false);
      });
  SetLevelButtonsInteractable(false);
  // Clearing the subscription lets the first filled level of the next hold arm a new request.
  onStopReinforceRequest = {};
}

void CardInfoView::LevelUpToMax() {
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      MainText(TEXT_ID_MAIN("TX_CARD_SPEC_MSG_01")),
      [self = Ref(this)] {
        if (!self || !self->baseCardInfo) return;
        // Here the request goes out before the gauge moves, unlike after a hold. baseCardInfo
        // keeps the old card until the fill stops, because OnChargeValue counts from it; with the
        // answered card in its place the experience would be added twice.
        self->chargedCardInfo->exp += self->tmpExpForLvelMax;
        self->SetLevelButtonsInteractable(false);
        self->CreateReinforceCardRequest().Subscribe(
            self.Get(),
            [self](const Ptr<message::ResReinforceCard>& answer) {
              if (!self) return;
              self->Manager()->SetBlocking(true);
              self->isAutoCharging = true;
              self->btnLvUp->SetInteractable(false);
              if (self->chargeButton) self->chargeButton->SetEnabled(true);
              // Once the fill has shown the levels, the figures and the gauge are made anew from
              // the card and the experience left, as after a hold.
              Observe::FromEvent(self->chargeButton->onStopCharge)
                  .Take(1)
                  .Subscribe(self.Get(), [self, answer](Unit) {
                    if (!self) return;
                    self->baseCardInfo = answer->cardInfo;
                    *self->chargedCardInfo = *answer->cardInfo;
                    self->InitChargeExp(0);
                  });
              // Started after the subscription above, so that the stop of this fill is not missed.
              self->AddAllBattleExp();
            },
            [self](const StreamError&) {
              // The request failed: the working copy goes back to what the server holds, so that
              // a retry does not ask for the experience twice.
              if (!self || !self->baseCardInfo) return;
              *self->chargedCardInfo = *self->baseCardInfo;
              self->Redraw();
            });
      },
      SystemTextMaster::GetText(
          SystemTextMaster::SystemTextId::TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON00),
      SystemTextMaster::GetText(
          SystemTextMaster::SystemTextId::TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01));
}

void CardInfoView::AddAllBattleExp() {
  if (chargeButton) chargeButton->ChargeLimit();
}

Observable<Ptr<message::ResReinforceCard>> CardInfoView::CreateReinforceCardRequest() {
  // The request carries the card before and after, so one message serves both a level-up and a
  // limit break.
  const message::ReqReinforceCard request{
      .from = MakePtr<structure::CardInfo>(baseCardInfo ? *baseCardInfo : *chargedCardInfo),
      .to = MakePtr<structure::CardInfo>(*chargedCardInfo)};
  const Ref<CardInfoView> self(this);
  // Share lets the cache update below and the caller's handler use one request; without it each
  // subscription could send its own. The cache update is subscribed first because the callers
  // build on it: InitChargeExp reads the new battle experience from the user record.
  const auto shared = ObservableSocket::Request(request).Share();
  shared.Subscribe(
      this,
      [self](const Ptr<message::ResReinforceCard>& answer) {
        ObservableUserData::User()->battleExp = answer->battleExp;
        if (answer->cardInfo) ObservableUserData::Card().Put(answer->cardInfo);
        if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();
        if (self) self->RefreshPlayerInfo();
      },
      [self](const StreamError&) {
        if (self) self->RefreshPlayerInfo();
      });
  return shared;
}

}  // namespace varnex::Main::Vavuze::CardGacha
