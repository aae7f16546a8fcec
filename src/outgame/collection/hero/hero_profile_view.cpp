/*
 * Runs the screen where a hero changes costume and has its medals redrawn, one at a time or in an
 * automatic series. BeforeDisplay loads the data, then SetUpDisplay takes the hero from
 * ConfirmHeroId and swaps the home's hero behind a transition. A medal goes from dialog to
 * confirmation, request, slot animation and Reveal, which sends the next request or ends the run.
 * Each medal is sent as it is drawn, but a costume changes only the cached record until
 * OnBackButton sends it. m_isLoadingHero, m_isRunning and m_isClosing hold back leaving while such
 * work is under way.
 */
#include "outgame/collection/hero/hero_profile_view.h"

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/tutorial_director.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/hero/medal_change_dialog.h"
#include "outgame/collection/hero/medal_roll.h"
#include "outgame/home/block_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/hero.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Windows::LoadedImage;

constexpr float kScrollStep = 175;
constexpr float kScrollLead = 100;
constexpr int kCostumesWithoutScroll = 6;
// Slack at both ends of the row, so that an offset of a few units does not bring up an arrow.
constexpr float kArrowMargin = 10;
constexpr float kCameraDelay = 0.5f;
constexpr int kLikeItVoiceGroup = 96;
constexpr const char* kEffectSound = "se_ui_heromedal_effect00";

// Parameter 1 is the medal level that ends an automatic series, parameter 2 the number of medals
// after which it ends anyway.
int StopCondition(int param) {
  return ToInt(TunableOf({"MEDAL_CHANGE_AUTO_STOP_CONDITION", param}));
}

// Stock is kept by medal type: the hero's id for its own medals, 0 for the common ones. Null means
// no entry at all; an entry with a count of 0 is still returned, so callers check the count too.
Ptr<structure::UserMedalInfo> StockOf(int medalType) {
  for (const auto& medal : ObservableUserData::UserMedalInfos().List()) {
    if (medal->medalType == medalType) return medal;
  }
  return nullptr;
}

// Hands out the cached list itself, so that what OnMedalChanged edits is what
// CurrentHeroMedalInfos reads next.
std::vector<Ptr<structure::HeroMedalInfo>>& HeroMedals() {
  return ObservableUserData::HeroMedalInfos().List();
}

}  // namespace

// --- set-up ---

void HeroProfileView::OnStart() {
  MainContentView::OnStart();
  for (std::vector<Ref<Tween>>& fade : tweener) {
    for (const Ref<Tween>& tween : fade) {
      // The tweens wait as long as the transition effect of SetUpDisplay takes to cover the
      // screen.
      if (tween) tween->delay = transitionDuration;
    }
  }
  for (int i = 0; i < std::ssize(m_Medal); ++i) {
    HeroMedalSlot& slot = *m_Medal[i];
    // The place in m_Medal becomes the slot's index and is matched with medalIndex in the server's
    // records, so the order of the slots in the scene matters.
    slot.Index = i;
    slot.m_Button->Clicked().Subscribe(this, [this, i] { OpenMedalDialog(i); });
    if (slot.m_Animator) slot.m_SkipNormalizedTime = slot.m_Animator->SkipPoint();
  }
  BtnBack2BtnOther = true;
  m_Return->Clicked().Subscribe(this, [] { Manager()->OnClickBackButton(); });
  OnViewGo.Subscribe(this, [this] {
    Tutorial()
        .play(structure::TutorialId::TUTORIAL_ID_HOME_HERO_CUSTOM, true, true)
        .CatchIgnore()
        .Subscribe(this);
  });
  if (const Ref<BlockInput>& blocker = Manager()->BlockInput()) {
    // Input is blocked while a medal is being drawn, so a tap then lands on the blocker and is
    // taken as a wish to skip the animation.
    blocker->ClickOnBlock.Subscribe(this, [this] { SkipMedalChangeAnimation(); });
  }
  if (m_VariationScroll)
    m_VariationScroll->Scrolled().Subscribe(this, [this](Vec2) { PlaceArrows(); });
}

// SetupScrollPosition notes the current frame, and the arrows are placed in a later one, when the
// new icons have been laid out. Noted in frame 100, they wait through 100 and are placed in 101;
// -1 means that nothing is due.
void HeroProfileView::OnUpdate() {
  if (m_arrowsDueAfterFrame < 0 || Time::FrameCount() <= m_arrowsDueAfterFrame) return;
  m_arrowsDueAfterFrame = -1;
  PlaceArrows();
}

