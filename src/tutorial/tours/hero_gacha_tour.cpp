// The home tour of the first hero draw: the tutorial's hero gacha, its capsule, its medals and the
// new hero chosen in the hero list.
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/draw/base_play_gacha_view.h"
#include "outgame/draw/sequences/hero_gacha_sequence.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "tutorial/tours/gacha_availability.h"
#include "tutorial/tours/switched_off.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_ui_object.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;
using enum structure::TutorialId;

constexpr float kStartScreenSeconds = 1;
constexpr float kAfterResultSeconds = 0.5f;
constexpr float kBeforeRewardCloseSeconds = 2;
constexpr float kAfterRewardCloseSeconds = 0.1f;
constexpr float kAfterHomeSeconds = 0.3f;

// Holds the presentation's skip button off, and gives it back its setting however the tour ends.
class SkipButtonOff {
 public:
  SkipButtonOff(Ref<HeroGachaSequence> sequence, bool setting)
      : m_sequence(std::move(sequence)), m_setting(setting) {
    if (m_sequence) m_sequence->IsSkipButtonEnabled = false;
  }
  ~SkipButtonOff() {
    if (m_sequence) m_sequence->IsSkipButtonEnabled = m_setting;
  }
  SkipButtonOff(const SkipButtonOff&) = delete;
  SkipButtonOff& operator=(const SkipButtonOff&) = delete;

 private:
  Ref<HeroGachaSequence> m_sequence;
  bool m_setting;
};

// The last hero of the draw's list, or 0 without one.
int LastDrawnHeroId() {
  int heroId = 0;
  if (const auto& drawn = Main::Common::MainViewArgs::Instance()->ResPlayHeroGacha) {
    for (const Ptr<structure::HeroInfo>& each : drawn->forEffect) heroId = each->heroId;
  }
  return heroId;
}

// The drawn hero stands in the middle of the result with its name, description and credits under
// it, so the words over the result stand low on the screen, under all of them, over the buttons
// that the tour holds until they are read.
void StandUnderTheDrawnHero(AcTutorialWindow& window) {
  constexpr float kGap = 16;
  SceneObject* info = SceneObject::Find("HeroGachaResultRoot/Info");
  if (!info) return;
  window.StandOff(UiRect::Of(*info).ScreenRect(), AcTutorialWindow::ScreenFoot(), kGap);
}

// The result's view comes a few frames after the presentation has ended, the first time that it
// loads; its words are what the windows over it keep off, so the first waits for them.
bool IsTheDrawnHeroInSight() {
  const SceneObject* root = SceneObject::Find("HeroGachaResultRoot");
  const auto* view = root ? root->GetComponent<Main::Common::MainContentView>() : nullptr;
  const SceneObject* info = SceneObject::Find("HeroGachaResultRoot/Info");
  return view && view->IsVisible() && info && info->IsActive();
}

// The hero list's words stand under the chosen hero's panel and the list's first row, which holds
// the player's own heroes, over the rows below them and clear of the footer.
void StandUnderTheHeroPanel(AcTutorialWindow& window) {
  constexpr float kGap = 16;
  SceneObject* panel = SceneObject::Find("MenuHero/Chosen");
  if (!panel) return;
  Rect words = UiRect::Of(*panel).ScreenRect();
  if (SceneObject* list = SceneObject::Find("MenuHero/HeroList")) {
    if (UiButton* first = list->GetComponentInChildren<UiButton>()) {
      const Rect tile = UiRect::Of(first->Object()).ScreenRect();
      words =
          Rect::FromMinMax(glm::min(words.Min(), tile.Min()), glm::max(words.Max(), tile.Max()));
    }
  }
  SceneObject* footer = SceneObject::Find("FooterRoot");
  const Rect bottom = footer ? UiRect::Of(*footer).ScreenRect() : AcTutorialWindow::ScreenFoot();
  window.StandOff(words, bottom, kGap);
}

}  // namespace

Observable<bool> AcTutorialManager::IsHeroGachaAvailable(int gachaId) {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataHeroGacha>(),
                              ObservableUserData::GetHeroGacha(false))
      .Select([gachaId](Unit) {
        return IsOnSaleAndUndrawn<AcMasterDataHeroGacha>(gachaId, ObservableUserData::HeroGacha());
      });
}

// Without the tunable or the presentation there is nothing to draw with, and the tour ends at once.
Routine AcTutorialManager::PlayHome05HeroGachaTutorial() {
  const SceneObject* presentation = SceneObject::Find("HeroGachaSequence");
  const Ref<HeroGachaSequence> sequence =
      presentation ? presentation->GetComponent<HeroGachaSequence>() : nullptr;
  return PlayHeroGachaTour(TutorialGachaId(2), sequence,
                           sequence ? sequence->IsSkipButtonEnabled : true);
}

