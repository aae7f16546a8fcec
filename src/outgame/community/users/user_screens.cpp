/*
 * Drives the player search, the friend code screen and the community menu. Search sends the typed
 * name to the server and turns the answer into rows, using the follow and block caches that
 * BeforeDisplay loaded. The friend code screen shows, copies, shares and replaces the player's own
 * code, which it reads from the cached user, and submits another player's code. A successful
 * submission is written straight into the follow caches and counters that other views read.
 * CommunityPanel wires the guild button and the official links, and shows the block button
 * according to a tunable.
 */
#include "outgame/community/users/user_screens.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/message/account.h"
#include "protocol/message/friend.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::User {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Both keys are looked up at the time of the call, so the main text group should be loaded by
// then.
void Inform(TextKey title, TextKey message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText(title), MainText(message));
}

// Read by ResetCode for the warning before a change and by ChangeCode for the refusal after it, so
// both dates rest on the same figure.
int CodeCoolingHours() { return ToInt(TunableOf({"FRIEND_CODE_PARAM", 1})); }

}  // namespace

void SearchUserView::OnStart() {
  MainContentView::OnStart();
  btnSearch->Clicked().Subscribe(this, [this] { Search(); });
  nameField->SubmitsBy(btnSearch);
}

// Puts the screen back to its starting state at each display: recommendations visible, results
// hidden, name field empty. This happens before the loads, so the previous search doesn't show
// while they run.
Observable<bool> SearchUserView::BeforeDisplay(MainContentView*) {
  recommendList->Object().SetActive(true);
  profileList->Object().SetActive(false);
  nameField->InputField()->SetText("");
  // The block and follow ids are loaded here because Search reads both caches without loading them
  // itself.
  return Observe::WhenAllDone(
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataExItemIcon,
                                        AcMasterDataHero>(),
             ObservableUserData::GetFollow(300.0), ObservableUserData::GetFollowId(true),
             ObservableUserData::GetFollowerId(true), ObservableUserData::GetBlockId(true))
      .Select([this](Unit) {
        recommendList->SetData(3);
        // The limit comes from the tunables, so it is set after the loads rather than in OnStart.
        nameField->LengthLimit = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void SearchUserView::Search() {
  // The results take the place of the recommendations at the first search; later searches find
  // them visible and skip the swap.
  if (!profileList->Object().IsActiveSelf()) {
    recommendList->Object().SetActive(false);
    profileList->Object().SetActive(true);
  }
  const std::string words = nameField->Text();
  // An empty name is answered locally with a dialog, and no request is sent.
  if (words.empty()) {
    Inform(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"), TEXT_ID_MAIN("TX_PROFILE_ERROR_NAME_EMPTY"));
    profileList->Object().SetActive(false);
    return;
  }
  // The handler runs for an answer alone, so after a failed request the earlier rows stay in
  // place.
  ObservableSocket::Request(message::ReqSearchUser{.words = words})
      .CatchIgnore()
      .Subscribe(this, [this](const Ptr<message::ResSearchUser>& answer) {
        std::vector<Ptr<structure::Profile>> found;
        for (const auto& profile : answer->profile) {
          // Null entries must go before the sort, which reads lastLogin through the pointer.
          if (profile) found.push_back(profile);
        }
        // Latest login first, with ties in the server's order: logins of 30, 50 and 50 come out as
        // 50, 50, 30, the two 50s unswapped.
        std::ranges::stable_sort(found, std::greater{}, &structure::Profile::lastLogin);
        std::vector<Ptr<ProfileItem>> rows;
        for (const auto& profile : found) {
          // Blocked players are dropped on this side, so a search that the server answered with
          // three profiles can still end with no rows.
          if (ObservableUserData::IsBlock(profile->userId)) continue;
          rows.push_back(MakePtr<ProfileItem>(ProfileItem{
              .user = profile, .follow = ObservableUserData::IsFollow(profile->userId)}));
        }
        // Taken before the move, after which the vector's content can't be relied on.
        const bool isEmpty = rows.empty();
        profileList->SetData(std::move(rows));
        if (isEmpty)
          Inform(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"), TEXT_ID_MAIN("TX_SEARCH_PLAYER_MSG_01"));
      });
}

void SearchUserView::Describe(Schema<SearchUserView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(nameField).Required();
  schema.VARNEX_FIELD(btnSearch).Required();
  schema.VARNEX_FIELD(recommendList).Required();
  schema.VARNEX_FIELD(profileList).Required();
}
VARNEX_COMPONENT(SearchUserView);

void FriendInviteView::UserCodeViewController::Describe(Schema<UserCodeViewController>& schema) {
  schema.VARNEX_FIELD(m_TextUserCode).Required();
  schema.VARNEX_FIELD(m_ButtonCodeReset).Required();
  schema.VARNEX_FIELD(m_ButtonCopy).Required();
  schema.VARNEX_FIELD(m_ButtonInvite).Required();
}

void FriendInviteView::InputCodeViewController::Describe(Schema<InputCodeViewController>& schema) {
  schema.VARNEX_FIELD(m_InputFieldFriendCode).Required();
  schema.VARNEX_FIELD(m_ButtonSubmit).Required();
}

void FriendInviteView::OnStart() {
  MainContentView::OnStart();
  m_UserCode.m_ButtonCopy->Clicked().Subscribe(this, [] {
    // The code is read at the tap, so a code changed since the screen opened is the one copied.
    // With no cached user, the clipboard is left alone.
    if (const auto& user = ObservableUserData::User()) Device::SetClipboard(user->friendCode);
  });
  m_UserCode.m_ButtonInvite->Clicked().Subscribe(this, [this] { Share(); });
  // Each tap asks anew, so a failed change leaves the button working.
  m_UserCode.m_ButtonCodeReset->Clicked().Subscribe(this, [this] { ResetCode(); });
  m_InputCode.m_ButtonSubmit->Clicked().Subscribe(this, [this] { Submit(); });
  m_InputCode.m_InputFieldFriendCode->KeepWholeText();
}

// The code appears once the text and the account table have loaded. The length limit is the second
// value of the tunable whose first value is the waiting time in hours.
Observable<bool> FriendInviteView::BeforeDisplay(MainContentView*) {
  return Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::Load<AcMasterDataAccount>())
      .Select([this](Unit) {
        ShowCode();
        m_InputCode.m_InputFieldFriendCode->LengthLimit =
            ToInt(TunableOf({"FRIEND_CODE_PARAM", 2}));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Reads the cached user, so a new code has to be stored there before this is called. Without a
// user, the text is blank.
void FriendInviteView::ShowCode() {
  const auto& user = ObservableUserData::User();
  m_UserCode.m_TextUserCode->SetText(user ? user->friendCode : "");
}

// Asks before changing the code and names the day until which the next change will be barred. The
// day is counted on the server's clock from the opening of the dialog: with 48 hours, asking on
// the 3rd names the 5th.
void FriendInviteView::ResetCode() {
  const std::string barredUntil =
      ServerDateTime::Now().AddHours(CodeCoolingHours()).ToString("yyyy/MM/dd");
  // Take(1) ends the subscription at the first answer, so one dialog leads to at most one change;
  // cancelling sends nothing.
  OutgameDialogManager::Instance()
      ->ShowConfirmCancelDialogAsObservable(
          MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
          Format(MainText(TEXT_ID_MAIN("TX_RESET_FRIEND_CODE_CONFIRM")), barredUntil))
      .Take(1)
      .Subscribe(this, [this](bool isOk) {
        if (isOk) ChangeCode();
      });
}

void FriendInviteView::ChangeCode() {
  ObservableSocket::Request(message::ReqChangeFriendCode{})
      .CatchIgnore()
      .Subscribe(this, [this](const Ptr<message::ResChangeFriendCode>& answer) {
        // An empty code in a successful answer means that the server refused the change because
        // the waiting time isn't over.
        if (answer->friendCode.empty()) {
          // The refusal names the last change and the earliest next one: changed on the 3rd at
          // 10:00 with 48 hours to wait, it gives the 5th at 10:00.
          const DateTime last =
              ServerDateTime::FromUnixTime(static_cast<int>(answer->lasteUpdateDate));
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              MainText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
              Format(MainText(TEXT_ID_MAIN("TX_RESET_FRIEND_CODE_WARNING")),
                     last.ToString("yyyy/MM/dd HH:mm"),
                     last.AddHours(CodeCoolingHours()).ToString("yyyy/MM/dd HH:mm")));
          return;
        }
        // Stored in the cached user first, because ShowCode, the copy button and Share all take
        // the code from there.
        if (const auto& user = ObservableUserData::User()) user->friendCode = answer->friendCode;
        ShowCode();
      });
}

void FriendInviteView::Submit() {
  const Util::CorrectedInputField& input = *m_InputCode.m_InputFieldFriendCode;
  // Overlong entries stop here with their own message, without a request.
  if (!input.IsLessThanLimit()) {
    Inform(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR"), TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED"));
    return;
  }
  // An empty entry is sent as any other: the server refuses it as a code of the wrong length, and
  // the player meets the one refusal that every unusable code gets.
  ObservableSocket::Request(message::ReqFriendInvite{.friendCode = input.Text()})
      .Subscribe(
          this,
          [](const Ptr<message::ResFriendInvite>& answer) {
            Inform(TEXT_ID_MAIN("TX_COMMUNITY_FRIEND_INVITE_DIALOG_HEAD"),
                   TEXT_ID_MAIN("TX_COMMUNITY_FRIEND_INVITE_RECV"));
            const auto& followed = answer->followUserProfile;
            // The invitation has been accepted by now, so the message stands even if the answer
            // holds no profile to add to the caches.
            if (!followed || !followed->profile) return;
            const int userId = followed->profile->userId;
            const auto& user = ObservableUserData::User();
            // Brings the caches up to date without fetching them again. The test keeps a player
            // who was already followed from being added or counted twice: 4 followed becomes 5 for
            // a new one and stays 4 otherwise.
            if (!ObservableUserData::IsFollow(userId)) {
              ObservableUserData::FollowId().Put(userId);
              // The whole entry is added, not just the id, because the list of followed players is
              // built from these entries and their profiles.
              ObservableUserData::Follow().List().push_back(followed);
              if (user) ++user->followNum;
            }
            // Tested apart from the follow, since the other player may have followed this one
            // before the code was used, or the reverse.
            if (!ObservableUserData::IsFollower(userId)) {
              ObservableUserData::FollowerId().Put(userId);
              if (user) ++user->followerNum;
            }
          },
          [](const StreamError&) {
            Inform(TEXT_ID_MAIN("TX_COMMUNITY_FRIEND_INVITE_DIALOG_HEAD"),
                   TEXT_ID_MAIN("TX_COMMUNITY_FRIEND_INVITE_RECV_ERROR"));
          });
}

// Puts the current code into the invitation text and hands it to the device's share function;
// without a cached user, the code's place is left empty.
void FriendInviteView::Share() {
  const auto& user = ObservableUserData::User();
  Device::Share(Format(MainText(TEXT_ID_MAIN("TX_COMMUNITY_FRIEND_INVITE_SEND")),
                       user ? user->friendCode : ""));
}

void FriendInviteView::Describe(Schema<FriendInviteView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_UserCode);
  schema.VARNEX_FIELD(m_InputCode);
}
VARNEX_COMPONENT(FriendInviteView);

}  // namespace varnex::Main::Community::User

namespace varnex::Main::Community {

void CommunityPanel::OnStart() {
  m_ButtonGuild->Clicked().Subscribe(this, [] {
    // Tested at the tap, as the manager may not exist at that moment; the tap then does nothing.
    if (UserGuild::GuildMenuManager::IsValid()) {
      UserGuild::GuildMenuManager::Instance()->ShowMyGuild(true);
    }
  });
  // This link and the two below are read from the settings at the tap, not when the panel starts.
  m_ButtonOfficialTwitter->Clicked().Subscribe(
      this, [] { Device::OpenUrl(Settings::Text("official_social_url")); });
  m_ButtonOfficialCommunity->Clicked().Subscribe(
      this, [] { Device::OpenUrl(Settings::Text("official_community_url")); });
  m_ButtonOfficialWiki->Clicked().Subscribe(
      this, [] { Device::OpenUrl(Settings::Text("official_wiki_url")); });
  CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(this, [this] {
    const int blocking = ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 6}));
    // The block button shows for the value 1 and is hidden for any other. Until the tables have
    // loaded, it stays as the scene set it.
    m_ButtonBlock->Object().SetActive(blocking == 1);
  });
}

// Raises the button's own click event, so opening from code runs the same handlers as a tap; with
// no handler subscribed, nothing happens.
void CommunityPanel::OpenFriendInvite() { m_ButtonFriendInvite->Clicked().Emit(); }

void CommunityPanel::Describe(Schema<CommunityPanel>& schema) {
  schema.VARNEX_FIELD(m_ButtonFriendInvite).Required();
  schema.VARNEX_FIELD(m_ButtonFollow).Required();
  schema.VARNEX_FIELD(m_ButtonFollower).Required();
  schema.VARNEX_FIELD(m_ButtonBlock).Required();
  schema.VARNEX_FIELD(m_ButtonUserSerach).Required();
  schema.VARNEX_FIELD(m_ButtonGuild).Required();
  schema.VARNEX_FIELD(m_ButtonOfficialTwitter).Required();
  schema.VARNEX_FIELD(m_ButtonOfficialCommunity).Required();
  schema.VARNEX_FIELD(m_ButtonOfficialWiki).Required();
}
VARNEX_COMPONENT(CommunityPanel);

// Registers the base view's fields and adds none of its own.
void CommunityView::Describe(Schema<CommunityView>& schema) { schema.Extends<MainContentView>(); }
VARNEX_COMPONENT(CommunityView);

}  // namespace varnex::Main::Community