// Sizes are those of the last layout, so the row's own arrows follow it as it scrolls.
void HeroProfileView::PlaceArrows() {
  if (!m_VariationScroll || !m_VariationParent) return;
  const float width = m_VariationScroll->OwnRect().Width();
  const float content = UiRect::Of(*m_VariationParent).Width();
  const float x = UiRect::Of(*m_VariationParent).AnchoredPosition().x;
  // With a width of 700 and a content of 1050, x runs from 0 to -350. The left arrow shows below
  // -10 and the right one above -340, so each end shows only the arrow that leads away from it.
  const bool scrolls = width < content;
  m_ArrowLeft->SetActive(scrolls && x < -kArrowMargin);
  m_ArrowRight->SetActive(scrolls && x > width - content + kArrowMargin);
}

Observable<> HeroProfileView::LoadMedalImage() {
  // The flag is set before the loads end, so the pictures are asked for once in the life of the
  // view and later displays do not wait for them.
  if (std::exchange(m_isMedalImageLoaded, true)) return Observe::Return(Unit());
  std::vector<Observable<>> loads;
  // Both lists get their full size before any load starts, so each picture goes to the index of
  // its file in whatever order they arrive. A file that fails leaves null there, which FindOrLoad
  // steps over.
  m_MedalBGs.assign(m_MedalBGFiles.size(), nullptr);
  m_MedalIcons.assign(m_MedalIconFiles.size(), nullptr);
  const Ref<HeroProfileView> self = this;
  for (const auto& [files, sprites] :
       {std::pair{&m_MedalBGFiles, &m_MedalBGs}, std::pair{&m_MedalIconFiles, &m_MedalIcons}}) {
    for (size_t i = 0; i < files->size(); ++i) {
      loads.push_back(LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>("Medal/" + (*files)[i])
                          .Select([self, sprites, i](const Ptr<Texture>& sprite) {
                            // The list is a member of the view, so the pointer may be used only
                            // while the view still exists.
                            if (self) sprites->at(i) = sprite;
                            return Unit();
                          })
                          .CatchIgnore());
    }
  }
  return Observe::WhenAllDone(loads);
}

Observable<bool> HeroProfileView::BeforeDisplay(MainContentView* preview) {
  const Ref<HeroProfileView> self = this;
  // The camera move is only loaded here; SetUpDisplay starts it once the hero stands ready.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroVariation,
                                        AcMasterDataHeroChallenge, AcMasterDataHeroLevel,
                                        AcMasterDataCardSkill, AcMasterDataHeroMedal>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
             ObservableUserData::GetHero(true), ObservableUserData::GetUserMedal(true),
             ObservableUserData::GetHeroMedal(true), LoadMedalImage(),
             MainControl::Instance()->HomeUtil()->MainCameraAnimationLoadAsObservable(
                 CAMERA_GACHA_TO_MEDAL, false))
      .SelectMany([self](Unit) -> Observable<bool> {
        if (!self) return Observe::Return(false);
        return self->SetUpDisplay();
      })
      .Catch([self](const StreamError&) {
        // A flag left set would make OnBackButton refuse to leave.
        if (self) self->m_isClosing = false;
        return Observe::Return(false);
      });
}

