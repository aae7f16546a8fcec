#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/ui/lists/list_view.h"

// Long lists, which keep rows only for the items in sight. A list and its row are one line each:
//   class MailRow : public CustomListViewItem<Mail> { void SetData(const Mail& mail) override; };
//   class MailList : public CustomListView<MailRow, Mail> {};
namespace varnex::Main::Common {

template <class T>
class CustomListViewItem : public UiListRow {
 public:
  // The list clears the subscriptions and stores Item before it calls this.
  virtual void SetData(const T& item) = 0;
  // For what the row subscribes to while it shows one item.
  Owner* Disposables() { return &disposables; }
  void Dispose() { disposables.DisposeOwned(); }

  T Item{};

 private:
  Owner disposables;
};

// The list measures such a row itself.
template <class T>
using CustomListViewItemHeight = CustomListViewItem<T>;

namespace detail {
// The scroll value that brings a row into sight; none if it is there.
std::optional<float> ScrollValueShowing(UiListViewBase& list, int index);
void SlideList(UiListViewBase& list, float value, bool refresh, bool animation,
               Event<>& onFinished);
}  // namespace detail

template <class TComponent, class TItem, ListKind Kind = ListKind::Uniform>
class CustomListView : public UiListView<TComponent, TItem> {
 public:
  CustomListView() : UiListView<TComponent, TItem>(Kind) {}

  void ScrollToAnim(int index, bool animation) {
    if (const auto value = detail::ScrollValueShowing(*this, index)) {
      SetScrollValueAnim(*value, true, animation);
    }
  }
  void SetScrollValueAnim(float value, bool refresh, bool animation) {
    detail::SlideList(*this, value, refresh, animation, onFinished);
  }
  void CopyItems() { copyItems = this->DataSource().Items(); }

  // An animated scroll has ended.
  Event<> onFinished;
  std::vector<TItem> copyItems;

 protected:
  void SetData(TComponent& row, const TItem& item) override {
    row.Dispose();
    row.Item = item;
    row.SetData(item);
  }
};

template <class TComponent, class TItem>
using CustomListViewHeight = CustomListView<TComponent, TItem, ListKind::Variable>;

template <class TComponent, class TItem>
using CustomTileView = CustomListView<TComponent, TItem, ListKind::Tiles>;

// The hint that more rows lie below a list: shown while they do, faded out while the list runs fast
// and back in as soon as it does not. A list follows it every frame, not only when it moves, since
// a drag can stop under the finger and the finger lift without moving the list again.
// `isHideScrollguide` is the list's own mark of the hint being faded out.
void FollowScrollGuide(const UiScrollView& scroll, SceneObject& guide, bool& isHideScrollguide);

// Works out, from how far a list is scrolled, which page is in sight and which to fetch.
class ListPager {
 public:
  // For items that the server sent and that the screen left out.
  void AddSkipItemCount(int count) { skipItemCount += count; }

  // With either at 0 the list does not page.
  int PageItemlimit = 0;
  int listItemLimit = 0;
  ReactiveProperty<int> OnPageChanged{Unpublished()};
  // The page that the screen is to fetch and append.
  ReactiveProperty<int> OnPageAdd{Unpublished()};

 protected:
  void FollowScroll(int itemCount, int lastVisibleIndex);
  void ResetPages();

 private:
  int currentLastVisibleIndex = -1;
  int currentPage = 0;
  int skipItemCount = 0;
};

// A subclass sets the two limits in its constructor, or declares them as fields.
template <class TComponent, class TItem, ListKind Kind = ListKind::Uniform>
class CustomListPageView : public CustomListView<TComponent, TItem, Kind>, public ListPager {
 public:
  void Clear() override {
    CustomListView<TComponent, TItem, Kind>::Clear();
    ResetPages();
  }

 protected:
  void OnCreate() override {
    UiListViewBase::OnCreate();
    this->ScrollView().Scrolled().Subscribe(
        this, [this] { FollowScroll(this->ItemCount(), this->GetLastVisibleIndex()); });
  }
};

}  // namespace varnex::Main::Common
