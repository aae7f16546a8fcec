#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Competition {
class CompePrizeList;
struct CompePrizeItem;
}  // namespace varnex::Main::Competition

namespace varnex::Main::Windows {

// The prizes that a new tournament offers: the organiser ticks prizes and picks each one's reward
// while the total cost follows. Edits count only once submitted; closing otherwise undoes them.
// The item tells whether the tournament is two against two.
class CompeSelectPrize final : public BaseWindowCallback<bool, Ref<Competition::CompePrizeList>> {
 public:
  using Rows = std::vector<Ptr<Competition::CompePrizeItem>>;

  static void Describe(Schema<CompeSelectPrize>& schema);

  // Builds the rows from the prize table, ticking the saved rewards, and takes them as submitted.
  // The create form reads the cost and the rewards from the list that it returns.
  Ref<Competition::CompePrizeList> Init(const std::vector<Ptr<common::CompetitionReward>>& saved);
  void Close() override;
  int Cost() const { return m_cost; }

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void Submit();
  void Confirm();
  void Revert();
  void ShowRows();
  void UpdateCost();
  static void CopyRows(const Rows& source, Rows& destination);

  Ref<UiButton> m_btnSubmit;
  Ref<Competition::CompePrizeList> m_prizeList;
  Ref<UiText> m_txtCost;
  Ref<UiText> m_txtExplain;
  Rows m_prizeItemListWork;
  Rows m_prizeItemListFix;
  int m_cost = 0;
};

}  // namespace varnex::Main::Windows