Observable<bool> HeroProfileView::SetUpDisplay() {
  m_HeroId = MainViewArgs::Instance()->ConfirmHeroId;
  m_HeroRecord = AcMasterDataHero::GetById(m_HeroId);
  m_HeroInfo = ObservableUserData::Hero().Get(m_HeroId);
  // A hero that the player does not own has no cached record, and everything below reads that
  // record.
  if (!m_HeroRecord || !m_HeroInfo) return Observe::Return(false);
  // Kept for ChangeHeroProc, which compares it on leaving to see whether a costume must be sent.
  m_OldCostumeNo = m_HeroInfo->costumeNo;
  // Holds for the first medal dialog of each display; OpenMedalDialog clears it afterwards.
  autoChangeToggleForceOff = true;
  // The icons come first: UpdateTop sets the cursor on them, and the scroll position depends on
  // their number.
  BuildCostumes();
  UpdateTop();
  SetupScrollPosition(static_cast<int>(m_Items.size()), m_HeroInfo->costumeNo);
  const Ref<HeroProfileView> self = this;
  const int heroId = m_HeroId;
  const int costume = m_HeroInfo->costumeNo;
  // The effect must have covered the scene before the hero is swapped, or the swap would be seen.
  // The half second of kCameraDelay then passes before the camera moves and the effect is taken
  // away.
  return HomeTransitionEffect::Instance()
      ->ShowAndWaitEffect(transitionDuration, std::nullopt, true)
      .SelectMany([heroId, costume](Unit) {
        return MainControl::Instance()->HeroManager()->ChangeCurrentHomeHero(heroId, costume, false,
                                                                             true);
      })
      .SelectMany([self](const Ptr<World::Hero>&) {
        if (self) self->m_isClosing = false;
        return Observe::Timer(kCameraDelay);
      })
      .Select([](Unit) {
        MainControl::Instance()->HomeUtil()->MainCameraAnimationBlend(CAMERA_GACHA_TO_MEDAL);
        if (const Ptr<World::Hero>& hero =
                MainControl::Instance()->HeroManager()->CurrentHomeHero()) {
          hero->SetAnimatorTrigger("TrgSelected");
        }
        HomeTransitionEffect::Instance()->HideEffect();
        return true;
      });
}

void HeroProfileView::BuildCostumes() {
  // The view can be displayed again for another hero, so the icons of the last display go first.
  for (const Ref<HeroVariationIcon>& icon : m_Items) {
    if (icon) Destroy(&icon->Object());
  }
  m_Items.clear();
  // The template stays off and serves only as the source of the copies, which are switched on one
  // by one.
  m_VariationTemplate->Object().SetActive(false);
  for (const int costumeNo : AcMasterDataHeroVariation::GetVariationList(m_HeroId)) {
    auto& icon = Instantiate(*m_VariationTemplate, m_VariationParent.Get());
    icon.Object().SetActive(true);
    icon.Object().SetName("Costume" + std::to_string(costumeNo));
    icon.CostumeNo = costumeNo;
    const bool owned =
        std::ranges::find(m_HeroInfo->costumeList, costumeNo) != m_HeroInfo->costumeList.end();
    // Costumes that the player lacks are still listed, but cannot be tapped.
    icon.m_Button->SetInteractable(owned);
    LoadedImage::Load(*icon.m_FaceIcon, m_HeroRecord->UiGameDeck(costumeNo));
    icon.m_Button->Clicked().Subscribe(&icon, [this, costumeNo] {
      // A second tap while a model loads is dropped, as is one on the costume already worn.
      if (m_isLoadingHero || costumeNo == CostumeNo()) return;
      // Must come before UpdateTop, which picks the cursor, the name and the medals by
      // CostumeNo(). Only the cache changes here; the server learns of it in ChangeHeroProc.
      m_HeroInfo->costumeNo = costumeNo;
      LoadHeroModel(costumeNo);
      UpdateTop();
    });
    m_Items.emplace_back(&icon);
  }
}

void HeroProfileView::SetupScrollPosition(int count, int current) {
  // Five costumes stand still at offset 0 with the spacer on; from six on the row scrolls and the
  // spacer is off.
  const bool scrolls = count >= kCostumesWithoutScroll;
  if (m_VariationScroll) m_VariationScroll->SetEnabled(scrolls);
  if (m_VariationSpacer) m_VariationSpacer->SetActive(!scrolls);
  // Costume 4 gives 0 * 175 - 100, which is below zero and so stays at 0. Costume 5 gives 75 and
  // costume 6 gives 250, so the row moves to -75 or -250.
  const float x =
      scrolls ? -std::max(static_cast<float>(current - 4) * kScrollStep - kScrollLead, 0.0f) : 0.0f;
  UiRect::Of(*m_VariationParent).SetAnchoredX(x);
  m_arrowsDueAfterFrame = Time::FrameCount();
}

// --- the top ---

int HeroProfileView::CostumeNo() const { return m_HeroInfo ? m_HeroInfo->costumeNo : 0; }

// Medals belong to a hero and a costume together, so a switch of costume brings up another set.
std::vector<Ptr<structure::HeroMedalInfo>> HeroProfileView::CurrentHeroMedalInfos() const {
  std::vector<Ptr<structure::HeroMedalInfo>> shown;
  for (const auto& medal : HeroMedals()) {
    if (medal->heroId == m_HeroId && medal->costumeNo == CostumeNo()) shown.push_back(medal);
  }
  return shown;
}

