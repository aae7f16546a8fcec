#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {
class RewardUiSetter;
}

namespace varnex::Main::Competition {

class CompeListView;

// A tournament as a row of the list, with the times that follow from its start.
struct CompeInfoItem {
  explicit CompeInfoItem(Ptr<common::CompetitionRoom> aCompeRoomInfo);

  // Shared with the other holders of the tournament.
  Ptr<common::CompetitionRoom> CompeRoomInfo;
  // Set by the list that shows the item.
  DateTime StartDate;
  DateTime EndDate;
  DateTime ResultDate;
  std::vector<int> TopRewardIdList;
  bool IsFixedCardLevel = false;
  bool IsCardLimited = false;
  bool IsHeroLimited = false;
};

using CompeInfoItemPtr = Ptr<CompeInfoItem>;

// What a cell's time area shows at a moment.
struct CompeTimeLeft {
  // Results: its results are due to the player, who opens it to see them.
  enum class State { Open, Received, Started, Ended, Results, CalledOff };
  State state = State::Open;
  // Empty for the start date, which has no label.
  std::string labelKey;
  std::string text;
  // Five minutes or less to go.
  bool isLittle = false;
};
CompeTimeLeft DescribeTimeLeft(const CompeInfoItem& item, DateTime now);

// One tournament: its name, organiser, members, prizes, rules, and the time to its next phase.
class CompeInfoComponent final : public Common::CustomListViewItem<CompeInfoItemPtr> {
 public:
  static void Describe(Schema<CompeInfoComponent>& schema);

  void OnStart() override;
  void SetData(const CompeInfoItemPtr& aItem) override;
  void UpdateTimeLeft();

 private:
  void OnTap();

  Ref<CompeListView> m_compeListView;
  Ref<UiButton> m_btnTop;
  Ref<SceneObject> m_imgDone;
  Ref<UiText> m_txtCompeName;
  Ref<SceneObject> m_imgLock;
  Ref<UiText> m_txtTimePrefix;
  Ref<UiText> m_txtTimeLeft;
  Ref<UiText> m_txtLittleTimeLeft;
  Ref<UiText> m_txtTimeSuffix;
  Ref<UiText> m_txtOwner;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ref<UiText> m_txtOpenTime;
  Ref<SceneObject> m_goTime;
  Ref<SceneObject> m_goEnd;
  Ref<SceneObject> m_goCalledOff;
  Ref<SceneObject> m_goStarted;
  std::vector<Ref<Sns::RewardUiSetter>> m_reward;
  Ref<SceneObject> m_imgOfficial;
  Ref<SceneObject> m_goRule2on2;
  Ref<SceneObject> m_goRuleFixedCardLevel;
  Ref<SceneObject> m_goRuleCardLimited;
  Ref<SceneObject> m_goRuleHeroLimited;
  Ref<SceneObject> m_goGrayout;
};

// The tournaments in the order that matters to the player, their clocks running.
class CompeInfoList final : public Common::CustomListView<CompeInfoComponent, CompeInfoItemPtr> {
 public:
  enum class ECompeListPriority {
    P01_OwnerInSession,
    P02_JoinedInSession,
    P03_NotReceivedReward,
    P04_Recruit,
    P05_OwnerFinished,
    P06_JoinedFinished,
    P07_NotJoinedInSession,
    P08_NotJoinedFinish,
  };

  // Dates the items, then replaces the rows by them or puts them in front, and sorts.
  void SetData(const std::vector<CompeInfoItemPtr>& itemList, bool aIsClearAndSet);
  void SortList();
  void RemoveData(int aRoomId);
  // Start, end and result in server time, from the record and the tunable aggregate time.
  static void SetDates(CompeInfoItem& item);
  // Negative when x comes first.
  static int Compare(const CompeInfoItem& x, const CompeInfoItem& y, DateTime now);
  static ECompeListPriority PriorityOf(const CompeInfoItem& item, DateTime now);

 protected:
  using CustomListView::SetData;
  void OnStart() override;

 private:
  DateTime m_now;
};

}  // namespace varnex::Main::Competition
