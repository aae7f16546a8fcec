#pragma once

#include "masterdata/master_data_utility.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

namespace varnex::Main::Battle::Rank {

// A member's place in an arena room; a waiting one has nobody yet.
struct FriendDeckListItem {
  Ptr<structure::FriendDeckInfo> frendDeck;
  bool waiting = true;
};

class FriendDeckListComponent final
    : public Main::Common::FixedListPanelComponent<FriendDeckListItem> {
 public:
  static void Describe(Schema<FriendDeckListComponent>& schema);
  void SetData(const FriendDeckListItem& item) override;

 private:
  Ref<UiText> txtUserName;
  Ref<SceneObject> imgPrimeIcon;
  Ref<UiImage> imgUserIcon;
  Ref<UiImage> imgUserRank;
  Ref<UiImage> imgHero;
  // Its parent is the member's frame.
  Ref<UiText> txtHeroName;
  Ref<UiImage> imgHeroType;
  Ref<SceneObject> imgWaiting;
};

// The places of an arena room, which keep their order: a leaving member leaves a waiting place.
class FriendDeckListPanel final
    : public Main::Common::FixedListPanel<FriendDeckListComponent, FriendDeckListItem> {
 public:
  void SetData(std::vector<FriendDeckListItem> items);
  // Every place waits.
  void InitData(int count);
  // Fills the first waiting place.
  void SetFriendDeck(const Ptr<structure::User>& user, const Ptr<structure::HeroInfo>& hero,
                     const Ptr<structure::BattleDeckInfo>& deck);
  // Empties the first place of that user.
  void UnsetFriendDeck(int userId);

 private:
  void Redraw(size_t index);
};

// The room in which friends gather before they queue together. It mirrors the room's pushes,
// which it hears from its first start on, also under other views.
class ArenaRoomView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<ArenaRoomView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnConnect(bool connect) override;
  void OnStart() override;

  void SetFriendDeck(const message::PshArenaRoom& push);
  void UnsetFriendDeck(int userId);
  int RoomId() const { return roomId; }

 private:
  void OnArenaRoom(const message::PshArenaRoom& push);
  void OnDeleted();
  void Start();
  void Invite();
  Observable<bool> Open();
  Routine UnblockBack();

  Ref<UiText> txtRoomId;
  Ref<Util::ToggleButton> tglRoomId;
  Ref<UiButton> btnGame;
  Ref<UiButton> btnLine;
  Ref<UiButton> btnStart;
  Ref<FriendDeckListPanel> friendDeckListPanel;
  Ref<MainContentView> waitingRankMatch;
  int roomId = 0;
  bool blockBack = false;
  // Set once the room has been closed by another member or a lost connection.
  bool m_givenUp = false;
  int teamMaxNum = AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
};

}  // namespace varnex::Main::Battle::Rank
