/*
 * Lists the members of a lounge so that the player can follow them, kick them or hand over the
 * host's role, and fills the faces that show a single member. A broker message brings the mode,
 * which the view keeps until its tables are loaded and then passes to the list together with the
 * members. Those are gathered from the heroes in the lounge and from the players recorded as
 * temporarily away. Each row shows the button of its mode, which opens the matching window, and a
 * confirmed kick takes the member out of both the list and the away record.
 */
#include "lobby/ui/members/member_list_view.h"

#include "app/game_status.h"
#include "app/presentation/enume_ext.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/members/lobby_player_extensions.h"
#include "lobby/ui/windows/lobby_confirm_windows.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/account/account_table.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_events.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/common/lobby_player.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"

namespace varnex::Lobby {
namespace {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;
using Main::Windows::LoadedImage;

// Gives 0 while no user record is loaded, so that callers can compare ids without a null test.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

}  // namespace

void MemberListView::Describe(Schema<MemberListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(memberListList).Required();
}

VARNEX_COMPONENT(MemberListView);

void MemberListView::OnStart() {
  MainContentView::OnStart();
  MessageBroker::Default().Receive<Main::Events::MainContentViewEvents::ShowMemberList>().Subscribe(
      this, [this](const Main::Events::MainContentViewEvents::ShowMemberList& event) {
        // Stored before Show, because BeforeDisplay reads it. The cast is unchecked: a number
        // outside the known modes gives an empty list, since CanVisiblePlayer refuses it.
        argument = {.Mode = static_cast<ViewMode>(event.Argument())};
        Show();
      });
}

Observable<bool> MemberListView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::Load<AcMasterDataHero>())
      .Select([this](Unit) {
        // The members are gathered after the loads, so the list reflects the lounge at the moment
        // of display and not of the request.
        memberListList->SetData(argument, GetFilteredPlayers(argument.Mode));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

std::vector<Ptr<common::LobbyPlayer>> MemberListView::GetFilteredPlayers(ViewMode mode) {
  std::vector<Ptr<common::LobbyPlayer>> members;
  // Both sources below go through this filter, which also drops null records.
  const auto take = [&](const Ptr<common::LobbyPlayer>& member) {
    if (member && CanVisiblePlayer(mode, *member)) members.push_back(member);
  };
  // The view can open without a battle manager, so both the switcher and its manager are tested.
  // The away players are still listed then.
  if (AcBattleManagerSwitcher::IsValid()) {
    if (AcBattleManagerBase* manager = AcBattleManagerSwitcher::Instance()->battleManager().Get()) {
      for (const AcBattleHeroControl* hero : manager->AllPlayerList()) {
        // Heroes whose player is not a lobby player fail the cast and are left out.
        const auto player =
            hero ? std::dynamic_pointer_cast<AcLobbyPlayer>(hero->BattlePlayer()) : nullptr;
        if (player) take(player->LobbyPlayerLink());
      }
    }
  }
  // Players who are away are read from the status manager's own record and follow those who are
  // present.
  if (AcLobbyPlayerStatusManager::IsValid()) {
    for (const auto& member : AcLobbyPlayerStatusManager::Instance()->GetTempLeavePlayerList()) {
      take(member);
    }
  }
  return members;
}

// Following lists everybody, the player included, while kicking and handing over leave the player
// out. With own id 7 and members 7 and 9, Follow shows both and the other two modes show 9.
bool MemberListView::CanVisiblePlayer(ViewMode mode, const common::LobbyPlayer& member) {
  switch (mode) {
    case ViewMode::Follow: return true;
    case ViewMode::Kick:
    case ViewMode::TransferHost: return member.userId != OwnUserId();
  }
  // Reached by a mode outside the enumeration, for which nobody is listed.
  return false;
}

void MemberListList::SetData(const MemberListView::Argument& argument,
                             const std::vector<Ptr<common::LobbyPlayer>>& members) {
  std::vector<MemberListItem> items;
  for (const Ptr<common::LobbyPlayer>& member : members) {
    // Each item carries the view's argument, so a row can choose its button without asking the
    // view.
    items.push_back({.Argument = argument, .Target = member});
  }
  SetNewItems(std::move(items));
}

void MemberListList::RemoveData(int userId) {
  // Works on a copy and hands it back as a new set of items. Entries without a member are kept.
  std::vector<MemberListItem> items = DataSource().Items();
  const auto removed = std::erase_if(items, [userId](const MemberListItem& item) {
    return item.Target && item.Target->userId == userId;
  });
  // Skipped when nobody matched, so the rows are not bound again for nothing.
  if (removed > 0) SetNewItems(std::move(items));
}

VARNEX_COMPONENT(MemberListList);

void MemberListComponent::Describe(Schema<MemberListComponent>& schema) {
  schema.VARNEX_FIELD(memberListList);
  schema.VARNEX_FIELD(icon).Required();
  schema.VARNEX_FIELD(rank).Required();
  schema.VARNEX_FIELD(hero).Required();
  schema.VARNEX_FIELD(userName).Required();
  schema.VARNEX_FIELD(userLevel).Required();
  schema.VARNEX_FIELD(followButton).Required();
  schema.VARNEX_FIELD(kickButton).Required();
  schema.VARNEX_FIELD(transferHostButton).Required();
  schema.VARNEX_FIELD(hostLabel).Required();
  schema.VARNEX_FIELD(leaveLabel).Required();
  schema.VARNEX_FIELD(oneselfObject).Required();
}

VARNEX_COMPONENT(MemberListComponent);

void MemberListComponent::OnStart() {
  // A row that was not given its list looks for it among its parents. The result may still be
  // null, which is why OnMemberKick tests it.
  if (!memberListList) memberListList = GetComponentInParent<MemberListList>();
  ButtonExtensions::OnClickUniqueAsObservable(*followButton).Subscribe(this, [this] {
    ShowFollowWindow();
  });
  ButtonExtensions::OnClickUniqueAsObservable(*kickButton).Subscribe(this, [this] {
    ShowMemberKickWindow();
  });
  ButtonExtensions::OnClickUniqueAsObservable(*transferHostButton).Subscribe(this, [this] {
    ShowTransferHostWindow();
  });
}

// Each load replaces the image's earlier one, so a picture of the row's former member never
// lands on the new one.
void MemberListComponent::SetData(const MemberListItem& item) {
  // May be null. The row then gets empty picture paths, an empty name and the level for 0
  // experience, and its labels are hidden.
  const Ptr<common::LobbyPlayer>& member = item.Target;
  LoadedImage::Load(*icon, LobbyPlayer_Extensions::IconPath(member));
  LoadedImage::Load(*rank, member ? EnumeExt::RankPath(member->battleRank) : std::string());
  LoadedImage::Load(*hero, LobbyPlayer_Extensions::HeroMenuPath(member));
  userName->SetText(LobbyPlayer_Extensions::Name(member));
  // The record holds experience points, not a level, so the level is looked up in the account
  // table.
  userLevel->SetText(
      std::to_string(AcMasterDataAccount::GetLevelData(member ? member->exp : 0).level));
  oneselfObject->SetActive(member && member->userId == OwnUserId());
  SetVisibleButton(item.Argument.Mode);
  // A record without status information counts as present.
  leaveLabel->SetActive(member && member->statusInfo &&
                        member->statusInfo->status ==
                            common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE);
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  // The host is taken from the current room, not from the member's record. Without a room no row
  // bears the label.
  hostLabel->SetActive(member && room && member->userId == room->hostUserId);
}

// All three buttons are set each time, because a reused row may still show the button of another
// mode.
void MemberListComponent::SetVisibleButton(MemberListView::ViewMode mode) {
  followButton->Object().SetActive(mode == MemberListView::ViewMode::Follow);
  kickButton->Object().SetActive(mode == MemberListView::ViewMode::Kick);
  transferHostButton->Object().SetActive(mode == MemberListView::ViewMode::TransferHost);
}

void MemberListComponent::ShowFollowWindow() {
  const Ptr<common::LobbyPlayer> member = Item.Target;
  // The player's own row is listed in Follow mode too, so a tap on it has to be ignored here.
  if (!member || member->userId == OwnUserId()) return;
  // An answer without a deck opens nothing.
  Main::Windows::RequestFriendDeck(member->userId, true, Main::Windows::FriendDeckEntry::First)
      .Subscribe(Disposables(), [](const Ptr<structure::FriendDeckInfo>& deck) {
        // The follow state is looked up when the answer arrives, so the window offers the action
        // that fits at that moment. A deck without a profile is looked up under id 0.
        const int followed = deck->profile ? deck->profile->userId : 0;
        auto context = Main::Windows::FollowContextOf(
            *deck,
            Main::Windows::FollowActionFor(UserEx::IsFollow(ObservableUserData::User(), followed)),
            deck->profile);
        context->isForciblyGetLatestInfo = true;
        Main::Windows::WindowsManager::Instance()->Show<Main::Windows::FollowWindow>(context);
      });
}

void MemberListComponent::ShowMemberKickWindow() {
  Main::Windows::WindowsManager::Instance()->Show<Windows::LobbyConfirmMemberKick>(
      Windows::LobbyConfirmMemberKick::Argument{.TargetUser = Item.Target,
                                                .OnKick = [row = Ref(this)] {
                                                  // The row may be gone by the time the player
                                                  // confirms. The reference is tested for that, where
                                                  // a bare pointer would dangle.
                                                  if (row) row->OnMemberKick();
                                                }});
}

void MemberListComponent::ShowTransferHostWindow() {
  Main::Windows::WindowsManager::Instance()->Show<Windows::LobbyConfirmTransferHost>(
      Windows::LobbyConfirmTransferHost::Argument{.TargetUser = Item.Target});
}

// The user is read once: removing rows binds this row to another member.
void MemberListComponent::OnMemberKick() {
  const int userId = Item.Target ? Item.Target->userId : 0;
  if (memberListList) memberListList->RemoveData(userId);
  // The away record has to go as well: GetFilteredPlayers reads it, and a kicked member who was
  // away would be listed again at the next opening.
  if (AcLobbyPlayerStatusManager::IsValid()) {
    AcLobbyPlayerStatusManager::Instance()->RemoveTempLeavePlayerList(userId);
  }
}

void LobbyMemberFace::Describe(Schema<LobbyMemberFace>& schema) {
  schema.VARNEX_FIELD(icon).Required();
  schema.VARNEX_FIELD(rank).Required();
  schema.VARNEX_FIELD(hero).Required();
  schema.VARNEX_FIELD(userName).Required();
}

// Fills a face the same way as a list row. A null member gives empty paths and an empty name.
void LobbyMemberFace::Fill(const Ptr<common::LobbyPlayer>& member) const {
  LoadedImage::Load(*icon, LobbyPlayer_Extensions::IconPath(member));
  LoadedImage::Load(*rank, member ? EnumeExt::RankPath(member->battleRank) : std::string());
  LoadedImage::Load(*hero, LobbyPlayer_Extensions::HeroMenuPath(member));
  userName->SetText(LobbyPlayer_Extensions::Name(member));
}

// The player's own record, beside members' records: its hero in the costume that it wears, as the
// lounge shows it walking and the members' faces show theirs.
void LobbyMemberFace::Fill(const Ptr<structure::User>& user) const {
  LoadedImage::Load(*icon, UserEx::IconPath(user));
  LoadedImage::Load(*rank, user ? EnumeExt::RankPath(user->battleRank) : std::string());
  // A member's record brings its costume number along. Here just the main hero's id is passed, and
  // the worn costume is left to OwnWornPicture.
  LoadedImage::Load(*hero, user ? HeroInfoExt::OwnWornPicture(user->mainHeroId) : std::string());
  userName->SetText(UserEx::Name(user));
}

}  // namespace varnex::Lobby