void HeroProfileView::UpdateTop() {
  m_TextName->SetText(m_HeroRecord->Name());
  m_TextVariation->SetText(m_HeroRecord->VariationName(CostumeNo()));
  LoadedImage::Load(*m_TypeIcon, m_HeroRecord->UiIcon());
  for (const Ref<HeroVariationIcon>& icon : m_Items) {
    if (icon->m_Cursor) icon->m_Cursor->Object().SetActive(icon->CostumeNo == CostumeNo());
    if (icon->m_Arrow) icon->m_Arrow->Object().SetActive(icon->CostumeNo == CostumeNo());
  }
  const auto shown = CurrentHeroMedalInfos();
  for (const Ref<HeroMedalSlot>& slot : m_Medal) {
    // Matched by medalIndex and not by place in the list, since a new medal is appended at the
    // end. A single record with index 2 fills slot 2 and leaves slots 0 and 1 empty.
    const auto entry = std::ranges::find(shown, slot->Index, &structure::HeroMedalInfo::medalIndex);
    const auto record =
        AcMasterDataHeroMedal::GetRecord(entry != shown.end() ? (*entry)->medalId : 0);
    // A medal that the table lacks is treated like an empty slot. Icon, level and link are all
    // taken away, or those of the costume shown before would remain.
    if (entry == shown.end() || !record) {
      LoadedImage::Load(*slot->m_ImageBG, m_EmptyMedalBG);
      LoadedImage::Clear(*slot->m_ImageIcon);
      slot->m_ImageLevelBase->SetActive(false);
      slot->m_TextLevel->Object().SetActive(false);
      if (slot->m_AnimatorSameColor) slot->m_AnimatorSameColor->SetActive(false);
      continue;
    }
    ShowMedal(*slot, CostumeNo(),
              AcMasterDataHeroMedalRecord::GetFilePathColor((*entry)->medalColor),
              record->FilePathIcon());
    slot->m_ImageLevelBase->SetActive(true);
    slot->m_TextLevel->Object().SetActive(true);
    slot->m_TextLevel->SetText(record->TextLevel());
  }
  ShowSameColors();
}

// A picture that arrives after a switch to another costume is dropped.
void HeroProfileView::ShowMedal(HeroMedalSlot& slot, int costumeNo, const std::string& background,
                                const std::string& icon) {
  const Ref<HeroProfileView> self = this;
  for (const auto& [image, path] :
       {std::pair{slot.m_ImageBG, background}, std::pair{slot.m_ImageIcon, icon}}) {
    // Hidden until its picture arrives, so that the medal of the former costume does not show
    // under the new one.
    image->SetEnabled(false);
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).CatchIgnore().Subscribe(
        image.Get(), [self, image, costumeNo](const Ptr<Texture>& sprite) {
          if (!self || self->CostumeNo() != costumeNo) return;
          image->SetSprite(sprite);
          image->SetEnabled(true);
        });
  }
}

// Links the slots whose medals share a colour. The count must exceed 1 because a medal also finds
// itself: colours 1, 2, 1 link the first and third slot and leave the second alone.
void HeroProfileView::ShowSameColors() {
  const auto shown = CurrentHeroMedalInfos();
  for (const Ref<HeroMedalSlot>& slot : m_Medal) {
    if (!slot->m_AnimatorSameColor) continue;
    const auto entry = std::ranges::find(shown, slot->Index, &structure::HeroMedalInfo::medalIndex);
    // A medal that the tables lack leaves its slot empty, and so without the link.
    const bool linked =
        entry != shown.end() && (*entry)->medalId != 0 &&
        AcMasterDataHeroMedal::GetRecord((*entry)->medalId) &&
        std::ranges::count(shown, (*entry)->medalColor, &structure::HeroMedalInfo::medalColor) > 1;
    slot->m_AnimatorSameColor->SetActive(linked);
    if (!linked) continue;
    for (Tween* tween : slot->m_AnimatorSameColor->GetComponents<Tween>()) tween->PlayForward();
  }
}

