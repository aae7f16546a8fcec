// The home tour of the chip that the tutorial battle gave: its slot, its analysis and its opening.
#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/text_table.h"
#include "outgame/hub/time_reward_component.h"
#include "outgame/hub/time_reward_item.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Main::Sns::TimeRewardComponent;
using Main::Sns::TimeRewardItem;

constexpr float kAnalysisSeconds = 2;
constexpr float kChipWindowSeconds = 1.5f;

// One matching slot is enough; with no slots at all the answer is false and the tour is skipped.
bool HasTutorialChip() {
  return std::ranges::any_of(TimeRewardItem::OfCachedSlots(), [](const TimeRewardItem& item) {
    return item.obtainBy == structure::TimeReward::ObtainBy::Tutorial;
  });
}

}  // namespace

// Without a chip of the tutorial there is nothing to show; the block is closed all the same.
Routine AcTutorialManager::PlayHome01ChipTutorial() {
  using enum TutorialWindowType;
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  // HasTutorialChip reads the cached slots, so this call has to finish before it.
  co_await ObservableUserData::GetTimeReward(true);
  if (!HasTutorialChip()) {
    // The throw leaves the routine before the Close at its end, so the block is closed here.
    touchBlock->Close();
    throw TutorialSkipException("チュートリアルチップがない。");
  }
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ANALYSIS_MESSAGE00"), Mid);
  co_await ShowGuideAndWaitForTap(co_await GetTimeRewardButton(), touchBlock, GuideSizeSmall);

  const Ref<TimeRewardComponent> cell = co_await GetTimeRewardComponent();
  // The guide stays on the open button through the message, the analysis and the tap, and is
  // closed only after them.
  const Ref<AcTutorialGuide> guide = co_await ShowGuideAsObservable();
  guide->SetTargetRectTransform(&cell->BtnOpen()->OwnRect());
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ANALYSIS_MESSAGE01"), Bot);
  co_await cell->ForceAnalyzeAsObservable(kAnalysisSeconds);
  // Nothing awaits this window's own closing: the tour waits for the button's tap and then closes
  // the window itself.
  const Ref<AcTutorialWindow> openIt = co_await ShowWindowAsObservable(
      Bot, AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_ANALYSIS_MESSAGE02")), false);
  openIt->SetBackgroundVisibility(false);
  openIt->SetBackgroundButtonEnabled(false);
  openIt->SetIsArrowVisible(false);
  co_await WaitForTap(cell->BtnOpen(), touchBlock, GuideSizeNormal);
  const Ref<UiImage> primeLock = co_await GetChipRewardPrimeLockImageAsObservable();
  // The image's own active flag is kept, because the lock is switched on for the next message
  // whatever its state was.
  const bool wasLockShown = primeLock->Object().IsActiveSelf();
  primeLock->Object().SetActive(true);
  // The tour goes on when all three are done, so the progress is updated before the last two
  // messages are read.
  co_await Observe::WhenAllDone(
      guide->CloseAsObservable(), openIt->CloseAsObservable(),
      UpdateTutorialProgress({structure::TutorialId::TUTORIAL_ID_HOME_01_CHIP}));

  co_await Seconds(kChipWindowSeconds);
  co_await WaitForTap(co_await GetChipRewardCloseButtonAsObservable(), touchBlock, GuideSizeNormal);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ANALYSIS_MESSAGE03"), Mid);
  // The reward's close button has been tapped since the image was fetched, so the reference is
  // tested again before its flag goes back.
  if (primeLock) primeLock->Object().SetActive(wasLockShown);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ANALYSIS_MESSAGE04"), Mid);
  touchBlock->Close();
}

}  // namespace varnex
