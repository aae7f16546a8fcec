#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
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

// The member list, the notices of members who come and go, and the mission list of the
// tournament room. The room builds their items; these lists order, draw and answer taps.
namespace varnex::Main::Competition {

using ViewStep = std::function<Observable<>()>;

struct CompeMemberItem {
  CompeMemberItem(const Ptr<common::CompeMemberProfile>& aCompeProfile, ViewStep aOnMoveToGuildView,
                  ViewStep aOnReturnFromGuildView);

  Ptr<structure::Profile> Profile;
  int CompeJoinDate = 0;
  common::CompetitionTeam Team{};
  bool Follow = false;
  ViewStep OnMoveToGuildView;
  ViewStep OnReturnFromGuildView;
};

using CompeMemberItemPtr = Ptr<CompeMemberItem>;

class CompeMemberComponent final : public Common::CustomListViewItem<CompeMemberItemPtr> {
 public:
  static void Describe(Schema<CompeMemberComponent>& schema);

  void OnStart() override;
  void SetData(const CompeMemberItemPtr& item) override;

 private:
  void OpenProfile();

  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgRank;
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgHero;
  Ref<UiButton> m_btnTop;
  Ref<UiImage> m_imgTeam;
  Color m_colBlueTeam = kWhite;
  Color m_colRedTeam = kWhite;
  Ref<SceneObject> m_goSelf;
};

// Members by when they joined, then by user id.
class CompeMemberList final
    : public Common::CustomListView<CompeMemberComponent, CompeMemberItemPtr> {
 public:
  static void Describe(Schema<CompeMemberList>& schema);

  void SetData(const std::vector<CompeMemberItemPtr>& items);
  void AddData(const CompeMemberItemPtr& item);
  void RemoveData(int userId);
  // Negative when x comes first.
  static int Compare(const CompeMemberItem& x, const CompeMemberItem& y);

 protected:
  using CustomListView::SetData;

 private:
  void Sort();
};

class CompeJustJoinComponent final
    : public Common::CustomListViewItem<Ptr<message::PshMemberListUpdate>> {
 public:
  static void Describe(Schema<CompeJustJoinComponent>& schema);

  void SetData(const Ptr<message::PshMemberListUpdate>& item) override;

 private:
  Ref<UiText> m_txtPlayerName;
  Ref<UiText> m_txtMessage;
};

class CompeJustJoinList final
    : public Common::CustomListView<CompeJustJoinComponent, Ptr<message::PshMemberListUpdate>> {
 public:
  // Oldest first.
  void SetData(const std::deque<Ptr<message::PshMemberListUpdate>>& queue);

 protected:
  using CustomListView::SetData;
};

struct CompeMissionItem {
  explicit CompeMissionItem(const Ptr<common::CompeMission>& aMission);

  std::string Title;
  int RewardId = 0;
  int CurrentCount = 0;
  int TotalCount = 0;
  // False for a mission whose prize the table lacks.
  bool IsKnown = false;
};

class CompeMissionComponent final : public Common::CustomListViewItem<Ptr<CompeMissionItem>> {
 public:
  static void Describe(Schema<CompeMissionComponent>& schema);

  void SetData(const Ptr<CompeMissionItem>& item) override;
  // From 0 to 1; empty for a mission that asks for nothing.
  static float Progress(const CompeMissionItem& item);

 private:
  Ref<UiText> m_txtTitle;
  Ref<Sns::RewardUiSetter> m_reward;
  Ref<SceneObject> m_imgComplete;
  Ref<UiImage> m_imgProgress;
  Ref<UiText> m_txtProgress;
};

class CompeMissionList final
    : public Common::CustomListView<CompeMissionComponent, Ptr<CompeMissionItem>> {
 public:
  static void Describe(Schema<CompeMissionList>& schema);

  // Missions whose prize the table lacks are left out.
  void SetData(const std::vector<Ptr<CompeMissionItem>>& items);

 protected:
  using CustomListView::SetData;

 private:
  Ref<SceneObject> m_goNoData;
};

}  // namespace varnex::Main::Competition
