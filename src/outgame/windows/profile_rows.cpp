/*
 * Fills player cards and recommendation rows from profiles, and carries out the follow, block and
 * favourite toggles on them. A follow or block press first fetches the player's deck, then opens
 * FollowWindow with a context built from it, and the window's callback sets the toggle to the
 * outcome. A favourite press goes straight to the server. Replies can arrive after a card has been
 * given another player, so each handler keeps what was shown at the press and compares it before
 * it draws. Follow, follower and block states come from the shared ObservableUserData.
 */
#include "outgame/windows/profile_rows.h"

#include "app/presentation/enume_ext.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_events.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/message/follow.h"
#include "protocol/message/friend.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Windows::FollowWindow;
using Windows::LoadedImage;
using Windows::WornHeroPicture;
using Context = FollowWindow::OpenContext;

Observable<Ptr<structure::FriendDeckInfo>> FetchDeck(int userId, bool latest) {
  return Windows::RequestFriendDeck(userId, latest, Windows::FriendDeckEntry::OfPlayerWithDeck);
}

// Searches the player's follow list and skips entries without a profile. The result is the list's
// own entry, not a copy, so OnFavoriteChanged can write the new flag through it. Null means that
// the user is not in the list.
Ptr<structure::UserFollowProfile> FollowEntryOf(int userId) {
  for (const auto& entry : ObservableUserData::Follow().List()) {
    if (entry && entry->profile && entry->profile->userId == userId) return entry;
  }
  return nullptr;
}

bool IsMutual(int userId) {
  return ObservableUserData::IsFollow(userId) && ObservableUserData::IsFollower(userId);
}

// Every list of players, found ones too, shows each one's hero as the card that it opens does.
void LoadFaces(const Ptr<structure::Profile>& user, UiImage& icon, UiImage& hero, UiImage& rank) {
  LoadedImage::Load(icon, ProfileExt::IconPath(user));
  WornHeroPicture::Load(hero, user);
  LoadedImage::Load(rank, EnumeExt::RankPath(user->battleRank));
}

}  // namespace

void ProfileComponent::OnStart() {
  // A card's layout may lack any of these toggles, so each is tested before it is wired up.
  if (tglFollow) tglFollow->OnValueChanged.Subscribe(this, [this](bool) { OnClickfollowButton(); });
  if (tglFavorite) {
    tglFavorite->OnValueChanged.Subscribe(this, [this](bool isOn) { OnFavoriteChanged(isOn); });
  }
  if (tglBlock) tglBlock->OnValueChanged.Subscribe(this, [this](bool) { OnClickBlockButton(); });
}

// A card shown on its own, such as a tournament's organiser, is given its item here alone, and
// drops what it was loading for the user it showed before.
void ProfileComponent::SetData(const Ptr<ProfileItem>& item) {
  // Must come before the loads below, because the official icon's load is handed to Disposables()
  // and would be dropped with the old ones.
  Dispose();
  // Set before the drawing starts, since DrawFavorite reads the user from it.
  Item = item;
  const Ptr<structure::Profile>& user = item->user;
  LoadFaces(user, *imgIcon, *imgHero, *imgRank);
  Disposables()->Own(ProfileExt::SetOfficialIcon(user, *imgOfficial));
  isPremium->SetActive(user->isPrime);
  txtName->SetText(ProfileExt::Name(user));
  lastLogin->SetText(Network::WebSocket::DateTimeExt::Format03(
      Network::WebSocket::ServerDateTime::FromUnixTime(user->lastLogin)));
  followNum->SetText(std::to_string(user->followNum));
  followerNum->SetText(std::to_string(user->followerNum));
  const auto& me = ObservableUserData::User();
  // The player's own card hides the follow and block toggles. Without user data no card counts as
  // the player's own.
  const bool isSelf = me && me->userId == user->userId;
  if (tglFollow) {
    tglFollow->Object().SetActive(!isSelf);
    tglFollow->SetIsOn(item->follow);
  }
  if (followType) followType->SetActive(IsMutual(user->userId));
  DrawFavorite();
  if (tglBlock) {
    tglBlock->Object().SetActive(!isSelf);
    tglBlock->SetIsOn(ObservableUserData::IsBlock(user->userId));
  }
}

// The favourite flag lives in the follow list's entry, so the toggle shows only for a user who has
// one. It is separate from SetData because following or unfollowing changes this while the card
// stays up.
void ProfileComponent::DrawFavorite() {
  if (!tglFavorite || !Item) return;
  const Ptr<structure::UserFollowProfile> entry = FollowEntryOf(Item->user->userId);
  tglFavorite->Object().SetActive(entry != nullptr);
  if (entry) tglFavorite->SetIsOn(entry->favoriteFlg);
}

