/*
 * Reveals the cards of a draw or an exchange one by one, then sums them up on a page for one card
 * or a page of tiles for several. The views share their data through MainViewArgs, where
 * FromExchangeCard tells an exchange from a draw. GachaCardView leaves for a result view behind
 * the transition effect, and that view hides the effect when its BeforeDisplay ends, failed or
 * not. Tables and texts are loaded before the data is read, and a failed load makes BeforeDisplay
 * yield false.
 */
#include "outgame/draw/card_views.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/card_level.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "outgame/draw/under_flash.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/world/card_image.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/card.h"
#include "protocol/message/gacha.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/gacha.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;
using World::CardImageControl;
using namespace MASTER_GACHA_ID;

namespace {

// The rarity from which the reveal uses its second set of effects: tween group 2 and imgFE02.
constexpr int kRarityUr = 4;
constexpr int kHeroVoiceOnReveal = 83;
constexpr float kHideOnBack = 0.3f;

Common::MainViewArgs& Args() { return *Common::MainViewArgs::Instance(); }

void RefreshPlayerInfo() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

void SetHomeHeroVisible(bool visible) {
  if (!MainControl::IsValid() || !World::HeroManager::IsValid()) return;
  if (const auto& hero = World::HeroManager::Instance()->CurrentHomeHero()) {
    hero->ChangeHeroVisibility(visible);
  }
}

// The result views join three sources: the master record, the texts and the player's own card. All
// of them have to be in before the views fill their fields, hence the wait for the whole set.
Observable<> LoadResultTables() {
  using enum TEXT_GROUP_INDEX;
  return Observe::WhenAllDone(
      ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataHero, AcMasterDataHeroLevel,
                                 AcMasterDataCard, AcMasterDataCardSkill, AcMasterDataCardExp,
                                 AcMasterDataReward, AcMasterDataTicket>(),
      ObservableMasterData::LoadText(CARD), ObservableMasterData::LoadText(COMMON),
      ObservableMasterData::LoadText(MAIN), ObservableUserData::GetCard(true));
}

// A card missing from the player's data is shown with limit break 0. Without an image control the
// stream completes at once, so that the caller's chain still goes on.
Observable<> ShowCardBack(int cardId) {
  const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(cardId);
  if (!CardImageControl::IsValid()) return Observe::Return(kUnit);
  return CardImageControl::Instance()->ShowCardBackAsObservable(owned ? owned->cardId : cardId,
                                                                owned ? owned->limitBreak : 0);
}

void HideTransition() {
  if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect(-1);
}

// Sets the range before starting, so the number counts up from 0 each time. The tween may be null,
// since the views do not mark that field as required.
void PlayTween(CountTween* tween, double to) {
  if (!tween) return;
  tween->from = 0;
  tween->to = to;
  tween->PlayForward();
}

// Drops the fraction instead of rounding: 12.9 becomes 12.
int Truncated(float value) { return static_cast<int>(value); }

}  // namespace

// ---- the reveal

void GachaCardView::OnStart() {
  MainContentView::OnStart();
  if (SceneObject* caption = imgGainRarity0->Object().Parent()) {
    canvasGroup = Ref(caption->GetOrAddComponent<UiGroup>());
    // Inactive objects are included because parts of the reveal, such as the rarity caption, are
    // hidden at the end of this method and whenever Reset runs. RevealNext and OnRevealed later
    // work from this one list.
    for (Tween* tween : caption->GetComponentsInChildren<Tween>(Inactive::Include)) {
      twnResultRoot.emplace_back(*tween);
    }
  }
  if (SceneObject* light = imgLight->Parent()) {
    for (Tween* tween : light->GetComponentsInChildren<Tween>(Inactive::Include)) {
      twnResultRoot.emplace_back(*tween);
    }
  }
  // The count of copies counts up with the rest.
  if (auto* count = txtGetCount->Object().GetComponent<CountTween>())
    twnResultRoot.emplace_back(*count);
  Own(ButtonExtensions::OnClickUnique(*btnNext, [this] { return Next(); }));
  Own(ButtonExtensions::OnClickUnique(*btnSkip, [this] { return Skip(); }));
  // The first reveal waits until the view is fully shown. BeforeDisplay has filled the card list
  // by then.
  OnViewComplate.Subscribe(this, [this] { RevealNext(); });
  for (SceneObject* hidden :
       {&imgGainRarity0->Object(), imgNew.Get(), imgFE01.Get(), imgFE02.Get()}) {
    hidden->SetActive(false);
  }
}

