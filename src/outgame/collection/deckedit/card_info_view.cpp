#include "outgame/collection/deckedit/card_info_view.h"

#include "app/text/system_text_master.h"
#include "assets/observable_resources.h"
#include "common/tutorial_director.h"
#include "data/card_level.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/press_buttons.h"
#include "outgame/home/world/card_image.h"
#include "outgame/windows/dialogs/outgame_dialog_manager.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "outgame/windows/windows_manager.h"
#include "protocol/message/card.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Util::HomeUtilBase;
using enum Util::SoundSeMain;

namespace {

constexpr int kRarityUr = 4;
constexpr int kLimitBreakAnimFrames = 5;
constexpr const char* kFlashTemplate = "Home/UI/Account/Flash00";
constexpr const char* kFlashClip = "Rebirth_RewardRoot";

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

std::string NoDecimals(float value) { return Format("{0:f0}", value); }

int BattleExp() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->battleExp : 0;
}

float Fraction(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 1; }

std::array<float, 3> ParamsAt(int cardId, int level) {
  const auto params = AcMasterDataCard::GetParamById(cardId);
  const size_t at = static_cast<size_t>(std::clamp(level, 1, static_cast<int>(params.size()) - 1));
  if (params.size() <= 1) return {0, 0, 0};
  return {params[at].Attack, params[at].Defence, params[at].Life};
}

}  // namespace

bool CardInfoView::IsTargetOfRecycleUR(const structure::CardInfo& card) {
  const auto available = AcMasterDataAll::GetById("UR_RECYCLE_AVAILABLE");
  if (!available || static_cast<int>(available->param1) != 1) return false;
  const auto master = AcMasterDataCard::GetRecordById(card.cardId);
  if (!master || master->star_max != kRarityUr) return false;
  const auto info = CardLevelOf(card);
  if (card.limitBreak < info.maxLimitBreak) return false;
  return AcMasterDataAll::GetLimitBreakNum(kRarityUr, AcMasterDataAll::GetLimitBreakMax()) <
         card.count;
}

void CardInfoView::OnStart() {
  MainContentView::OnStart();
  btnMenuCardView->Clicked().Subscribe(this, [] {});
  btnLimitBreak->Clicked().Subscribe(this, [this] { LimitBreak(); });
  btnLvUpMax->Clicked().Subscribe(this, [this] { LevelUpToMax(); });
  btnRecycleUR->Clicked().Subscribe(this, [this] { RecycleUR(); });
  if (chargeButton) {
    chargeButton->onStartCharge.Subscribe(this, [this] { OnStartCharge(); });
    chargeButton->onChargeValue.Subscribe(this, [this] { OnChargeValue(); });
    chargeButton->onFillCharge.Subscribe(this, [this] { OnFillCharge(); });
    chargeButton->onStopCharge.Subscribe(this, [this] { OnStopCharge(); });
  }
  for (SceneObject* hidden :
       {imgEnergyBar.Get(), imgLockButtonRootByNotOwn.Get(), imgLockButtonRootByLimit.Get(),
        imgLockButtonRootByShort.Get(), imgLimitBreakable.Get(), recycleUIRoot.Get()}) {
    hidden->SetActive(false);
  }
}

void CardInfoView::OnUpdate() {
  PlaceLimitInfo();
  if (!isLimitBreakAnim) return;
  if (limitBreakAnim && limitBreakAnim->IsPlaying(kFlashClip)) return;
  if (cardImage) cardImage->SetLimitBreak(chargedCardInfo->limitBreak);
  isLimitBreakAnim = false;
  if (imgLimitBreaking) imgLimitBreaking->SetActive(false);
  Manager()->SetBlocking(false);
}

void CardInfoView::PlaceLimitInfo() {
  const float height = InfoPanel->Size().y;
  if (height == m_lastPanelHeight) return;
  m_lastPanelHeight = height;
  limitInfoRoot->SetAnchoredPosition(
      {limitInfoRoot->AnchoredPosition().x, limitInfoRoot->Size().y + height});
  if (!baseCardInfo) return;
  if (cardPosFixerBack) cardPosFixerBack->FixPosition(baseCardInfo->cardId);
  if (cardPosFixerFront2Back) cardPosFixerFront2Back->FixPosition(baseCardInfo->cardId);
}

