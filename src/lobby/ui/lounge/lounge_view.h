#pragma once

#include <map>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiDropdown;
}

namespace varnex::Main::Sns::Lounge {

class LoungeList;

// The lounges that the player can go to, filtered by topic or by followed hosts, page by page.
// Showing it also leaves a lounge that the server still counts the player in.
class LoungeView final : public Common::MainContentView {
 public:
  static constexpr int FilterIdDefault = 0;
  static constexpr int FilterIdFollowingHost = 1;

  static void Describe(Schema<LoungeView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnPullToRefresh() { loadContents(true); }
  void UpdatePasswordFlag(int64_t roomId, bool isPassword);

  const Ref<LoungeList>& List() const { return m_LoungeList; }
  int CurrentFilterId() const { return m_CurrentFilterId; }
  bool IsLoading() const { return m_LoadingFlg; }

  void OnStart() override;

  // Set by the lounge menu: the note of an empty list shows below the lounges too.
  bool isTestMode = false;

 private:
  Routine Prepare(Observer<bool> result);
  static Observable<Unit> LeaveHeldLounge();
  void SetFilterDropdown();
  void OnFilterChanged(int index);
  bool PassesFilter(const common::ChatRoomInfo& info, int filterId) const;
  std::vector<Ptr<common::ChatRoomInfo>> Kept(const message::ResGetChatRoomList& page,
                                              int filterId) const;
  void loadContents(bool isRefresh);
  Routine FillList(int filterId);
  void LoadNextPage();
  void OnScrollUpdate();

  std::vector<Ptr<common::ChatRoomInfo>> m_ChatRoomInfoList;
  int64_t m_NextRequestSeq = 0;
  int m_NextRequstInvitedIndex = 0;
  bool m_LoadingFlg = false;
  std::map<int, int> m_FilterDropdownIdxMap;
  int m_CurrentFilterId = FilterIdDefault;
  Ref<LoungeList> m_LoungeList;
  Ref<UiDropdown> m_FilterDropdown;
  float m_customListItemHeight = 230;
  Vec2 m_openTweenFrom{0};
  Vec2 m_openTweenTo{0};
  Subscription m_fill;
  Subscription m_nextPage;
};

}  // namespace varnex::Main::Sns::Lounge