Routine AcTutorialManager::PlayHeroGachaTour(std::optional<int> gachaId,
                                             Ref<HeroGachaSequence> sequence, bool skipSetting) {
  if (!gachaId || !sequence || !co_await IsHeroGachaAvailable(*gachaId)) co_return;
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE00"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE01"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE02"));
  co_await ShowGuideAndWaitForTap(co_await GetGachaFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await ShowGuideAndWaitForTap(co_await GetChangeGachaToHeroButtonAsObservable(), touchBlock,
                                  GuideSizeNormal);
  co_await Frames(2);
  const Ref<UiButton> play = co_await GetTutorialHeroGachaButtonAsObservable(*gachaId);
  {
    const SwitchedOff scroll({play->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(play, touchBlock, GuideSizeNormal,
                                    UpdateTutorialProgress({TUTORIAL_ID_HOME_05_HERO_GACHA}));
  }

  {
    const SkipButtonOff noSkip(sequence, skipSetting);
    co_await OpenTheCapsule(touchBlock);
    co_await sequence->OnSequenceCompleteAsObservable();
  }
  const int drawnHeroId = LastDrawnHeroId();
  while (!IsTheDrawnHeroInSight()) co_await NextFrame();
  for (const TextKey message : {TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE04"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE05")}) {
    const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
        TutorialWindowType::Bot, AcMasterDataText::GetText(message), true);
    StandUnderTheDrawnHero(*window);
    co_await window->OnCloseAsObservable();
  }
  co_await LeaveTheHeroResult(touchBlock);

  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE06"));
  co_await ShowGuideAndWaitForTap(co_await GetHeroFooterButton(), touchBlock, GuideSizeNormal, {},
                                  true);
  const auto readOverTheList = [this](TextKey message) {
    return ShowWindowAsObservable(TutorialWindowType::Mid, AcMasterDataText::GetText(message), true)
        .SelectMany([](const Ref<AcTutorialWindow>& window) {
          StandUnderTheHeroPanel(*window);
          return window->OnCloseAsObservable();
        });
  };
  co_await readOverTheList(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE07"));
  const Ref<UiButton> hero = co_await GetHeroButtonAndScrollInHeroListPanel(drawnHeroId);
  {
    const SwitchedOff scroll({hero->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(hero, touchBlock, GuideSizeNormal);
  }
  co_await readOverTheList(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE08"));
  co_await readOverTheList(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE09"));
  co_await ShowGuideAndWaitForTap(co_await GetHomeFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await Seconds(kAfterHomeSeconds);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE10"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE11"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE12"));
  touchBlock->Close();
}

// The whole screen takes touches until the player taps the capsule.
Routine AcTutorialManager::OpenTheCapsule(Ref<AcTutorialTouchBlock> touchBlock) {
  const Ref<UiButton> capsule = co_await GetHeroGachaScreenButtonAsObservable();
  co_await Seconds(kStartScreenSeconds);
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      TutorialWindowType::Top,
      AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_MESSAGE03")), false);
  window->SetBackgroundButtonEnabled(false);
  window->SetBackgroundVisibility(false);
  window->SetIsArrowVisible(false);
  touchBlock->SetBlockMode(TutorialTouchBlockMode::None);
  const Ref<AcTutorialUIObject> tap = co_await ShowTapAsObservable();
  // On the capsule, which stands in the middle of its tap area under the call: the middle of the
  // screen lies above it, between the call and the capsule.
  tap->SetTargetRectTransform(&UiRect::Of(capsule->Object()));
  EnableMainUI();
  co_await Observe::FromEvent(capsule->Clicked()).Take(1);
  DisableMainUI();
  tap->Close();
  co_await window->CloseAsObservable();
}

// A draw without medals brings no reward window, and the tour does not wait for one.
Routine AcTutorialManager::LeaveTheHeroResult(Ref<AcTutorialTouchBlock> touchBlock) {
  const bool isRewardDue = !Main::Vavuze::BasePlayGachaView::temprewardids().empty();
  co_await ShowGuideAndWaitForTap(co_await GetHeroGachResultBackButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await Seconds(kAfterResultSeconds);
  if (isRewardDue) {
    const Ref<UiButton> close = co_await GetHeroMedalResultCloseButtonAsObservable();
    touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
    touchBlock->SetTargetRectTransform(nullptr);
    co_await Seconds(kBeforeRewardCloseSeconds);
    co_await ShowGuideAndWaitForTap(close, touchBlock, GuideSizeNormal, {}, true);
    co_await Seconds(kAfterRewardCloseSeconds);
  }
  co_await ShowGuideAndWaitForTap(co_await GetHomeFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await Seconds(kAfterHomeSeconds);
}

}  // namespace varnex