void HeroProfileView::LoadHeroModel(int variationNo) {
  m_isLoadingHero = true;
  m_Return->SetInteractable(false);
  // Drops the callback of an earlier load, which could otherwise report the hero as ready while
  // the newer one is still loading.
  disposables.DisposeOwned();
  const Ref<HeroProfileView> self = this;
  disposables.Own(MainControl::Instance()
                      ->HeroManager()
                      ->ChangeCurrentHomeHero(m_HeroId, variationNo, false, true)
                      .Subscribe([self](const Ptr<World::Hero>&) {
                        if (!self) return;
                        self->m_isLoadingHero = false;
                        // A medal run may still be going on; in that case EndRun gives the button
                        // back.
                        self->m_Return->SetInteractable(!self->m_isRunning);
                      }));
}

// --- medals ---

int HeroProfileView::HeroMedalCount() const {
  const auto own = StockOf(m_HeroId);
  return own ? own->count : 0;
}

int HeroProfileView::FreeMedalCount() const {
  const auto common = StockOf(0);
  return common ? common->count : 0;
}

// Spends the hero's own medals before the common ones, and gives null when both are used up.
// Reveal asks again before each further draw, so a series can start on the hero's own stock and go
// on with the common one.
Ptr<structure::UserMedalInfo> HeroProfileView::GetUseUserMedalInfo() const {
  if (const auto own = StockOf(m_HeroId); own && own->count > 0) return own;
  if (const auto common = StockOf(0); common && common->count >= 1) return common;
  return nullptr;
}

void HeroProfileView::OpenMedalDialog(int index) {
  // Holds for the whole run: the request, the animation and the skip all work on this slot.
  m_CurrentMedalIndex = index;
  const Ref<HeroProfileView> self = this;
  Windows::WindowsManager::Instance()->Show<MedalChangeDialog>(
      MedalChangeContext{.heroId = m_HeroId,
                         .heroCostumeNo = CostumeNo(),
                         .heroMedalIndex = index,
                         .heroMedalInfos = CurrentHeroMedalInfos(),
                         .userMedalInfos = ObservableUserData::UserMedalInfos().List(),
                         .heroRecord = m_HeroRecord,
                         .autoChangeToggleForceOff = autoChangeToggleForceOff},
      [self](const MedalChangeResult& result) {
        if (self) self->OnCloseMedalChangeDialog(result);
      });
  autoChangeToggleForceOff = false;
}

void HeroProfileView::OnCloseMedalChangeDialog(const MedalChangeResult& result) {
  if (!result.IsDecide) return;
  // Checked before the player is asked to confirm, and the stock found here is the one that the
  // first draw spends.
  const Ptr<structure::UserMedalInfo> medal = GetUseUserMedalInfo();
  const std::string title = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_CHANGE_TITLE"));
  if (!medal) {
    return OutgameDialogManager::Instance()->ShowConfirmDialog(
        title, AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_CHANGE_ERROR_NOT_ENOUGH_TEXT")),
        [] {});
  }
  const Ref<HeroProfileView> self = this;
  const bool canAutoChange = result.CanAutoChange;
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      title, AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_CHANGE_TEXT")),
      [self, medal, canAutoChange] {
        if (!self) return;
        // Reset here and not in InvokeChangeMedal, which Reveal calls again for every further draw
        // of the same series.
        self->autoMedalInvokedCount = 0;
        self->InvokeChangeMedal(medal, canAutoChange);
      });
}

void HeroProfileView::InvokeChangeMedal(Ptr<structure::UserMedalInfo> useUserMedalInfo,
                                        bool canAutoChange) {
  // Set before the request goes out, so that neither the button nor OnBackButton lets the player
  // leave before the medal is shown. It stays set from draw to draw until EndRun.
  m_isRunning = true;
  m_Return->SetInteractable(false);
  const Ref<HeroProfileView> self = this;
  disposables.Own(
      Network::WebSocket::ObservableSocket::Request(
          message::ReqSetHeroMedal{.heroId = m_HeroId,
                                   .costumeNo = CostumeNo(),
                                   .userMedalType = useUserMedalInfo->medalType,
                                   .heroMedalIndex = m_CurrentMedalIndex})
          .Subscribe(
              [self, useUserMedalInfo, canAutoChange](const Ptr<message::ResSetHeroMedal>& answer) {
                if (self && answer->setHeroMedalInfo) {
                  self->OnMedalChanged(answer->setHeroMedalInfo, useUserMedalInfo, canAutoChange);
                }
              },
              // The connection has shown its dialog; the run ends so that the player can leave.
              [self](const StreamError&) {
                if (self) self->EndRun();
              }));
}

