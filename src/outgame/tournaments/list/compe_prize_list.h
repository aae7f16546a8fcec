#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/records/text_id.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiText;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Sns {
class RewardUiSetter;
}

namespace varnex::Main::Competition {

// A kind of prize, in the order in which the lists show them, with its title.
struct CompePrizeKind {
  bool (AcMasterDataCompeRewardRecord::*IsOfKind)() const;
  AcMasterDataCompeReward::List (*Records)();
  TextKey Title;
};
extern const CompePrizeKind kCompePrizeKinds[5];

// One reward that a prize may give, and what the organiser pays for it.
struct CompePrizeItemRewardInfo {
  int Index = 0;  // slot 0 is reward01 and cost01
  int RewardId = 0;
  int Cost = 0;
};

// A row of the prize lists: a group title, or a prize with its chosen reward.
struct CompePrizeItem {
  enum class ECompePrizeItemType { Title, Reward, RewardNoWinner };
  using Record = Ptr<const AcMasterDataCompeRewardRecord>;

  CompePrizeItem();
  CompePrizeItem(std::string aTitle, bool aIsLock);
  // A prize to tick, offering the prize's rewards. The chosen slot falls back to the first reward.
  CompePrizeItem(bool aEditable, bool aIsChangebleCheck, bool aIsCheck, int aPrizeId,
                 int aSelectedRewardIndex, std::function<void()> aOnChangePrize);
  // A prize that was chosen already, shown with its reward.
  CompePrizeItem(int aPrizeId, int aRewardId);

  // What the organiser pays for it: the chosen reward's cost while ticked.
  int Cost() const;

  float Height = 0;
  ECompePrizeItemType Type = ECompePrizeItemType::Title;
  std::string Title;
  bool IsLock = false;
  bool Editable = false;
  bool IsChangeableCheck = false;
  bool IsCheck = false;
  std::string PrizeName;
  // Absent for a prize that the table lacks.
  Record CompeRewardRecord;
  // None for a prize without any reward.
  std::optional<CompePrizeItemRewardInfo> SelectedReward;
  std::vector<CompePrizeItemRewardInfo> RewardInfoList;
  std::function<void()> OnChangePrize;
};

using CompePrizeItemPtr = Ptr<CompePrizeItem>;

class CompePrizeComponent final : public Common::CustomListViewItem<CompePrizeItemPtr> {
 public:
  static void Describe(Schema<CompePrizeComponent>& schema);

  void OnStart() override;
  void SetData(const CompePrizeItemPtr& item) override;

 private:
  void DrawTitle(const CompePrizeItem& item);
  void DrawPrize(const CompePrizeItem& item);
  void UpdateButtons(const CompePrizeItem& item);
  void OnCheckChanged(bool isOn);
  // -1 for the reward before the chosen one, 1 for the one after it.
  void Step(int direction);

  Ref<SceneObject> m_goRootTitle;
  Ref<UiText> m_txtTitle;
  Ref<SceneObject> m_goLock;
  Ref<SceneObject> m_goRootPrize;
  Ref<UiToggle> m_tglCheck;
  Ref<SceneObject> m_tglCheckMask;
  Ref<UiText> m_txtPrizeName;
  Ref<UiButton> m_btnUp;
  Ref<UiButton> m_btnDown;
  Ref<Sns::RewardUiSetter> m_reward;
  Ref<SceneObject> m_rewardIcon;
  Ref<SceneObject> m_rewardText;
  Subscription m_checkChanged;
};

// The prizes of a tournament under their group titles: to choose in the prize window, or to read
// in the detail.
class CompePrizeList final
    : public Common::CustomListViewHeight<CompePrizeComponent, CompePrizeItemPtr> {
 public:
  void SetData(const std::vector<CompePrizeItemPtr>& items);
  int GetCost() const;
  // One reward for each ticked prize, in row order.
  std::vector<Ptr<common::CompetitionReward>> GetCompeRewardList() const;

 protected:
  using CustomListView::SetData;
  float HeightOf(CompePrizeItemPtr& item, int index) override;
};

}  // namespace varnex::Main::Competition