Observable<bool> CardInfoView::BeforeDisplay(MainContentView*) {
  using enum TEXT_GROUP_INDEX;
  const Ref<CardInfoView> self(this);
  return Observe::WhenAllDone(
             ObservableMasterData::Load<
                 AcMasterDataAccount, AcMasterDataHero, AcMasterDataHeroLevel, AcMasterDataCard,
                 AcMasterDataCardSkill, AcMasterDataCardExp, AcMasterDataReward, AcMasterDataAll>(),
             ObservableMasterData::LoadText(MAIN), ObservableMasterData::LoadText(CARD),
             ObservableMasterData::LoadText(COMMON), ObservableUserData::GetCard(true))
      .SelectMany([self](Unit) -> Observable<> {
        self->Redraw();
        const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
        if (args.ShowCardImage && self->cardImage) {
          return self->cardImage->ShowCardBackAsObservable(self->chargedCardInfo->cardId,
                                                           self->chargedCardInfo->limitBreak);
        }
        return Observe::Return(kUnit);
      })
      .Take(1)
      .Select([](Unit) { return true; })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Draws everything anew from the cache's record of the card.
void CardInfoView::Redraw() {
  for (SceneObject* hidden :
       {imgEnergyBar.Get(), imgLockButtonRootByNotOwn.Get(), imgLockButtonRootByLimit.Get(),
        imgLockButtonRootByShort.Get(), imgLimitBreakable.Get(), recycleUIRoot.Get()}) {
    hidden->SetActive(false);
  }
  if (imgLimitBreaking) imgLimitBreaking->SetActive(false);
  for (UiButton* button : {btnLvUpMax.Get(), btnLvUp.Get()}) {
    button->Object().SetActive(true);
    button->SetInteractable(true);
  }
  btnLimitBreak->Object().SetActive(false);
  isAutoCharging = false;

  const int cardId = Common::MainViewArgs::Instance()->CardId;
  baseCardInfo = ObservableUserData::Card().Get(cardId);
  if (baseCardInfo) {
    *chargedCardInfo = *baseCardInfo;
  } else {
    imgLockButtonRootByNotOwn->SetActive(true);
    *chargedCardInfo = structure::CardInfo{.cardId = cardId};
  }
  const auto master = AcMasterDataCard::GetRecordById(cardId);
  if (!master) return;
  const auto info = CardLevelOf(*chargedCardInfo);
  tmpCardParam = {-1, -1, -1};
  SetCardInfo(*chargedCardInfo, *master, info, true);
  tmpTotalBattleExp = BattleExp();
  tmpLimitBreakedExp = 0;
  txtBattleExp->SetText(std::to_string(tmpTotalBattleExp));
  if (info.level < info.limitLevel) {
    btnLimitBreak->Object().SetActive(false);
    InitChargeExp(0);
  } else {
    SetLimitBreakInfo(*chargedCardInfo);
  }
  recycleUIRoot->SetActive(IsTargetOfRecycleUR(*chargedCardInfo));
}

void CardInfoView::SetCardInfo(const structure::CardInfo& card,
                               const AcMasterDataCardRecord& master,
                               const AcMasterDataCardExp::LevelData& info, bool init) {
  const std::array<float, 3> values = ParamsAt(master.id, info.level == 0 ? 1 : info.level);
  const bool breakable = card.limitBreak < info.limitBreak;
  imgLimitBreakable->SetActive(breakable);
  txtAquiredCount->SetText(std::to_string(info.acquiredCount));
  txtRequireCount->SetText(card.limitBreak < info.maxLimitBreak ? std::to_string(info.requireCount)
                                                                : "-");
  txtLimitBreakable->SetText(breakable ? AcMasterDataUtility::LIMIT_BREAK_TEXT02()
                                       : AcMasterDataUtility::LIMIT_BREAK_TEXT01());
  const Color colour = breakable ? AcMasterDataUtility::LIMIT_BREAK_COLOR02
                                 : AcMasterDataUtility::LIMIT_BREAK_COLOR01;
  for (UiText* text :
       {txtLimitBreakable.Get(), txtAquiredCount.Get(), txtPar.Get(), txtRequireCount.Get()}) {
    text->SetColor(colour);
  }
  imgLine->SetColor(colour);

  const auto maxima = AcMasterDataAll::GetOrZeros("HOME_CARD_PARAM_MAX");
  const std::array<float, 3> full{maxima.param1, maxima.param2, maxima.param3};
  const std::array<UiText*, 3> texts01{txtAttack01.Get(), txtGuard01.Get(), txtLife01.Get()};
  const std::array<UiText*, 3> texts02{txtAttack02.Get(), txtGuard02.Get(), txtLife02.Get()};
  const std::array<UiImage*, 3> bars01{imgAttack01.Get(), imgGuard01.Get(), imgLife01.Get()};
  const std::array<UiImage*, 3> bars02{imgAttack02.Get(), imgGuard02.Get(), imgLife02.Get()};
  for (size_t i = 0; i < 3; ++i) {
    texts01[i]->SetText(NoDecimals(values[i]));
    bars02[i]->SetFillAmount(full[i] > 0 ? values[i] / full[i] : 0);
    if (init) {
      initCardParam[i] = values[i];
      texts02[i]->Object().SetActive(false);
      texts01[i]->Object().SetActive(true);
      bars01[i]->SetFillAmount(full[i] > 0 ? values[i] / full[i] : 0);
    } else if (values[i] > initCardParam[i]) {
      texts01[i]->Object().SetActive(false);
      texts02[i]->Object().SetActive(true);
      texts02[i]->SetText(NoDecimals(values[i]));
    }
  }
  txtCardLevel00->SetText(std::to_string(info.level));
  txtCardLevelMax00->SetText(std::to_string(info.limitLevel));
  UpdateEnergyBar(info);

  if (tmpCardParam[0] >= 0) {
    const std::array<UiText*, 3> ups{txtCardUpAttack.Get(), txtCardUpGuard.Get(),
                                     txtCardUpLife.Get()};
    bool grew = false;
    for (size_t i = 0; i < 3; ++i) {
      const int difference = static_cast<int>(values[i]) - tmpCardParam[i];
      ups[i]->Object().SetActive(difference > 0);
      if (difference > 0) ups[i]->SetText("+" + std::to_string(difference));
      grew = grew || difference > 0;
    }
    if (grew) {
      for (Tween* tween : twnCardParamUp->GetComponentsInChildren<Tween>()) tween->PlayForward();
    }
  }
  for (size_t i = 0; i < 3; ++i) tmpCardParam[i] = static_cast<int>(values[i]);

  if (info.level == info.limitLevel) {
    imgEnergyBar->SetActive(false);
    if (cardImage) cardImage->EffectChargeEnergy(false);
    SetZoomInteractable(true);
    SetLevelButtonsInteractable(true);
    SetLimitBreakInfo(card);
  }
  recycleUIRoot->SetActive(IsTargetOfRecycleUR(card));
}

void CardInfoView::SetLimitBreakInfo(const structure::CardInfo& card) {
  const auto info = CardLevelOf(*chargedCardInfo);
  btnLvUpMax->Object().SetActive(false);
  btnLvUp->Object().SetActive(false);
  imgLockButtonRootByShort->SetActive(false);
  // At the cap no experience is needed any more; the figures would otherwise be those of an
  // earlier display or of the start of a level-up to the maximum.
  for (UiText* needs : {txtExpForLvelUp.Get(), txtExpForLvelUp1.Get(), txtExpForLvelMax.Get(),
                        txtExpForLvelMax1.Get()}) {
    needs->SetText("0");
  }
  if (card.limitBreak < info.limitBreak) {
    btnLimitBreak->Object().SetActive(true);
  } else {
    imgLockButtonRootByLimit->SetActive(true);
  }
}

void CardInfoView::UpdateEnergyBar(const AcMasterDataCardExp::LevelData& info) {
  txtCardExpNumerator00->SetText(std::to_string(info.acquiredExp));
  txtCardExpDenominator00->SetText(std::to_string(info.requireExp));
  imgCardExpBar00->SetFillAmount(Fraction(info.acquiredExp, info.requireExp));
}

void CardInfoView::InitChargeExp(int used) {
  tmpExpForLvelMax = 0;
  tmpTotalBattleExp = BattleExp();
  tmpLimitBreakedExp = used;
  const auto now = CardLevelOf(*chargedCardInfo);
  structure::CardInfo poured = *chargedCardInfo;
  poured.exp += tmpTotalBattleExp - used;
  const auto reach = CardLevelOf(poured);
  std::vector<Common::EventHelperChargeButton::Level> levels;
  if (now.level == reach.level) {
    levels.push_back({now.acquiredExp, reach.acquiredExp, std::max(reach.requireExp, 1)});
  } else {
    for (int d = now.level; d <= reach.level; ++d) {
      if (d == now.level) {
        levels.push_back({now.acquiredExp, now.requireExp, now.requireExp});
        tmpExpForLvelMax += now.requireExp - now.acquiredExp;
      } else if (d < reach.level) {
        const int required =
            AcMasterDataCardExp::GetRequiredExpByLevel(chargedCardInfo->cardId, d + 1);
        levels.push_back({0, required, required});
        tmpExpForLvelMax += required;
      } else if (d != reach.limitLevel) {
        levels.push_back({0, reach.acquiredExp, reach.requireExp});
      }
    }
  }
  if (!levels.empty()) {
    const int next = levels.front().full - levels.front().start;
    txtExpForLvelUp->SetText(std::to_string(next));
    txtExpForLvelUp1->SetText(std::to_string(next));
    txtExpForLvelMax->SetText(std::to_string(tmpExpForLvelMax));
    txtExpForLvelMax1->SetText(std::to_string(tmpExpForLvelMax));
    imgLockButtonRootByShort->SetActive(BattleExp() < next + used);
  }
  if (chargeButton) chargeButton->SetDataList(std::move(levels));
}

void CardInfoView::SetZoomInteractable(bool interactable) {
  for (const Ref<UiButton>& zoom : {btnZoomCard, btnZoomCard2}) {
    if (zoom) zoom->SetInteractable(interactable);
  }
}

void CardInfoView::SetLevelButtonsInteractable(bool interactable) {
  btnLvUpMax->SetInteractable(interactable);
  btnLvUp->SetInteractable(interactable);
  if (chargeButton) chargeButton->SetEnabled(interactable);
}

void CardInfoView::RefreshPlayerInfo() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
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
  if (left < info.requireExp - info.acquiredExp) {
    txtExpForLvelMax1->SetText("0");
    imgLockButtonRootByShort->SetActive(true);
  }
}