void GachaCardView::ShowNoStackUnderFlash() {
  ChangeAtOnceUnderFlash(*this);
  ShowNoStack();
}

// Clears what the previous card left behind. It runs before the view is shown and again at the
// start of each reveal, so OnRevealed can switch things on without caring about the card before.
void GachaCardView::Reset() {
  if (canvasGroup) canvasGroup->SetAlpha(0);
  for (SceneObject* hidden :
       {imgFE01.Get(), imgFE02.Get(), &imgGainRarity0->Object(), imgNew.Get()}) {
    hidden->SetActive(false);
  }
  txtGetCount->SetText("");
}

Observable<bool> GachaCardView::BeforeDisplay(MainContentView*) {
  const Ref<GachaCardView> self(this);
  using enum TEXT_GROUP_INDEX;
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataCard, AcMasterDataCardSkill,
                                                         AcMasterDataCardExp, AcMasterDataTicket>(),
                              ObservableMasterData::LoadText(CARD),
                              ObservableMasterData::LoadText(MAIN),
                              ObservableUserData::GetCard(true))
      .Select([self](Unit) {
        self->Reset();
        self->cards.clear();
        self->totalCardCount = 0;
        Common::MainViewArgs& args = Args();
        // The exchange is tested first, because the answer of an earlier draw may still be in
        // MainViewArgs beside it. The flag decides which of the two is meant.
        if (args.FromExchangeCard && args.ResExchangeCard && args.ResExchangeCard->forUpdate) {
          self->cards.push_back(args.ResExchangeCard->forUpdate);
          self->totalCardCount = args.ResExchangeCard->forUpdate->count;
          self->isSingle = true;
        } else if (args.ResPlayCardGacha) {
          const auto& drawn = args.ResPlayCardGacha->forEffect;
          // Single means one entry with one copy. One card drawn three times is a single entry
          // with a count of 3, and two different cards are two entries; both go the way of several
          // cards.
          self->isSingle = drawn.size() == 1 && drawn.front()->count == 1;
          for (const Ptr<structure::CardInfo>& card : drawn) {
            self->cards.push_back(card);
            self->totalCardCount += card->count;
          }
        }
        // With one card there is nothing to page through, count or skip. For the two texts the
        // parent is switched, so that whatever surrounds the number goes with it.
        for (SceneObject* multiple :
             {self->txtCardPage->Object().Parent(), self->txtGetCount->Object().Parent(),
              &self->btnSkip->Object()}) {
          multiple->SetActive(!self->isSingle);
        }
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Takes the front card off the list and shows it. totalCardCount then tells how many copies are
// still to come: with 3 copies of one card and 2 of another it starts at 5, shows 2 beside the
// first and 0 beside the second. An empty list just leaves the view cleared.
void GachaCardView::RevealNext() {
  Reset();
  if (cards.empty()) return;
  const Ptr<structure::CardInfo> drawn = cards.front();
  cards.erase(cards.begin());
  totalCardCount -= drawn->count;
  cardId = drawn->cardId;
  const auto master = AcMasterDataCard::GetRecordById(cardId);
  // A card that the tables do not know is treated as rarity 1, so it still gets a caption.
  const int rarity = master ? master->star_max : 1;
  // WaitForReveal unlocks it again. Left open, a second tap would take the next card off the list
  // while this one is still loading.
  btnNext->SetInteractable(false);
  const Ref<GachaCardView> self(this);
  // The rarity is padded to two digits, so rarity 4 gives a path that ends in RarityText04.
  const std::string caption =
      fmt::format("Main/MenuVavuzeRoot/ui_Main_MenuVavuzeRoot_RarityText{:02}", rarity);
  // Kept in a member so that Skip can drop a reveal that is still loading. The caption's sprite is
  // set before the card's front is asked for, so it is ready when OnRevealed makes it visible.
  tmpDisposable = LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(caption)
                      .Select([self](const Ptr<Texture>& sprite) {
                        if (self) self->imgGainRarity0->SetSprite(sprite);
                        return kUnit;
                      })
                      .SelectMany([drawn](Unit) {
                        return CardImageControl::IsValid()
                                   ? CardImageControl::Instance()->ShowCardFrontAsObservable(
                                         drawn->cardId, drawn->limitBreak, true)
                                   : Observe::Return(kUnit);
                      })
                      .Take(1)
                      // Next is locked until the card shows: a picture that fails must not
                      // keep it so.
                      .Catch([](const StreamError&) { return Observe::Return(kUnit); })
                      .Subscribe([self, drawn, rarity](Unit) {
                        if (self) self->OnRevealed(*drawn, rarity);
                      });
}

void GachaCardView::OnRevealed(const structure::CardInfo& drawn, int rarity) {
  imgGainRarity0->Object().SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(1);
  if (!isSingle) txtCardPage->SetText(std::to_string(totalCardCount));
  const Common::MainViewArgs& args = Args();
  const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(drawn.cardId);
  // In a draw, a card is new when the player's total equals what was just drawn. Owning 2 after
  // drawing 2 means there were none before, while owning 5 after drawing 2 means there were 3.
  // This relies on the player's cards having been fetched after the draw, which BeforeDisplay
  // does. An exchange goes by BeforeExchange instead.
  const bool isNewCard =
      args.FromExchangeCard ? args.BeforeExchange == nullptr : owned && owned->count == drawn.count;
  imgNew->SetActive(isNewCard);
  for (const Ref<Tween>& tween : twnResultRoot) {
    if (!tween) continue;
    // Group 0 plays for each card, group 1 below kRarityUr and group 2 from it upwards. Rarity 3
    // therefore plays groups 0 and 1, and rarity 4 plays groups 0 and 2. Tweens of other groups
    // are left alone.
    const bool plays = tween->group == 0 || (tween->group == 1 && rarity < kRarityUr) ||
                       (tween->group == 2 && rarity >= kRarityUr);
    if (!plays) continue;
    // The number of copies differs from card to card, so the range is set right before the tween
    // starts. For a single card the text's parent is hidden and the range stays as it was.
    if (auto* count = dynamic_cast<CountTween*>(tween.Get()); count && !isSingle) {
      count->from = 0;
      count->to = drawn.count;
    }
    tween->PlayForward();
  }
  imgFE01->SetActive(rarity < kRarityUr);
  imgFE02->SetActive(rarity >= kRarityUr);
  if (World::HeroManager::IsValid()) {
    if (const auto& hero = World::HeroManager::Instance()->CurrentHomeHero()) {
      hero->PlayVoice(kHeroVoiceOnReveal);
    }
  }
  using enum Util::SoundSeMain;
  const Util::SoundSeMain sounds[] = {SE_UI_CARDGACHA_RESULT00, SE_UI_CARDGACHA_RESULT01,
                                      SE_UI_CARDGACHA_RESULT02, SE_UI_CARDGACHA_RESULT03};
  // Rarities 2 to 4 pick the entry one below their number, so rarity 3 plays sounds[2]. Rarity 1
  // and values outside the range fall back to the first sound, which also keeps the index inside
  // the array.
  Util::HomeUtilBase::PlaySeStatic(rarity >= 2 && rarity <= 4 ? sounds[rarity - 1] : sounds[0]);
  StartRoutine(WaitForReveal());
}

// Waits for the tweens one after another; as they run at the same time, the wait is about as long
// as the longest of them. Looping tweens are passed over because they would never end, and so are
// those on inactive objects, such as the light of the other rarity. Next is unlocked only after
// that.
Routine GachaCardView::WaitForReveal() {
  for (const Ref<Tween>& tween : twnResultRoot) {
    while (tween && tween->Object().IsActive() && tween->style == TweenStyle::Once &&
           tween->IsEnabled()) {
      co_await NextFrame();
    }
  }
  btnNext->SetInteractable(true);
}

// Steps through the remaining cards, then leaves for the result page. A single card gets the
// one-card page and anything else the tiles.
Observable<> GachaCardView::Next() {
  if (!cards.empty()) {
    RevealNext();
    return Observe::Return(kUnit);
  }
  return LeaveFor(isSingle);
}

Observable<> GachaCardView::Skip() {
  // Drops a reveal that is still loading, so that OnRevealed does not run on a view being left.
  // The tiles are the right target without a test, since the skip button is hidden for a single
  // card.
  tmpDisposable = {};
  return LeaveFor(false);
}

// The views change hands only after the transition effect has reported back, so the swap happens
// behind it. The home hero is hidden in the same step.
Observable<> GachaCardView::LeaveFor(bool single) {
  if (!HomeTransitionEffect::IsValid()) return Observe::Return(kUnit);
  const Ref<GachaCardView> self(this);
  return HomeTransitionEffect::Instance()
      ->ShowAndWaitEffect(transitionDuration, std::nullopt, true)
      .Take(1)
      .Select([self, single](Unit) {
        if (!self) return kUnit;
        SetHomeHeroVisible(false);
        if (single) {
          // The single card stays on screen and is turned over for the result page, whose
          // BeforeDisplay counts on that and does not load the picture again. For several cards
          // the picture is taken away, as the tiles bring their own.
          if (CardImageControl::IsValid()) CardImageControl::Instance()->FrontToBack();
          self->cardGachaResultView->ShowNoStack();
        } else {
          if (CardImageControl::IsValid()) CardImageControl::Instance()->Hide(1);
          self->multipleGachaResultView->ShowNoStack();
        }
        return kUnit;
      });
}

void GachaCardView::Describe(Schema<GachaCardView>& schema) {
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(imgNew).Required();
  schema.VARNEX_FIELD(imgGainRarity0).Required();
  schema.VARNEX_FIELD(imgLight).Required();
  schema.VARNEX_FIELD(txtCardPage).Required();
  schema.VARNEX_FIELD(txtGetCount).Required();
  schema.VARNEX_FIELD(btnNext).Required();
  schema.VARNEX_FIELD(btnSkip).Required();
  schema.VARNEX_FIELD(imgFE01).Required();
  schema.VARNEX_FIELD(imgFE02).Required();
  schema.VARNEX_FIELD(cardGachaResultView).Required();
  schema.VARNEX_FIELD(multipleGachaResultView).Required();
  schema.VARNEX_FIELD(transitionDuration);
  schema.VARNEX_OPERATION(ShowNoStackUnderFlash);
}
VARNEX_COMPONENT(GachaCardView);

// ---- one card's result

void CardGachaResultView::OnStart() {
  // Set before the base's OnStart, so that it already holds when that runs.
  BtnBack2BtnOther = true;
  MainContentView::OnStart();
}

// Leaves the answer in MainViewArgs for BeforeDisplay, which takes it out again as it reads it. A
// later showing of the page then falls through to the exchange or the draw.
void CardGachaResultView::OpenBy(const Common::CardGachaResult& request) {
  Args().ResOpenTimeReward = request.timeReward;
  Show();
}

// Shows the two parts as they are and counts up to their sum: 120 and 30 give a total that runs
// from 0 to 150.
void CardGachaResultView::SetExperience(int added, int bonus) {
  txtAddBattleExp->SetText(std::to_string(added));
  txtAddBonusBattleExp->SetText(std::to_string(bonus));
  PlayTween(twnAddTotalBattleExp.Get(), added + bonus);
}

// One page serves three sources, tried in this order: a time reward, an exchange, a drawn card.
// Each sets tmpCardId before SetData, which looks up both the master record and the player's card
// by it.
Observable<bool> CardGachaResultView::BeforeDisplay(MainContentView*) {
  RefreshPlayerInfo();
  const Ref<CardGachaResultView> self(this);
  return LoadResultTables()
      .SelectMany([self](Unit) -> Observable<> {
        Common::MainViewArgs& args = Args();
        args.ShowCardImage = false;
        args.HideCardImage = false;
        // Reading and clearing in one step keeps the reward from being shown again the next time
        // the page opens.
        if (const Ptr<message::ResOpenTimeReward> chip =
                std::exchange(args.ResOpenTimeReward, {})) {
          self->txtTitle->SetText(
              AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_MENU_DATA_CHIP_RESULT")));
          self->tmpCardId = chip->cardInfo->cardId;
          self->SetExperience(chip->addBattleExp, chip->addBattleExpPrime);
          self->SetData();
          // Uses the limit break that came with the reward, not the one in the player's data. No
          // reveal comes before this page here, so the picture has to be brought up now.
          return CardImageControl::IsValid()
                     ? CardImageControl::Instance()->ShowCardBackAsObservable(
                           self->tmpCardId, chip->cardInfo->limitBreak)
                     : Observe::Return(kUnit);
        }
        self->txtTitle->SetText(
            AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_MENU_VAVUZE_ROOT_CARD_GACHA_RESULT")));
        if (args.FromExchangeCard && args.ResExchangeCard) {
          if (const auto& card = args.ResExchangeCard->forUpdate) self->tmpCardId = card->cardId;
          self->SetExperience(args.ResExchangeCard->addBattleExp,
                              args.ResExchangeCard->addBattleExpPrime);
          // Lowered once the page has used it. GachaCardView still needs it during the reveal, to
          // choose the card and to decide whether it is new, so it must not be cleared sooner.
          args.FromExchangeCard = false;
          self->SetData();
        } else if (const Ptr<message::ResPlayCardGacha>& drawn = args.ResPlayCardGacha) {
          // The index was set by the tile that was tapped. Tiles are built from forEffect while
          // the card is read from forUpdate, so the two lists must be in the same order. at()
          // throws std::out_of_range for an index beyond the list, including a negative one, which
          // becomes a huge size_t.
          const auto i = static_cast<size_t>(static_cast<int>(args.GachaCardIndex));
          self->tmpCardId = drawn->forUpdate.at(i)->cardId;
          // The list of bonuses may be shorter than the draw; a card without an entry gets 0.
          const int bonus = i < drawn->addBattleExpPrime.size() ? drawn->addBattleExpPrime[i] : 0;
          self->SetExperience(drawn->addBbattleExp.at(i), bonus);
          self->SetData();
          // The same test as in GachaCardView. A single card is already on screen, turned over by
          // LeaveFor, while a card opened from a tile has no picture yet and needs ShowCardBack.
          // CardId was set by the tile in that case, so returning early loses nothing.
          const bool isSingle =
              drawn->forEffect.size() == 1 && drawn->forEffect.front()->count == 1;
          if (!isSingle) return ShowCardBack(self->tmpCardId);
        }
        args.CardId = self->tmpCardId;
        return Observe::Return(kUnit);
      })
      .Take(1)
      .Select([](Unit) { return true; })
      .Catch([](const StreamError&) { return Observe::Return(false); })
      .Finally(HideTransition);
}

// A card without a master record gets dashes and cannot be reinforced. One that is known but not
// in the player's data leaves the texts as they are. Otherwise the page is filled from both
// records.
void CardGachaResultView::SetData() {
  const auto master = AcMasterDataCard::GetRecordById(tmpCardId);
  const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(tmpCardId);
  btnToReinforce->SetInteractable(master != nullptr);
  if (!master) return ShowUnknown();
  if (!owned) return;
  const auto skill = AcMasterDataCardSkill::GetRecordById(master->skill_id);
  // The level is not read from the card but worked out from its copies, experience and limit
  // break. The same result feeds the counters below, so level and counters agree.
  const auto info = AcMasterDataCardExp::GetLevelInfoByExp(tmpCardId, owned->count, owned->exp,
                                                           owned->limitBreak);
  Common::ShowLimitBreakCounters(
      {*imgLimitBreakable, *txtLimitBreakable, *txtAquiredCount, *txtPar, *txtRequireCount},
      owned->limitBreak, info);
  txtCardLevel->SetText(std::to_string(info.level));
  txtSkillInfo->SetText(skill ? skill->Info() : "");
  txtSkillCoolDown->SetText(std::to_string(Truncated(master->timer_skill_max)));
  txtSkillCast->SetText(skill ? skill->CastTime() : "");
  const bool isRecycleTarget = IsTargetOfRecycleUR(*owned);
  // Counted from the fixed default position and not from the current one, so repeated calls do not
  // push the text further each time.
  limitLevelTextRoot->SetAnchoredPosition(defaultLimitLevelText +
                                          (isRecycleTarget ? offsetLimitLevelText : Vec2(0)));
}

// A card of a newer server than these tables: nothing to tell of it but that it came.
void CardGachaResultView::ShowUnknown() {
  constexpr const char* kNone = "-";
  imgLimitBreakable->SetActive(false);
  for (UiText* text : {txtAquiredCount.Get(), txtRequireCount.Get(), txtCardLevel.Get(),
                       txtSkillCoolDown.Get(), txtSkillCast.Get()}) {
    text->SetText(kNone);
  }
  txtLimitBreakable->SetText("");
  txtSkillInfo->SetText("");
}

// The card may have been changed on a card page, so its figures are read again on the way back
// from there. Returning from another view keeps them.
void CardGachaResultView::BeforeDisplayOnBack(MainContentView* preview) {
  if (Common::CollectionTab().IsCardPage(preview)) SetData();
}

Observable<bool> CardGachaResultView::OnBackButton(MainContentView*) {
  if (CardImageControl::IsValid()) CardImageControl::Instance()->Hide(kHideOnBack);
  return Observe::Return(true);
}

void CardGachaResultView::Describe(Schema<CardGachaResultView>& schema) {
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(txtTitle).Required();
  schema.VARNEX_FIELD(txtCardLevel).Required();
  schema.VARNEX_FIELD(txtAquiredCount).Required();
  schema.VARNEX_FIELD(txtRequireCount).Required();
  schema.VARNEX_FIELD(txtLimitBreakable).Required();
  schema.VARNEX_FIELD(txtPar).Required();
  schema.VARNEX_FIELD(imgLimitBreakable).Required();
  schema.VARNEX_FIELD(txtSkillInfo).Required();
  schema.VARNEX_FIELD(txtSkillCoolDown).Required();
  schema.VARNEX_FIELD(txtSkillCast).Required();
  schema.VARNEX_FIELD(txtAddBattleExp).Required();
  schema.VARNEX_FIELD(txtAddBonusBattleExp).Required();
  schema.VARNEX_FIELD(twnAddTotalBattleExp);
  schema.VARNEX_FIELD(btnToReinforce).Required();
  schema.VARNEX_FIELD(limitLevelTextRoot).Required();
  schema.VARNEX_FIELD(defaultLimitLevelText);
  schema.VARNEX_FIELD(offsetLimitLevelText);
}
VARNEX_COMPONENT(CardGachaResultView);

// ---- the tiles of a multiple draw

void MultipleGachaCardComponent::OnStart() {
  UiListRow::OnStart();
  btnCardInfo->Clicked().Subscribe(this, [this] {
    Common::MainViewArgs& args = Args();
    // Both values are stored before Show, because the page's BeforeDisplay uses the index to find
    // the card in the draw.
    args.CardId = Item.cardInfo.cardId;
    args.GachaCardIndex = Index();
    if (cardGachaResultView) cardGachaResultView->Show();
  });
}

// Sets each part for both outcomes, on and off, so that nothing of an earlier item remains when
// the tile is given another one. A card unknown to the tables gets the placeholder picture and no
// rarity mark.
void MultipleGachaCardComponent::SetData(const MultipleGachaCardItem& item) {
  Windows::LoadedImage::Load(
      *imgCard, item.cardMaster ? item.cardMaster->DeckImage() : AcMasterDataCard::DummyFilePath);
  imgRarity->Object().SetActive(item.cardMaster != nullptr);
  if (item.cardMaster) Windows::LoadedImage::Load(*imgRarity, item.cardMaster->ImageRarity());
  // The same rule as in the reveal: the card is new if the copies owned are exactly the copies
  // drawn.
  isNew->SetActive(item.ownCardInfo.count == item.cardInfo.count);
  if (isNew->IsActiveSelf()) {
    for (Tween* tween : isNew->GetComponentsInChildren<Tween>()) tween->PlayForward();
  }
  txtLimitBreak->SetText(std::to_string(item.ownCardInfo.limitBreak));
  txtLimitBreak->Object().Parent()->SetActive(item.ownCardInfo.limitBreak > 0);
  txtCardLevel->SetText(std::to_string(item.after.level));
  txtAquiredCount->SetText(std::to_string(item.after.acquiredCount));
  // Once the highest limit break is reached no further copies are needed, so a dash takes the
  // place of the number.
  txtRequireCount->SetText(item.ownCardInfo.limitBreak < item.after.maxLimitBreak
                               ? std::to_string(item.after.requireCount)
                               : "-");
  txtGetCount->SetText(std::to_string(item.cardInfo.count));
  // The level info holds the limit break that the owned copies allow. A card at 1 whose info says
  // 2 can be raised and gets the highlighted text, colours and shine; at 2 and 2 it cannot.
  const bool breakable = item.ownCardInfo.limitBreak < item.after.limitBreak;
  txtTextWindow01->SetText(breakable ? AcMasterDataUtility::LIMIT_BREAK_TEXT02()
                                     : AcMasterDataUtility::LIMIT_BREAK_TEXT01());
  using namespace AcMasterDataUtility;
  for (UiText* text :
       {txtAquiredCount.Get(), txtPar.Get(), txtRequireCount.Get(), txtTextWindow01.Get()}) {
    text->SetColor(breakable ? LIMIT_BREAK_COLOR02 : LIMIT_BREAK_COLOR00);
  }
  colTextWindow01->SetColor(breakable ? LIMIT_BREAK_BG1_COLOR02 : LIMIT_BREAK_BG1_COLOR01);
  colTextWindow00->SetColor(breakable ? LIMIT_BREAK_BG2_COLOR02 : LIMIT_BREAK_BG2_COLOR01);
  imgShining->SetActive(breakable);
}

void MultipleGachaCardComponent::Describe(Schema<MultipleGachaCardComponent>& schema) {
  schema.Extends<UiListRow>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
  schema.VARNEX_FIELD(txtCardLevel).Required();
  schema.VARNEX_FIELD(isNew).Required();
  schema.VARNEX_FIELD(imgShining).Required();
  schema.VARNEX_FIELD(txtAquiredCount).Required();
  schema.VARNEX_FIELD(txtRequireCount).Required();
  schema.VARNEX_FIELD(txtPar).Required();
  schema.VARNEX_FIELD(txtGetCount).Required();
  schema.VARNEX_FIELD(txtTextWindow01).Required();
  schema.VARNEX_FIELD(colTextWindow00).Required();
  schema.VARNEX_FIELD(colTextWindow01).Required();
  schema.VARNEX_FIELD(btnCardInfo).Required();
  schema.VARNEX_FIELD(cardGachaResultView).Required();
}
VARNEX_COMPONENT(MultipleGachaCardComponent);

namespace {

// Joins a drawn card with its master record and the player's own copy. The level info is worked
// out from the owned figures, not the drawn ones, so it describes the card after the draw. The
// drawn card is kept in the item, which lets Refresh build it anew. If the player's data lacks the
// card, ownCardInfo keeps its defaults.
MultipleGachaCardItem ItemFor(const structure::CardInfo& drawn) {
  MultipleGachaCardItem item{.cardInfo = drawn,
                             .cardMaster = AcMasterDataCard::GetRecordById(drawn.cardId)};
  if (const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(drawn.cardId)) {
    item.ownCardInfo = *owned;
  }
  item.after = AcMasterDataCardExp::GetLevelInfoByExp(
      drawn.cardId, item.ownCardInfo.count, item.ownCardInfo.exp, item.ownCardInfo.limitBreak);
  return item;
}

}  // namespace

void MultipleGachaCardPanel::SetData(const message::ResPlayCardGacha& answer) {
  std::vector<MultipleGachaCardItem> items;
  // One tile per entry of forEffect, in its order. A tile's index is later used to look up the
  // same draw, so nothing may be sorted or left out here.
  for (const Ptr<structure::CardInfo>& drawn : answer.forEffect) items.push_back(ItemFor(*drawn));
  SetNewItems(std::move(items));
  // A new draw starts at the beginning of the list. Refresh does not do this.
  SetScrollValueAnim(0, true, false);
}

// Builds the items again from the same drawn cards, so that levels and limit breaks follow the
// player's present data. No answer from the server is needed for it.
void MultipleGachaCardPanel::Refresh() {
  std::vector<MultipleGachaCardItem> items = DataSource().Items();
  for (MultipleGachaCardItem& item : items) item = ItemFor(item.cardInfo);
  SetNewItems(std::move(items));
}

void MultipleGachaCardPanel::Describe(Schema<MultipleGachaCardPanel>& schema) {
  schema.Extends<UiListViewBase>();
}
VARNEX_COMPONENT(MultipleGachaCardPanel);

// ---- the result of a multiple draw

void MultipleGachaResultView::OnStart() {
  BasePlayGachaView::OnStart();
  btnAgain->Clicked().Subscribe(this, [this] {
    if (const Ptr<message::ReqPlayCardGacha>& kept = Args().ReqPlayCardGacha) {
      // Works on a copy, so the stored request is not altered when userPrint is cleared for the
      // new one.
      message::ReqPlayCardGacha again = *kept;
      again.userPrint.reset();
      PlayCardGacha(std::move(again));
    }
  });
}

// Without the gacha's info or its record there is nothing to judge by, and the button stays.
// Otherwise the last play date and the total come from the answer, so the draw just made is
// already counted against the rules.
bool MultipleGachaResultView::MayDrawAgain(const message::ResPlayCardGacha& answer) const {
  if (!answer.gachaInfo) return true;
  const auto gacha = AcMasterDataCardGacha::GetRecordById(answer.gachaInfo->gachaId);
  if (!gacha) return true;
  return GachaRules::IsPlayable(gacha->type, gacha->type_param1,
                                ServerDateTime::FromUnixTime(answer.gachaInfo->last_play_date),
                                answer.gachaInfo->total_count, ServerDateTime::Now());
}

Observable<bool> MultipleGachaResultView::BeforeDisplay(MainContentView*) {
  RefreshPlayerInfo();
  const Ref<MultipleGachaResultView> self(this);
  return LoadResultTables()
      .SelectMany([self](Unit) { return self->LoadTilePictures(); })
      .Select([self](Unit) {
        Common::MainViewArgs& args = Args();
        // The one-card page lowers both flags again when it opens.
        args.ShowCardImage = true;
        args.HideCardImage = true;
        const Ptr<message::ResPlayCardGacha>& drawn = args.ResPlayCardGacha;
        if (!drawn) return false;
        int added = 0;
        int bonus = 0;
        for (const int exp : drawn->addBbattleExp) added += exp;
        // Stops at the end of the shorter list. With 10 cards and 3 bonus entries, the 3 are added
        // and the other cards count as 0.
        for (size_t i = 0; i < drawn->forEffect.size() && i < drawn->addBattleExpPrime.size();
             ++i) {
          bonus += drawn->addBattleExpPrime[i];
        }
        self->txtAddBattleExp->SetText(std::to_string(added));
        self->txtAddBonusBattleExp->SetText(std::to_string(bonus));
        PlayTween(self->twnAddTotalBattleExp.Get(), added + bonus);
        self->panel->SetData(*drawn);
        self->btnAgain->Object().SetActive(self->MayDrawAgain(*drawn));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); })
      .Finally(HideTransition);
}

// The tiles' pictures are loaded before the view shows, and kept meanwhile, so that each tile has
// its own as it is made: none is an empty outline under the falling flash.
Observable<> MultipleGachaResultView::LoadTilePictures() {
  std::vector<Observable<Ptr<Texture>>> loads;
  if (const Ptr<message::ResPlayCardGacha>& drawn = Args().ResPlayCardGacha) {
    for (const Ptr<structure::CardInfo>& card : drawn->forEffect) {
      const auto record = AcMasterDataCard::GetRecordById(card->cardId);
      // Such a card's tile shows the placeholder instead, so there is nothing to load. Each known
      // card adds two pictures, its face and its rarity mark: 10 known cards make 20 loads.
      if (!record) continue;
      for (const std::string& path : {record->DeckImage(), record->ImageRarity()}) {
        loads.push_back(LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path));
      }
    }
  }
  const Ref<MultipleGachaResultView> self(this);
  return Observe::WhenAll(loads).Select([self](const std::vector<Ptr<Texture>>& pictures) {
    // Replaces the pictures of the previous draw, which are held until then.
    if (self) self->m_tilePictures = pictures;
    return kUnit;
  });
}

// A card may have been changed on the page opened from its tile, so the tiles are rebuilt from the
// player's data on the way back.
void MultipleGachaResultView::BeforeDisplayOnBack(MainContentView*) { UpdateData(); }

void MultipleGachaResultView::UpdateData() { panel->Refresh(); }

void MultipleGachaResultView::Describe(Schema<MultipleGachaResultView>& schema) {
  schema.Extends<BasePlayGachaView>();
  schema.VARNEX_FIELD(panel).Required();
  schema.VARNEX_FIELD(txtAddBattleExp).Required();
  schema.VARNEX_FIELD(txtAddBonusBattleExp).Required();
  schema.VARNEX_FIELD(twnAddTotalBattleExp);
  schema.VARNEX_FIELD(btnAgain).Required();
}
VARNEX_COMPONENT(MultipleGachaResultView);

}  // namespace varnex::Main::Vavuze::CardGacha
