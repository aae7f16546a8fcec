/*
 * Draws the page of one card and keeps it in step with level-ups, limit breaks and recycling.
 * BeforeDisplay loads the tables and the player's cards, then Redraw sets baseCardInfo to the
 * confirmed record and chargedCardInfo to a working copy that charging may change. SetCardInfo
 * draws the figures of the working copy, first as the opening state and later as growth against
 * it. OnUpdate waits for the limit break's flash to end and lifts the block set when the break was
 * asked. Redraw has to come before these steps, since they read both copies.
 */
#include "outgame/collection/deckedit/card_info_view.h"

#include "data/card_level.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/math.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/deck_figures.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/press_buttons.h"
#include "outgame/home/world/card_image.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

namespace {

// OnUpdate holds the page while the flash's player runs a clip of this name, so it has to match
// the clip in the flash's prefab.
constexpr const char* kFlashClip = "Rebirth_RewardRoot";

// A card's table has a row a level from row 1 on; a level past the last row reads the last.
std::array<float, 3> ParamsAt(int cardId, int level) {
  const auto params = AcMasterDataCard::GetParamById(cardId);
  const size_t at = static_cast<size_t>(std::clamp(level, 1, static_cast<int>(params.size()) - 1));
  if (params.size() <= 1) return {0, 0, 0};
  return {params[at].Attack, params[at].Defence, params[at].Life};
}

}  // namespace