void CardInfoView::OnFillCharge() {
  if (!onStopReinforceRequest.IsActive() && !isAutoCharging) {
    onStopReinforceRequest =
        Observe::FromEvent(chargeButton->onStopCharge).Take(1).Subscribe([this](Unit) {
          SendAfterHold();
        });
  }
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
  if (std::exchange(isAutoCharging, false)) Manager()->SetBlocking(false);
  HomeUtilBase::StopSeStatic(SE_UI_CARD_ENERGY_ADD00);
  chargeButton->StopImmediate();
}

void CardInfoView::SendAfterHold() {
  chargedCardInfo->exp = chargedExp;
  const Ref<CardInfoView> self(this);
  CreateReinforceCardRequest().CatchIgnore().Subscribe(
      this, [self](const Ptr<message::ResReinforceCard>& answer) {
        if (!self) return;
        self->baseCardInfo = answer->cardInfo;
        *self->chargedCardInfo = *answer->cardInfo;
        self->SetLevelButtonsInteractable(true);
        self->InitChargeExp(0);
      });
  SetLevelButtonsInteractable(false);
  onStopReinforceRequest = {};
}

void CardInfoView::LevelUpToMax() {
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      MainText(TEXT_ID_MAIN("TX_CARD_SPEC_MSG_01")),
      [self = Ref(this)] {
        if (!self || !self->baseCardInfo) return;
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
              Observe::FromEvent(self->chargeButton->onStopCharge)
                  .Take(1)
                  .Subscribe(self.Get(), [self, answer](Unit) {
                    if (self) self->baseCardInfo = answer->cardInfo;
                  });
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
  const message::ReqReinforceCard request{
      .from = MakePtr<structure::CardInfo>(baseCardInfo ? *baseCardInfo : *chargedCardInfo),
      .to = MakePtr<structure::CardInfo>(*chargedCardInfo)};
  const Ref<CardInfoView> self(this);
  const auto shared = ObservableSocket::Request(request).Share();
  shared.Subscribe(
      this,
      [self](const Ptr<message::ResReinforceCard>& answer) {
        ObservableUserData::User()->battleExp = answer->battleExp;
        ObservableUserData::Card().Put(answer->cardInfo);
        if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();
        if (self) self->RefreshPlayerInfo();
      },
      [self](const StreamError&) {
        if (self) self->RefreshPlayerInfo();
      });
  return shared;
}

void CardInfoView::LimitBreak() {
  Manager()->SetBlocking(true);
  ++chargedCardInfo->limitBreak;
  isLimitBreakAnim = false;
  const Ref<CardInfoView> self(this);
  CreateReinforceCardRequest().Subscribe(
      this,
      [self](const Ptr<message::ResReinforceCard>& answer) {
        if (!self) return;
        self->ShowLimitBreakPresentation();
        const auto master = AcMasterDataCard::GetRecordById(self->chargedCardInfo->cardId);
        if (master) {
          self->SetCardInfo(*self->chargedCardInfo, *master, CardLevelOf(*self->chargedCardInfo),
                            false);
        }
        self->btnLvUpMax->Object().SetActive(true);
        self->btnLvUp->Object().SetActive(true);
        self->btnLimitBreak->Object().SetActive(false);
        self->InitChargeExp(self->chargedCardInfo->exp - self->baseCardInfo->exp);
        self->baseCardInfo = answer->cardInfo;
        self->StartRoutine(self->MarkLimitBreakAnimAfterFrames());
        TutorialDirector()
            .Play(structure::TutorialId::TUTORIAL_ID_HOME_LIMIT_BREAK, true, true)
            .CatchIgnore()
            .Subscribe(self.Get());
      },
      [self](const StreamError&) {
        if (!self) return;
        // Undone, so that a retry asks for one break, not two.
        if (self->baseCardInfo) self->chargedCardInfo->limitBreak = self->baseCardInfo->limitBreak;
        self->Manager()->SetBlocking(false);
      });
}

Routine CardInfoView::MarkLimitBreakAnimAfterFrames() {
  co_await Frames(kLimitBreakAnimFrames);
  isLimitBreakAnim = true;
}

void CardInfoView::ShowLimitBreakPresentation() {
  if (imgLimitBreaking) {
    imgLimitBreaking->SetActive(false);
    imgLimitBreaking->SetActive(true);
    return;
  }
  const Ref<CardInfoView> self(this);
  ObservableResources::LoadAsset<Prefab>(kFlashTemplate)
      .CatchIgnore()
      .Subscribe(this, [self](const Ptr<Prefab>& prefab) {
        if (!self || !prefab || self->imgLimitBreaking) return;
        SceneObject& made = Instantiate(prefab->Root(), &self->Object());
        made.SetAsFirstSibling();
        made.SetActive(true);
        self->limitBreakAnim = Ref(made.GetComponent<ClipPlayer>());
        self->imgLimitBreaking = Ref(made);
      });
}

void CardInfoView::RecycleUR() {
  if (!baseCardInfo) return;
  const int cardId = baseCardInfo->cardId;
  const auto master = AcMasterDataCard::GetRecordById(cardId);
  const std::string cardName = master ? master->Name() : "";
  const auto settings = AcMasterDataAll::GetOrZeros("UR_RECYCLE_SETTINGS");
  const int exchangeCost = static_cast<int>(settings.param2);
  const auto reward = AcMasterDataReward::GetRecordById(static_cast<int>(settings.param1));
  const int urTicketsNum = reward ? reward->value : 0;
  const std::string title = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"));
  const std::string ok = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_EXCHANGE"));
  const std::string cancel = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_STOP"));
  const Ref<CardInfoView> self(this);
  const std::string second =
      Format(MainText(TEXT_ID_MAIN("TX_MAIN_HERO_CARD_UR_RECYCLE_CONFIRM_FA")), cardName,
             exchangeCost, urTicketsNum);
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      title,
      Format(MainText(TEXT_ID_MAIN("TX_MAIN_HERO_CARD_UR_RECYCLE_CONFIRM")), cardName, exchangeCost,
             urTicketsNum),
      [self, title, second, ok, cancel, cardId] {
        OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
            title, second,
            [self, cardId] {
              if (!self) return;
              self->ObservableRecycleCard(cardId).CatchIgnore().Subscribe(
                  self.Get(), [self](const Ptr<message::ResRecycleCard>& answer) {
                    if (!self) return;
                    self->recycleUIRoot->SetActive(IsTargetOfRecycleUR(*answer->forUpdate));
                    self->txtAquiredCount->SetText(std::to_string(answer->forUpdate->count));
                    Windows::WindowsManager::Instance()->Show<Windows::SimpleRewardGet>(
                        Windows::SimpleRewardGetItem::Create({answer->rewardId}, true));
                  });
            },
            ok, cancel);
      },
      ok, cancel);
}

