/*
 * Holds the scrolling logic of long lists that does not depend on their row types: bringing a row
 * into sight, fading the hint for more rows, and paging. CustomListView calls the detail
 * functions, and CustomListPageView calls FollowScroll on each scroll event and ResetPages when it
 * is cleared.
 */
#include "outgame/home/widgets/list_views.h"

#include <cmath>

#include "engine/anim/tween/tweens.h"

namespace varnex::Main::Common {

std::optional<float> detail::ScrollValueShowing(UiListViewBase& list, int index) {
  if (index < list.GetFirstVisibleIndex(true)) return list.GetItemPosition(index);
  if (index > list.GetLastVisibleIndex(true)) return list.GetItemPositionBottom(index);
  return std::nullopt;
}

void detail::SlideList(UiListViewBase& list, float value, bool refresh, bool animation,
                       Event<>& onFinished) {
  constexpr float kLeastMove = 0.1f;
  constexpr float kSeconds = 0.25f;
  UiScrollView& scroll = list.ScrollView();
  // So small a move is dropped entirely: no refresh, and onFinished is not emitted. A jump without
  // animation does not emit it either.
  if (std::abs(value - scroll.Offset()) <= kLeastMove) return;
  if (animation) {
    auto& slide = Tween::Begin<FloatTween>(list.Container().Object(), kSeconds);
    slide.from = scroll.Offset();
    slide.to = value;
    // Drops handlers that an earlier slide left on this tween, which would otherwise run again
    // beside the new ones.
    slide.DisposeOwned();
    slide.ValueChanged().Subscribe(&slide, [&scroll](float offset) { scroll.SetOffset(offset); });
    slide.Finished().Subscribe(&slide, [&onFinished] { onFinished.Emit(); });
  } else {
    scroll.SetOffset(value);
  }
  if (refresh) list.UpdateView();
}

void FollowScrollGuide(const UiScrollView& scroll, SceneObject& guide, bool& isHideScrollguide) {
  // Of the content, in units per second.
  constexpr float kFastSpeed = 10;
  constexpr float kFadeSeconds = 0.25f;
  constexpr float kSightTolerance = 0.5f;
  const float most = scroll.MaxOffset();
  guide.SetActive(most > kSightTolerance && scroll.Offset() < most - kSightTolerance);
  const bool isFast = std::abs(scroll.Velocity()[scroll.Axis()]) > kFastSpeed;
  // Starts a fade only when the speed crosses the limit; otherwise each frame would restart it.
  if (isFast == isHideScrollguide) return;
  isHideScrollguide = isFast;
  auto& fade = Tween::Begin<AlphaTween>(guide, kFadeSeconds);
  fade.from = isFast ? 1.0f : 0.0f;
  fade.to = isFast ? 0.0f : 1.0f;
}

// Skipped items count towards both numbers. With 20 items to a page, 37 in the list and 3 skipped,
// the total is 40: last visible index 36 gives 39 and page 1, while 37 gives 40, past the end, and
// asks for page 2 if listItemLimit is above 40.
void ListPager::FollowScroll(int itemCount, int lastVisibleIndex) {
  const int total = itemCount + skipItemCount;
  if (PageItemlimit == 0 || listItemLimit == 0 || total == 0) return;
  const int last = lastVisibleIndex + skipItemCount;
  if (std::exchange(currentLastVisibleIndex, last) == last) return;
  const int page = last / PageItemlimit;
  if (page == currentPage) return;
  if (last < total) {
    currentPage = page;
    OnPageChanged.SetValue(page);
  } else if (total >= page * PageItemlimit && total < listItemLimit) {
    OnPageAdd.SetValue(page);
  }
}

// Sets both properties without notifying, so that clearing a list does not trigger a fetch.
void ListPager::ResetPages() {
  OnPageChanged.SetValueAndNotNotify(0);
  OnPageAdd.SetValueAndNotNotify(0);
  currentLastVisibleIndex = -1;
  currentPage = 0;
  skipItemCount = 0;
}

}  // namespace varnex::Main::Common