void HeroProfileView::OnMedalChanged(const Ptr<structure::HeroMedalInfo>& drawn,
                                     const Ptr<structure::UserMedalInfo>& spent,
                                     bool canAutoChange) {
  // The old medal of the slot must go before the new one is added, since the searches by
  // medalIndex take the first match and would still find the old one.
  std::erase_if(HeroMedals(), [&](const Ptr<structure::HeroMedalInfo>& medal) {
    return medal->heroId == drawn->heroId && medal->costumeNo == drawn->costumeNo &&
           medal->medalIndex == drawn->medalIndex;
  });
  HeroMedals().push_back(drawn);
  // The hero's own record keeps a second list, which needs the same change. It belongs to one
  // hero, so costume and slot are enough to find the medal.
  std::erase_if(m_HeroInfo->medalList, [&](const Ptr<structure::HeroMedalInfo>& medal) {
    return medal->costumeNo == drawn->costumeNo && medal->medalIndex == drawn->medalIndex;
  });
  m_HeroInfo->medalList.push_back(drawn);
  // Keeps the cached stock in step with the draw, as the next choice of stock reads it. When the
  // hero's own count falls from 1 to 0, the series turns to the common medals.
  --spent->count;
  HeroMedalSlot& slot = *m_Medal.at(m_CurrentMedalIndex);
  slot.m_AnimationEvent->m_Skip = false;
  // In a series the animation is cut short at its first random picture, so the long sound is left
  // to single draws.
  if (!canAutoChange) AcAudioManager::PlaySe(kEffectSound);
  const auto record = AcMasterDataHeroMedal::GetRecord(drawn->medalId);
  // Asked for before the animation starts, so that the result can be there when Reveal needs it. A
  // picture from the preloaded sets is there at once.
  FindOrLoad(m_MedalBGs, AcMasterDataHeroMedalRecord::GetFileNameColor(drawn->medalColor),
             AcMasterDataHeroMedalRecord::GetFilePathColor(drawn->medalColor), &m_SpriteNewMedalBG);
  if (record) {
    FindOrLoad(m_MedalIcons, record->FileNameIcon(), record->FilePathIcon(), &m_SpriteNewMedalIcon);
  }
  const Ref<HeroProfileView> self = this;
  const Ref<HeroMedalSlot> target = &slot;
  // Shows random pictures while the slot spins. Both handlers are set anew for each draw, because
  // they carry that draw's medal and mode, and before Restart, so that the animation finds the new
  // ones.
  slot.m_AnimationEvent->onRandomImage = [self, target, canAutoChange] {
    if (!self || !target) return;
    if (!self->m_MedalBGs.empty()) {
      target->m_ImageBG->SetSprite(Random::Pick(self->m_MedalBGs));
      target->m_ImageBG->SetEnabled(true);
    }
    if (!self->m_MedalIcons.empty()) {
      target->m_ImageIcon->SetSprite(Random::Pick(self->m_MedalIcons));
      target->m_ImageIcon->SetEnabled(true);
    }
    if (canAutoChange) self->SkipMedalChangeAnimation();
  };
  slot.m_AnimationEvent->onSetupImage = [self, drawn, canAutoChange] {
    if (self) self->Reveal(drawn, canAutoChange);
  };
  slot.m_Animator->Restart();
  // From here a tap falls on the blocker and skips the animation; Reveal lifts the block.
  Manager()->SetBlocking(true);
}

void HeroProfileView::Reveal(const Ptr<structure::HeroMedalInfo>& drawn, bool canAutoChange) {
  HeroMedalSlot& slot = *m_Medal.at(drawn->medalIndex);
  slot.m_ImageBG->SetSprite(m_SpriteNewMedalBG);
  slot.m_ImageIcon->SetSprite(m_SpriteNewMedalIcon);
  slot.m_ImageIcon->SetEnabled(true);
  const auto record = AcMasterDataHeroMedal::GetRecord(drawn->medalId);
  // A medal that the table lacks counts as level 0 and shows no level text.
  const int level = record ? record->level : 0;
  slot.m_ImageLevelBase->SetActive(true);
  slot.m_TextLevel->Object().SetActive(true);
  slot.m_TextLevel->SetText(record ? record->TextLevel() : "");
  // Counted before the decision below, so that the medal just shown is part of the number compared
  // with the limit.
  ++autoMedalInvokedCount;
  const int result = GetAutoChangeResult(canAutoChange, level);
  const Ptr<World::Hero>& hero = MainControl::Instance()->HeroManager()->CurrentHomeHero();
  // The hero reacts only to the last medal of a run, and only from its idle state, so that another
  // motion is not cut off.
  if (hero && result != CanNext && hero->IsAnimatorStateName(0, "Idle00")) {
    hero->SetAnimatorTrigger("TrgLikeIt");
    hero->SetReserveVoice("LikeIt", "", kLikeItVoiceGroup);
  }
  // Uses the cached medals, which OnMedalChanged has already brought up to date, and may change
  // the links of other slots as well.
  ShowSameColors();
  PlaySeMedalChangeResult(level, result == CanNext);
  // Lifted even when the series goes on; the answer to the next request blocks input again.
  Manager()->SetBlocking(false);
  if (result == CanNext) {
    // The rules may allow another draw when no medal is left. The run then ends below as usual.
    if (const Ptr<structure::UserMedalInfo> next = GetUseUserMedalInfo()) {
      return InvokeChangeMedal(next, canAutoChange);
    }
  }
  EndRun();
}