void CardInfoView::OnStart() {
  MainContentView::OnStart();
  // The layout's card menu button does nothing on this page.
  btnMenuCardView->Clicked().Subscribe(this, [] {});
  btnLimitBreak->Clicked().Subscribe(this, [this] { LimitBreak(); });
  btnLvUpMax->Clicked().Subscribe(this, [this] { LevelUpToMax(); });
  btnRecycleUR->Clicked().Subscribe(this, [this] { RecycleUR(); });
  // The handlers of a hold are subscribed once here; OnFillCharge adds a one-time handler that
  // sends the request. The layout may lack the charge button, hence the test.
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

// The page stays blocked while the limit break's flash plays, and the card takes its new frame when
// the flash ends.
void CardInfoView::OnUpdate() {
  // Comes before the early return, because the panel's height can also change when no limit break
  // is running.
  PlaceLimitInfo();
  if (!isLimitBreakAnim) return;
  // A missing player does not hold the page: the frame is set and the block lifted at once.
  if (limitBreakAnim && limitBreakAnim->IsPlaying(kFlashClip)) return;
  if (cardImage) cardImage->SetLimitBreak(chargedCardInfo->limitBreak);
  isLimitBreakAnim = false;
  if (imgLimitBreaking) imgLimitBreaking->SetActive(false);
  Manager()->SetBlocking(false);
}

// The limit-break counters sit on top of the info panel, whose height follows its text.
void CardInfoView::PlaceLimitInfo() {
  // Called each frame, so the work below is done only when the height has changed. With counters
  // 80 high, a panel of 300 puts them at y 380; when its text makes it 340 high they move to 420.
  const float height = InfoPanel->Size().y;
  if (height == m_lastPanelHeight) return;
  m_lastPanelHeight = height;
  limitInfoRoot->SetAnchoredPosition(
      {limitInfoRoot->AnchoredPosition().x, limitInfoRoot->Size().y + height});
  if (!baseCardInfo) return;
  if (cardPosFixerBack) cardPosFixerBack->FixPosition(baseCardInfo->cardId);
  if (cardPosFixerFront2Back) cardPosFixerFront2Back->FixPosition(baseCardInfo->cardId);
}

// Gives true when the page is drawn and false when a load or the card image failed, so the caller
// gets an answer instead of an error.
Observable<bool> CardInfoView::BeforeDisplay(MainContentView*) {
  using enum TEXT_GROUP_INDEX;
  const Ref<CardInfoView> self(this);
  // Redraw reads the tables and the card cache directly, so the loads have to be finished before
  // it runs.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<
                 AcMasterDataAccount, AcMasterDataHero, AcMasterDataHeroLevel, AcMasterDataCard,
                 AcMasterDataCardSkill, AcMasterDataCardExp, AcMasterDataReward, AcMasterDataAll>(),
             ObservableMasterData::LoadText(MAIN), ObservableMasterData::LoadText(CARD),
             ObservableMasterData::LoadText(COMMON), ObservableUserData::GetCard(true))
      .SelectMany([self](Unit) -> Observable<> {
        self->Redraw();
        const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
        // Where the image is asked for, the page waits until it has shown the card. The working
        // copy is used because it has the id even of a card that the player does not own.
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
  // What an earlier card, hold or limit break left on screen is reset first; the code further down
  // switches on what applies to this card.
  for (SceneObject* hidden :
       {imgEnergyBar.Get(), imgLockButtonRootByNotOwn.Get(), imgLockButtonRootByLimit.Get(),
        imgLockButtonRootByShort.Get(), imgLimitBreakable.Get(), recycleUIRoot.Get()}) {
    hidden->SetActive(false);
  }
  if (imgLimitBreaking) imgLimitBreaking->SetActive(false);
  for (UiText* up : {txtCardUpAttack.Get(), txtCardUpGuard.Get(), txtCardUpLife.Get()}) {
    up->Object().SetActive(false);
  }
  for (UiButton* button : {btnLvUpMax.Get(), btnLvUp.Get()}) {
    button->Object().SetActive(true);
    button->SetInteractable(true);
  }
  btnLimitBreak->Object().SetActive(false);
  isAutoCharging = false;

  const int cardId = Common::MainViewArgs::Instance()->CardId;
  // No record means that the player does not own the card. It is then drawn from a blank working
  // copy with the id alone, while baseCardInfo stays null and keeps OnChargeValue and RecycleUR
  // from acting.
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
  // A negative figure tells SetCardInfo that nothing was drawn before, so opening a card does not
  // play the growth.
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

// init marks the opening draw, whose figures become the mark for later growth. OnFillCharge calls
// this for a filled level and LimitBreak after a break, both with init false, so the opening
// figures last until the next Redraw.
void CardInfoView::SetCardInfo(const structure::CardInfo& card,
                               const AcMasterDataCardRecord& master,
                               const AcMasterDataCardExp::LevelData& info, bool init) {
  const std::array<float, 3> values = ParamsAt(master.id, info.level == 0 ? 1 : info.level);
  imgLine->SetColor(Common::ShowLimitBreakCounters(
      {*imgLimitBreakable, *txtLimitBreakable, *txtAquiredCount, *txtPar, *txtRequireCount},
      card.limitBreak, info));

  const std::array<float, 3> full{TunableOf({"HOME_CARD_PARAM_MAX", 1}),
                                  TunableOf({"HOME_CARD_PARAM_MAX", 2}),
                                  TunableOf({"HOME_CARD_PARAM_MAX", 3})};
  const std::array<UiText*, 3> texts01{txtAttack01.Get(), txtGuard01.Get(), txtLife01.Get()};
  const std::array<UiText*, 3> texts02{txtAttack02.Get(), txtGuard02.Get(), txtLife02.Get()};
  const std::array<UiImage*, 3> bars01{imgAttack01.Get(), imgGuard01.Get(), imgLife01.Get()};
  const std::array<UiImage*, 3> bars02{imgAttack02.Get(), imgGuard02.Get(), imgLife02.Get()};
  // The 01 bars keep the figures as the page opened and the 02 bars follow the level that the
  // charge reaches; a figure that has grown as it is written, a whole number, takes the 02 style
  // instead, so that a growth below one never shows an unchanged figure as grown.
  for (size_t i = 0; i < 3; ++i) {
    texts01[i]->SetText(CardFigures::WholeText(values[i]));
    // A figure of 300 against a full value of 1200 fills a quarter; a full value of 0 leaves the
    // bar empty.
    bars02[i]->SetFillAmount(full[i] > 0 ? values[i] / full[i] : 0);
    if (init) {
      initCardParam[i] = values[i];
      texts02[i]->Object().SetActive(false);
      texts01[i]->Object().SetActive(true);
      bars01[i]->SetFillAmount(full[i] > 0 ? values[i] / full[i] : 0);
    } else if (CardFigures::Whole(values[i]) > CardFigures::Whole(initCardParam[i])) {
      // A card opened at 120 that reaches 126 hides the 01 text and shows 126 in the 02 text,
      // while its 01 bar stays at 120.
      texts01[i]->Object().SetActive(false);
      texts02[i]->Object().SetActive(true);
      texts02[i]->SetText(CardFigures::WholeText(values[i]));
    }
  }
  txtCardLevel00->SetText(std::to_string(info.level));
  txtCardLevelMax00->SetText(std::to_string(info.limitLevel));
  UpdateEnergyBar(info);

  // The levels of a hold or of a level-up to the highest are drawn one by one, and each that makes
  // a figure grow plays the growth again; what it says is the whole gain since the card as the
  // server last confirmed it, before the request that these levels make, so that the figure left
  // standing after a level-up to the highest is all that it brought, not its last level's step.
  if (tmpCardParam[0] >= 0) {
    const std::array<UiText*, 3> ups{txtCardUpAttack.Get(), txtCardUpGuard.Get(),
                                     txtCardUpLife.Get()};
    // Say the confirmed card has an attack of 120 and the filled levels give 126 and then 131: the
    // text says +6 and then +11, while grew compares with the figure last drawn, 126 at the second
    // level. Without a confirmed card the gain is 0 and the texts stay hidden.
    const std::array<float, 3> before =
        baseCardInfo ? ParamsAt(master.id, CardLevelOf(*baseCardInfo).level) : values;
    bool grew = false;
    for (size_t i = 0; i < 3; ++i) {
      const int gain = CardFigures::Whole(values[i]) - CardFigures::Whole(before[i]);
      ups[i]->Object().SetActive(gain > 0);
      if (gain > 0) ups[i]->SetText("+" + std::to_string(gain));
      grew = grew || CardFigures::Whole(values[i]) > tmpCardParam[i];
    }
    if (grew) {
      for (Tween* tween : twnCardParamUp->GetComponentsInChildren<Tween>()) tween->PlayForward();
    }
  }
  // Stored after the comparison above, which needs the figures of the draw before.
  for (size_t i = 0; i < 3; ++i) tmpCardParam[i] = CardFigures::Whole(values[i]);

  // At the cap the charging look ends here, without waiting for the gauge to stop, and the limit
  // break or its lock replaces the level-up buttons. After a hold SendAfterHold switches the
  // buttons off again until the answer comes.
  if (info.level == info.limitLevel) {
    imgEnergyBar->SetActive(false);
    if (cardImage) cardImage->EffectChargeEnergy(false);
    SetZoomInteractable(true);
    SetLevelButtonsInteractable(true);
    SetLimitBreakInfo(card);
  }
  recycleUIRoot->SetActive(IsTargetOfRecycleUR(card));
}

void CardInfoView::SetZoomInteractable(bool interactable) {
  for (const Ref<UiButton>& zoom : {btnZoomCard, btnZoomCard2}) {
    if (zoom) zoom->SetInteractable(interactable);
  }
}

// The charge button is switched together with the others, so that no new hold starts while a
// request is under way.
void CardInfoView::SetLevelButtonsInteractable(bool interactable) {
  btnLvUpMax->SetInteractable(interactable);
  btnLvUp->SetInteractable(interactable);
  // A hold that reached the cap shows the limit break at once; the break is asked from the card
  // that the hold's answer brings.
  btnLimitBreak->SetInteractable(interactable);
  if (chargeButton) chargeButton->SetEnabled(interactable);
}

// During a hold OnChargeValue writes the remaining experience straight into the player info. This
// has it redrawn once the request is answered or has failed, or the page is left.
void CardInfoView::RefreshPlayerInfo() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

Observable<bool> CardInfoView::OnBackButton(MainContentView* preview) {
  // The page refuses to close while the charge button is held, since a hold sends its request when
  // it stops.
  if (chargeButton && chargeButton->IsLongPointerDown()) return Observe::Return(false);
  const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  // The image is hidden when no preview is given or when the arguments ask for it; otherwise it is
  // left standing.
  if ((!preview || args.HideCardImage) && cardImage) cardImage->Hide(1);
  imgEnergyBar->SetActive(false);
  SetZoomInteractable(true);
  RefreshPlayerInfo();
  return MainContentView::OnBackButton(preview);
}

// The references without Required may be unset, which is why the code tests cardImage,
// chargeButton, the position fixers and the zoom buttons before use; the Required ones are used
// without a test. imgLimitBreaking and limitBreakAnim are not listed because
// ShowLimitBreakPresentation fills them at run time.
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
