// The home tour of the first card draw: the tutorial's card gacha, its pack and its card.
#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/draw/sequences/card_gacha_sequence.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/press_buttons.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/card.h"
#include "protocol/structure/gacha.h"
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

constexpr float kAfterPlaySeconds = 1;
constexpr float kBeforeNextSeconds = 0.3f;
constexpr float kAfterNextSeconds = 0.5f;
constexpr float kGap = 24;

constexpr const char* kDrawnCardName = "CardDisplay/Flip/Plate";

// The drawn card's page shows the card's name on its picture and the card's level, copies and
// skill below it, so the windows of that page stand over the picture, above the name, as far as
// the page's title leaves room. The screen's y goes up.
void StandOverTheDrawnCard(AcTutorialWindow& window) {
  SceneObject* name = SceneObject::Find(kDrawnCardName);
  SceneObject* title = SceneObject::Find("CardGachaResultRoot/TitleBar");
  if (!name || !title) return;
  window.StandOff(UiRect::Of(*name).ScreenRect(), UiRect::Of(*title).ScreenRect(), kGap);
}

}  // namespace

// The page comes in after the card's reveal, the card's picture moving with it. A picture that
// never comes to rest is waited for two seconds at most.
Routine AcTutorialManager::DrawnCardAtRest() {
  constexpr float kLongestWait = 2;
  const float until = Time::UnscaledNow() + kLongestWait;
  std::optional<Rect> last;
  while (Time::UnscaledNow() < until) {
    if (SceneObject* name = SceneObject::Find(kDrawnCardName)) {
      const Rect now = UiRect::Of(*name).ScreenRect();
      if (last && last->x == now.x && last->y == now.y && last->width == now.width) co_return;
      last = now;
    }
    co_await NextFrame();
  }
}

std::optional<int> AcTutorialManager::TutorialGachaId(int param) {
  if (!AcMasterDataAll::GetById("TUTORIAL_GACHA_ID")) return std::nullopt;
  return ToInt(TunableOf({"TUTORIAL_GACHA_ID", param}));
}

Observable<bool> AcTutorialManager::IsCardGachaAvailable(int gachaId) {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataCardGacha>(),
                              ObservableUserData::GetCardGacha(false))
      .Select([gachaId](Unit) {
        return IsOnSaleAndUndrawn<AcMasterDataCardGacha>(gachaId, ObservableUserData::CardGacha());
      });
}

// Without the tunable there is no tutorial gacha to draw, and the tour ends at once.
Routine AcTutorialManager::PlayHome03CardGachaTutorial() {
  return PlayCardGachaTour(TutorialGachaId(1));
}

Routine AcTutorialManager::PlayCardGachaTour(std::optional<int> gachaId) {
  using enum TutorialWindowType;
  if (!gachaId || !co_await IsCardGachaAvailable(*gachaId)) co_return;
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE00"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE01"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE02"));
  co_await ShowGuideAndWaitForTap(co_await GetGachaFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await Frames(2);

  const Ref<UiButton> play = co_await GetTutorialCardGachaButtonAsObservable(*gachaId);
  co_await Frames(2);
  {
    const SwitchedOff scroll({play->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(play, touchBlock, GuideSizeNormal,
                                    UpdateTutorialProgress({TUTORIAL_ID_HOME_03_CARD_GACHA}));
  }
  co_await Seconds(kAfterPlaySeconds);

  co_await SwipeTheCard(touchBlock);
  const auto* sequence = SceneObject::Find("SingleCardGachaSequence");
  if (!sequence) throw std::runtime_error("there is no SingleCardGachaSequence");
  co_await sequence->RequireComponent<CardGachaSequence>().OnSequenceCompleteAsObservable();

  const Ref<UiButton> next = co_await GetCardGachaResultNextButtonAsObservable();
  co_await Seconds(kBeforeNextSeconds);
  co_await WaitForTap(next, touchBlock, GuideSizeNormal, {}, true);
  co_await Seconds(kAfterNextSeconds);
  co_await DrawnCardAtRest();
  for (const TextKey message : {TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE04"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE05")}) {
    const Ref<AcTutorialWindow> window =
        co_await ShowWindowAsObservable(Mid, AcMasterDataText::GetText(message), true);
    StandOverTheDrawnCard(*window);
    co_await window->OnCloseAsObservable();
  }
  co_await ShowGuideAndWaitForTap(co_await GetCardGachaResultCloseButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  touchBlock->Close();
}

// The whole screen takes touches while the player swipes the pack open. The drawn card is kept
// for the deck tour.
Routine AcTutorialManager::SwipeTheCard(Ref<AcTutorialTouchBlock> touchBlock) {
  using enum TutorialWindowType;
  const Ref<Main::Common::SwipeButton> card = co_await GetCardGachaSwipeButtonAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::None);
  EnableMainUI();
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      Top, AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE03")), false);
  window->SetBackgroundButtonEnabled(false);
  window->SetBackgroundVisibility(false);
  window->SetIsArrowVisible(false);
  const Ref<AcTutorialUIObject> swipe = co_await ShowSwipeAsObservable();
  swipe->SetTargetPositionOnce(card->GetComponent<UiRect>());
  // The player's finger takes over from the hand as it takes the pack: every release after a drag
  // sends the pack off, and the swipe is told only once it has flown.
  card->onBeginDrag.Subscribe(swipe.Get(), [hand = swipe] { hand->Object().SetActive(false); });
  if (const auto& drawn = Main::Common::MainViewArgs::Instance()->ResPlayCardGacha) {
    for (const Ptr<structure::CardInfo>& each : drawn->forEffect) {
      AcSave::detail::SaveQuietly(TUTORIAL_CARD_GACHA_RESULT_CARD_ID_SAVE_KEY, each->cardId);
    }
  }
  co_await card->OnSwipeAsObservable().Take(1);
  swipe->Close();
  DisableMainUI();
  co_await window->CloseAsObservable();
}

}  // namespace varnex