// Ends a run after its last medal or a failed request. While a costume's model is still loading
// the button stays off, and the callback in LoadHeroModel turns it on.
void HeroProfileView::EndRun() {
  m_isRunning = false;
  m_Return->SetInteractable(!m_isLoadingHero);
}

// The level is tested before the count. With a stop level of 5 and a limit of 10, a level 5 medal
// on the third draw ends the series, a level 2 medal there lets it go on, and a level 2 medal on
// the tenth ends it by count.
int HeroProfileView::GetAutoChangeResult(bool canAutoChange, int level) const {
  if (!canAutoChange) return StopFromNoAutoChange;
  if (level >= StopCondition(1)) return StopFromFulfilledLevel;
  if (autoMedalInvokedCount < StopCondition(2)) return CanNext;
  return StopFromAutoCountFilled;
}

void HeroProfileView::PlaySeMedalChangeResult(int level, bool canNextAutoChange) const {
  if (canNextAutoChange) {
    AcAudioManager::PlaySe("se_ui_heromedal_result_auto00");
    return;
  }
  // Sound names count from 00, so level 1 plays result00 and level 3 result02. Level 0 is raised
  // to 00 as well, where it would have given a negative number.
  AcAudioManager::PlaySe(fmt::format("se_ui_heromedal_result{:02}", std::max(level - 1, 0)));
}

void HeroProfileView::SkipMedalChangeAnimation() {
  if (!IsVisible() || m_CurrentMedalIndex >= std::ssize(m_Medal)) return;
  HeroMedalSlot& slot = *m_Medal[m_CurrentMedalIndex];
  const float time = slot.m_Animator->NormalizedTime();
  // Time 0 means that the animation has not moved yet, and past the skip point a jump would turn
  // it back. With a skip point of 0.8, a tap at 0.3 jumps ahead and one at 0.9 does nothing.
  if (time == 0 || time >= slot.m_SkipNormalizedTime) return;
  slot.m_AnimationEvent->Skip();
  slot.m_Animator->PlayFrom(slot.m_SkipNormalizedTime);
  // The effect sound belongs to the stretch that was just skipped.
  AcAudioManager::StopSe(kEffectSound);
}

Ptr<Texture> HeroProfileView::FindOrLoad(const std::vector<Ptr<Texture>>& set,
                                         const std::string& name, const std::string& path,
                                         Ptr<Texture>* target) {
  // Looks by name among the preloaded pictures and skips places left null by a failed load.
  for (const Ptr<Texture>& sprite : set) {
    if (sprite && sprite->Name() == name) return *target = sprite;
  }
  // Returns null while the picture is on its way; it then arrives through target. As only the life
  // of the view is checked before that write, target must point to one of the view's members.
  const Ref<HeroProfileView> self = this;
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).CatchIgnore().Subscribe(
      this, [self, target](const Ptr<Texture>& sprite) {
        if (self) *target = sprite;
      });
  return nullptr;
}

// --- leaving ---