void ProfileComponent::OnClickfollowButton() {
  // Held by pointer for the whole exchange, as Item may point to another player's data by the time
  // the deck or the window answers. The toggle is used below without a test, because its own
  // subscription is what leads here.
  const Ptr<ProfileItem> item = Item;
  const int userId = item->user->userId;
  FetchDeck(userId, item->isForciblyGetLatestInfo)
      .Subscribe(this, [this, item](const Ptr<structure::FriendDeckInfo>& deck) {
        const auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(item->follow), deck->profile);
        context->isShowBadReputationMenu = true;
        context->isHideBadReputationReason = true;
        // Remembered now, because the callback overwrites item->follow and still needs the old
        // state afterwards.
        const bool wasFollowing = item->follow;
        Windows::WindowsManager::Instance()->Show<FollowWindow>(
            context,
            [self = Ref(this), item, wasFollowing](const Ptr<structure::Profile>& profile) {
              // The item is updated even if the card is gone or shows someone else, so the next
              // card drawn from it is right. Only a new follow replaces the profile with the one
              // the window returns.
              item->follow = !wasFollowing;
              if (!wasFollowing) item->user = profile;
              // From here on only the card is drawn, and only if it still shows this item.
              if (!self || self->Item != item) return;
              self->followerNum->SetText(std::to_string(profile->followerNum));
              self->tglFollow->SetIsOn(item->follow);
              if (self->followType) {
                // Uses the state just stored in the item instead of asking IsMutual, so the mark
                // depends on the shared data only for the follower side.
                self->followType->SetActive(item->follow &&
                                            ObservableUserData::IsFollower(profile->userId));
              }
            },
            [self = Ref(this)] {
              // Following adds the entry that carries the favourite flag and unfollowing takes it
              // away, so the toggle is looked up again.
              if (self) self->DrawFavorite();
            });
      });
}

void ProfileComponent::OnClickBlockButton() {
  const Ptr<ProfileItem> item = Item;
  const int userId = item->user->userId;
  FetchDeck(userId, false)
      .Subscribe(this, [this, item, userId](const Ptr<structure::FriendDeckInfo>& deck) {
        // Read when the deck arrives, not at the press, so the window offers the action that fits
        // the state at that time.
        const bool wasBlocked = ObservableUserData::IsBlock(userId);
        const auto context = Windows::FollowContextOf(
            *deck, wasBlocked ? Context::Type::RemoveBlock : Context::Type::Block, item->user);
        Windows::WindowsManager::Instance()->Show<FollowWindow>(
            context, [self = Ref(this), item, wasBlocked](const Ptr<structure::Profile>&) {
              if (self && self->Item == item) self->tglBlock->SetIsOn(!wasBlocked);
              // Published even when the card has moved on, since lists elsewhere depend on the
              // block itself and not on this card.
              MessageBroker::Default().Publish(Events::BlockListChanged::Get());
            });
      });
}

void ProfileComponent::OnFavoriteChanged(bool isOn) {
  const int userId = Item->user->userId;
  // Only a followed user can be a favourite, so for others nothing is sent.
  if (!ObservableUserData::IsFollow(userId)) return;
  ObservableSocket::Request(message::ReqChangeFavoriteFollow{.userId = userId, .favoriteFlg = isOn})
      .CatchIgnore()
      .Subscribe(this, [this, userId, isOn](const auto&) {
        // The shared entry changes only after the server has answered; an error ends the request
        // without touching it. The entry is looked up anew because the list may have changed in
        // the meantime, and the toggle is set only if the card still shows the same user.
        if (const auto entry = FollowEntryOf(userId)) entry->favoriteFlg = isOn;
        if (Item && Item->user->userId == userId) tglFavorite->SetIsOn(isOn);
      });
}

void ProfileComponent::Describe(Schema<ProfileComponent>& schema) {
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(isPremium).Required();
  schema.VARNEX_FIELD(imgOfficial).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(lastLogin).Required();
  schema.VARNEX_FIELD(followNum).Required();
  schema.VARNEX_FIELD(followerNum).Required();
  schema.VARNEX_FIELD(imgRank).Required();
  // These four may be absent from a layout, which is why the drawing code tests them for null.
  schema.VARNEX_FIELD(tglFollow);
  schema.VARNEX_FIELD(followType);
  schema.VARNEX_FIELD(tglFavorite);
  schema.VARNEX_FIELD(tglBlock);
}
VARNEX_COMPONENT(ProfileComponent);