Observable<Ptr<message::ResRecycleCard>> CardInfoView::ObservableRecycleCard(int cardId) {
  const Ref<CardInfoView> self(this);
  return ObservableSocket::Request(message::ReqRecycleCard{.cardId = cardId})
      .Select([self](const Ptr<message::ResRecycleCard>& answer) {
        ObservableUserData::Card().Put(answer->forUpdate);
        if (answer->ticketInfo) ObservableUserData::Ticket().Put(answer->ticketInfo);
        // Both copies take the record after recycling, so that the next level gained does not
        // draw the copies from before.
        if (self && answer->forUpdate) {
          self->baseCardInfo = answer->forUpdate;
          self->chargedCardInfo->count = answer->forUpdate->count;
        }
        return answer;
      });
}

Observable<bool> CardInfoView::OnBackButton(MainContentView* preview) {
  if (chargeButton && chargeButton->IsLongPointerDown()) return Observe::Return(false);
  const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  if ((!preview || args.HideCardImage) && cardImage) cardImage->Hide(1);
  imgEnergyBar->SetActive(false);
  SetZoomInteractable(true);
  RefreshPlayerInfo();
  return MainContentView::OnBackButton(preview);
}

void CardInfoView::Describe(Schema<CardInfoView>& schema) {
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(cardImage);
  schema.VARNEX_FIELD(btnMenuCardView).Required();
  schema.VARNEX_FIELD(limitInfoRoot).Required();
  schema.VARNEX_FIELD(txtAquiredCount).Required();
  schema.VARNEX_FIELD(txtRequireCount).Required();
  schema.VARNEX_FIELD(txtLimitBreakable).Required();
  schema.VARNEX_FIELD(txtPar).Required();
  schema.VARNEX_FIELD(imgLine).Required();
  schema.VARNEX_FIELD(imgLimitBreakable).Required();
  schema.VARNEX_FIELD(InfoPanel).Required();
  schema.VARNEX_FIELD(txtCardLevel00).Required();
  schema.VARNEX_FIELD(txtCardLevelMax00).Required();
  schema.VARNEX_FIELD(txtExpForLvelUp).Required();
  schema.VARNEX_FIELD(txtExpForLvelUp1).Required();
  schema.VARNEX_FIELD(txtExpForLvelMax).Required();
  schema.VARNEX_FIELD(txtExpForLvelMax1).Required();
  schema.VARNEX_FIELD(txtCardExpNumerator00).Required();
  schema.VARNEX_FIELD(txtCardExpDenominator00).Required();
  schema.VARNEX_FIELD(imgCardExpBar00).Required();
  schema.VARNEX_FIELD(chargeButton);
  schema.VARNEX_FIELD(imgEnergyBar).Required();
  schema.VARNEX_FIELD(twnCardParamUp).Required();
  schema.VARNEX_FIELD(txtCardUpAttack).Required();
  schema.VARNEX_FIELD(txtCardUpGuard).Required();
  schema.VARNEX_FIELD(txtCardUpLife).Required();
  schema.VARNEX_FIELD(imgLockButtonRootByNotOwn).Required();
  schema.VARNEX_FIELD(imgLockButtonRootByLimit).Required();
  schema.VARNEX_FIELD(imgLockButtonRootByShort).Required();
  schema.VARNEX_FIELD(imgAttack01).Required();
  schema.VARNEX_FIELD(imgAttack02).Required();
  schema.VARNEX_FIELD(txtAttack01).Required();
  schema.VARNEX_FIELD(txtAttack02).Required();
  schema.VARNEX_FIELD(imgGuard01).Required();
  schema.VARNEX_FIELD(imgGuard02).Required();
  schema.VARNEX_FIELD(txtGuard01).Required();
  schema.VARNEX_FIELD(txtGuard02).Required();
  schema.VARNEX_FIELD(imgLife01).Required();
  schema.VARNEX_FIELD(imgLife02).Required();
  schema.VARNEX_FIELD(txtLife01).Required();
  schema.VARNEX_FIELD(txtLife02).Required();
  schema.VARNEX_FIELD(btnLvUp).Required();
  schema.VARNEX_FIELD(btnLvUpMax).Required();
  schema.VARNEX_FIELD(btnLimitBreak).Required();
  schema.VARNEX_FIELD(recycleUIRoot).Required();
  schema.VARNEX_FIELD(btnRecycleUR).Required();
  schema.VARNEX_FIELD(cardPosFixerBack);
  schema.VARNEX_FIELD(cardPosFixerFront2Back);
  schema.VARNEX_FIELD(txtBattleExp).Required();
  schema.VARNEX_FIELD(onLevelUp);
  schema.VARNEX_FIELD(btnZoomCard);
  schema.VARNEX_FIELD(btnZoomCard2);
}
VARNEX_COMPONENT(CardInfoView);

}  // namespace varnex::Main::Vavuze::CardGacha
