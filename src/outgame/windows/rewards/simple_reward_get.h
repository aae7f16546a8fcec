#pragma once

#include <deque>

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

class RewardFace;

struct SimpleRewardGetItem {
  // Empties the caller's list, so that the same rewards do not pop up again.
  static SimpleRewardGetItem Create(std::vector<int>& rewardIds, bool groupBy) {
    return {groupBy, std::exchange(rewardIds, {})};
  }
  static SimpleRewardGetItem Create(std::vector<int>&& rewardIds, bool groupBy) {
    return Create(rewardIds, groupBy);
  }

  // Shows equal ids once, with their total.
  bool groupBy = false;
  std::vector<int> rewardIdList;
};

// The rewards just received, one to a page. It submits true however it closes.
class SimpleRewardGet final : public BaseWindowCallback<SimpleRewardGetItem, bool> {
 public:
  using Item = SimpleRewardGetItem;

  static void Describe(Schema<SimpleRewardGet>& schema);
  void Close() override { CloseWith(true); }

 private:
  struct Page {
    int rewardId = 0;
    int count = 1;
  };

  void OnWindowStart() override;
  void BeforeOpen(const Item& shown) override;
  void BeforeOpen() override;
  void MakePages();
  void UpdateView();
  void ShowTotal(const Page& page);

  Ref<RewardFace> reward;
  Ref<UiText> txtRewardInfo;
  Ref<UiButton> btnNext;
  Ref<Tween> tweener;
  std::deque<Page> m_pages;
  Subscription m_load;
};

}  // namespace varnex::Main::Windows