Observable<> HeroProfileView::ChangeHeroProc() {
  const int heroId = m_HeroId;
  // Both must hold for nothing to be sent. Leaving the screen of a hero that is not yet the main
  // one therefore makes it the main hero, even with its costume unchanged. Medals are not part of
  // this request, since each was sent when it was drawn.
  if (CostumeNo() == m_OldCostumeNo && ObservableUserData::User()->mainHeroId == heroId) {
    return Observe::Return(Unit());
  }
  return Network::WebSocket::ObservableSocket::Request(
             message::ReqSetHeroList{.mainHeroId = heroId,
                                     .variationlist = {MakePtr<message::ReqSetHeroList::Variation>(
                                         message::ReqSetHeroList::Variation{
                                             .heroId = heroId, .variationNo = CostumeNo()})}})
      .Select([heroId](const auto&) {
        // Changed only after the answer, so a failed request leaves the cache with the old main
        // hero.
        ObservableUserData::User()->mainHeroId = heroId;
        MainViewArgs::Instance()->ConfirmHeroId = heroId;
        return Unit();
      });
}

Observable<bool> HeroProfileView::OnBackButton(MainContentView* preview) {
  // False keeps the view open while a model loads, a medal run goes on, or an earlier back step is
  // still at work.
  if (m_isLoadingHero || m_isClosing || m_isRunning) return Observe::Return(false);
  const Ref<HeroProfileView> self = this;
  const float duration = transitionDuration;
  return ChangeHeroProc()
      .SelectMany([self, duration](Unit) {
        // Set only once the server has answered, so that after a failed request the player can try
        // to leave again.
        if (self) self->m_isClosing = true;
        return HomeTransitionEffect::Instance()->ShowAndWaitEffect(duration, std::nullopt, true);
      })
      .SelectMany([](Unit) {
        return MainControl::Instance()->HomeUtil()->MainCameraAnimationLoadAsObservable(
            CAMERA_MEDAL_TO_GACHA, false);
      })
      .Select([self](Unit) {
        // Ends what the view still has under way before the home takes its hero back.
        if (self) self->disposables.DisposeOwned();
        if (const Ptr<World::Hero>& hero =
                MainControl::Instance()->HeroManager()->CurrentHomeHero()) {
          hero->SetAdjustPositionInCustomView(false);
          // Drops the voice that Reveal may have reserved, so that it does not carry over to the
          // home.
          hero->ResetReserveVoice();
        }
        MainControl::Instance()->HomeUtil()->MainCameraAnimationBlend(CAMERA_MEDAL_TO_GACHA);
        HomeTransitionEffect::Instance()->HideEffect();
        if (self) self->m_isClosing = false;
        return true;
      });
}

// --- declarations ---

void HeroMedalSlot::Describe(Schema<HeroMedalSlot>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_ImageBG).Required();
  schema.VARNEX_FIELD(m_ImageIcon).Required();
  schema.VARNEX_FIELD(m_ImageLevelBase).Required();
  schema.VARNEX_FIELD(m_TextLevel).Required();
  schema.VARNEX_FIELD(m_Animator).Required();
  schema.VARNEX_FIELD(m_AnimationEvent).Required();
  // Optional: a slot without it never shows the link between equal colours, and the code checks
  // for null before each use.
  schema.VARNEX_FIELD(m_AnimatorSameColor);
}
VARNEX_COMPONENT(HeroMedalSlot);

void HeroProfileView::Describe(Schema<HeroProfileView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_EmptyMedalBG);
  // Both file lists may be empty. The random pictures are then left out of the animation, and
  // FindOrLoad fetches each drawn medal's pictures by path.
  schema.VARNEX_FIELD(m_MedalBGFiles);
  schema.VARNEX_FIELD(m_MedalIconFiles);
  schema.VARNEX_FIELD(m_TextName).Required();
  schema.VARNEX_FIELD(m_TextVariation).Required();
  schema.VARNEX_FIELD(m_TypeIcon).Required();
  schema.VARNEX_FIELD(m_VariationTemplate).Required();
  schema.VARNEX_FIELD(m_VariationParent).Required();
  // Scroll and spacer are optional. Without the scroll the row still gets its offset, but the
  // arrows are not updated.
  schema.VARNEX_FIELD(m_VariationScroll);
  schema.VARNEX_FIELD(m_VariationSpacer);
  schema.VARNEX_FIELD(m_ArrowLeft).Required();
  schema.VARNEX_FIELD(m_ArrowRight).Required();
  schema.VARNEX_FIELD(m_Medal).Required();
  schema.VARNEX_FIELD(m_Return).Required();
  schema.VARNEX_FIELD(transitionDuration);
}
VARNEX_COMPONENT(HeroProfileView);

}  // namespace varnex::Main::Vavuze