void ProfileList::Describe(Schema<ProfileList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(PageItemlimit);
  schema.VARNEX_FIELD(listItemLimit);
}
VARNEX_COMPONENT(ProfileList);

void RecommendComponent::OnStart() {
  tglFollow->OnValueChanged.Subscribe(this, [this](bool) { OnClickfollowButton(); });
}

void RecommendComponent::SetData(const RecommendItem& item) {
  const Ptr<structure::Profile>& user = item.profile;
  LoadFaces(user, *imgIcon, *imgHero, *imgRank);
  isPremium->SetActive(user->isPrime);
  AddDisposable(ProfileExt::SetOfficialIcon(user, *imgOfficial));
  txtName->SetText(ProfileExt::Name(user));
  txtLevel->SetText(std::to_string(ProfileExt::Level(user)));
  static constexpr std::array kReasons = {
      TEXT_ID_COMMON("TX_COMMON_PICKUP01"), TEXT_ID_COMMON("TX_COMMON_PICKUP02"),
      TEXT_ID_COMMON("TX_COMMON_PICKUP03"), TEXT_ID_COMMON("TX_COMMON_PICKUP04"),
      TEXT_ID_COMMON("TX_COMMON_PICKUP05")};
  // Types count from 1 and the array from 0: type 3 reads kReasons[2], while 0 or 6 leaves the
  // memo empty.
  const bool hasReason = item.type >= 1 && item.type <= std::ssize(kReasons);
  txtRecommendMemo->SetText(hasReason ? AcMasterDataText::GetText(kReasons[item.type - 1]) : "");
  if (followType) followType->SetActive(IsMutual(user->userId));
  tglFollow->SetIsOn(item.follow);
}

void RecommendComponent::OnClickfollowButton() {
  // Copies the row's data and position, because the list can give this cell to another entry
  // before the answers arrive.
  const RecommendItem shown = Item;
  const int index = Index;
  FetchDeck(shown.profile->userId, false)
      .Subscribe(this, [this, shown, index](const Ptr<structure::FriendDeckInfo>& deck) {
        const auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(shown.follow), shown.profile);
        Windows::WindowsManager::Instance()->Show<FollowWindow>(
            context, [self = Ref(this), shown, index](const Ptr<structure::Profile>& profile) {
              // A cell that now stands at another index belongs to another player. It is left
              // alone, and Followed is not raised either.
              if (!self || self->Index != index) return;
              self->Item.follow = !shown.follow;
              self->tglFollow->SetIsOn(self->Item.follow);
              if (self->followType) {
                self->followType->SetActive(self->Item.follow &&
                                            ObservableUserData::IsFollower(profile->userId));
              }
              // Tells the listeners of the surrounding list, if the row sits in one, that a follow
              // state has changed here.
              if (auto* list = self->GetComponentInParent<RecommendList>()) list->Followed.Emit();
            });
      });
}

void RecommendComponent::Describe(Schema<RecommendComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgOfficial).Required();
  schema.VARNEX_FIELD(isPremium).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(imgRank).Required();
  schema.VARNEX_FIELD(tglFollow).Required();
  schema.VARNEX_FIELD(txtRecommendMemo).Required();
  schema.VARNEX_FIELD(followType);
}
VARNEX_COMPONENT(RecommendComponent);

void RecommendList::SetData(int recommendNum) {
  // Kept in a member, so a new call replaces the subscription of the one before. If the request
  // fails, the list and its heading stay as they are.
  m_request =
      ObservableSocket::Request(message::ReqGetRecommendUser{.limit = recommendNum})
          .CatchIgnore()
          .Subscribe([self = Ref(this)](const Ptr<message::ResGetRecommendUser>& answer) {
            if (!self) return;
            std::vector<RecommendItem> items;
            for (const auto& entry : answer->recommendUser) {
              // Entries without a profile are left out, because the rows read the profile without
              // testing it.
              if (!entry || !entry->profile) continue;
              items.push_back({.type = entry->recommendType,
                               .profile = entry->profile,
                               .follow = ObservableUserData::IsFollow(entry->profile->userId)});
            }
            // Has to be decided before the items are moved into the list below. With no
            // recommendations the heading is hidden.
            if (self->heading) self->heading->SetActive(!items.empty());
            self->SetDataSource(std::move(items));
            self->UpdateItems();
          });
}

void RecommendList::Describe(Schema<RecommendList>& schema) {
  schema.Extends<Common::ListPanelBase>();
  schema.VARNEX_FIELD(heading);
}
VARNEX_COMPONENT(RecommendList);

}  // namespace varnex::Main::Community
