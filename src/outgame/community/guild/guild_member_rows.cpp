/*
 * Draws the two kinds of guild member row and carries out what their buttons ask. SetData fills a
 * row through DrawMember and switches its parts on or off; the click handlers set up in OnStart
 * read Item at the click, so a row acts on the item it holds then. A join request that has been
 * answered ends in the item's onTapCallbackCheckEntry, which lets the page that built the row take
 * it away. GuildTopProfileItem is shared by pointer, so a changed follow or comment is kept there
 * and not in the row.
 */
#include "outgame/community/guild/guild_member_rows.h"

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild/guild_confirmations.h"
#include "outgame/community/guild/guild_dialogs.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/message/friend.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Windows::LoadedImage;
using Windows::WindowsManager;
using Windows::WornHeroPicture;

// Icon, hero and rank have the same type and stand side by side, so a call that swaps two of them
// still compiles and draws the wrong pictures.
void DrawMember(const Ptr<structure::Profile>& profile, UiImage& icon, UiImage& hero, UiImage& rank,
                UiText& name, UiText& lastLogin) {
  LoadedImage::Load(icon, ProfileExt::IconPath(profile));
  WornHeroPicture::Load(hero, profile);
  LoadedImage::Load(rank, ProfileExt::BattleRankPath(profile));
  name.SetText(ProfileExt::Name(profile));
  // The time is read through the pointer here, so a null profile gets an empty text instead.
  lastLogin.SetText(profile
                        ? Network::WebSocket::DateTimeExt::Format03(
                              Network::WebSocket::ServerDateTime::FromUnixTime(profile->lastLogin))
                        : "");
}

}  // namespace

void GuildProfileComponent::OnStart() {
  m_btnMigration->Clicked().Subscribe(this, [this] {
    WindowsManager::Instance()->Show<Windows::GuildConfirmMigration>(
        Windows::GuildAndMember(Item.guild, Item.profile));
  });
  m_btnForceLeave->Clicked().Subscribe(this, [this] {
    WindowsManager::Instance()->Show<Windows::GuildConfirmForceLeave>(
        Windows::GuildAndMember(Item.guild, Item.profile));
  });
  m_btnEntryApprove->Clicked().Subscribe(this, [this] { Approve(); });
  m_btnEntryReject->Clicked().Subscribe(this, [this] { Reject(); });
}

void GuildProfileComponent::SetData(const GuildProfileItem& item) {
  // The row may have shown an item of another Type before, so all three roots go off first.
  // Without this, a row going from Migration to ForceLeave would show both buttons.
  m_goMigrationRoot->SetActive(false);
  m_goCheckEntryRoot->SetActive(false);
  m_goForceLeaveRoot->SetActive(false);
  DrawMember(item.profile, *m_imgIcon, *m_imgHero, *m_imgRank, *m_txtName, *m_lastLogin);
  switch (item.Type) {
    case EGuildProfileComponentType::Migration: m_goMigrationRoot->SetActive(true); break;
    case EGuildProfileComponentType::CheckEntry: m_goCheckEntryRoot->SetActive(true); break;
    case EGuildProfileComponentType::ForceLeave: m_goForceLeaveRoot->SetActive(true); break;
  }
}

void GuildProfileComponent::Approve() {
  // The answer can come after the row has been given another item, so the lambdas keep their own
  // copy of this one, callback included.
  const GuildProfileItem item = Item;
  // A full guild stops here: with 30 members and a capacity of 30 the dialog opens, no request is
  // sent and the callback does not run, so the application stays listed.
  if (Guild_Extensions::MemberNum(item.guild) >= item.guild->memberCapacity) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_ERROR_TITLE")),
        AcMasterDataText::GetText(TEXT_ID_NETWORK("ERROR_GUILD_MEMBER_CAPACITY_OVER")));
    return;
  }
  ObservableSocket::Request(message::ReqGuildJoinRequestApprove{.guildId = item.guild->guildId,
                                                                .userId = item.profile->userId})
      .Subscribe(
          ProcessOwner(),
          [item](const auto&) {
            if (item.onTapCallbackCheckEntry) item.onTapCallbackCheckEntry(item, true);
          },
          [item](const StreamError& error) {
            // A failed approval reports false, as a rejection does, and only from the dialog's
            // callback, so the player sees the error before the list changes.
            OutgameDialogManager::Instance()->ShowInfomationDialog(error, [item] {
              if (item.onTapCallbackCheckEntry) item.onTapCallbackCheckEntry(item, false);
            });
          });
}

void GuildProfileComponent::Reject() {
  const GuildProfileItem item = Item;
  // Success and failure both report false; the failure path hands this lambda to the dialog, which
  // puts the message first.
  const auto resolve = [item] {
    if (item.onTapCallbackCheckEntry) item.onTapCallbackCheckEntry(item, false);
  };
  ObservableSocket::Request(message::ReqGuildJoinRequestCancel{.guildId = item.guild->guildId,
                                                               .userId = item.profile->userId})
      .Subscribe(
          ProcessOwner(), [resolve](const auto&) { resolve(); },
          [resolve](const StreamError& error) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(error, resolve);
          });
}

// OnStart and SetData use these fields without a null check, so a field made optional here needs a
// check there.
void GuildProfileComponent::Describe(Schema<GuildProfileComponent>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_lastLogin).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_goMigrationRoot).Required();
  schema.VARNEX_FIELD(m_btnMigration).Required();
  schema.VARNEX_FIELD(m_goCheckEntryRoot).Required();
  schema.VARNEX_FIELD(m_btnEntryApprove).Required();
  schema.VARNEX_FIELD(m_btnEntryReject).Required();
  schema.VARNEX_FIELD(m_goForceLeaveRoot).Required();
  schema.VARNEX_FIELD(m_btnForceLeave).Required();
}
VARNEX_COMPONENT(GuildProfileComponent);

GuildProfileList::GuildProfileList() {
  // The note follows changes of the data source rather than calls of SetData, so a row removed
  // straight from DataSource(), as GuildCheckEntryView does, counts too.
  m_onChange = DataSource().Changed().Subscribe([this] {
    if (emptyNote) emptyNote->SetActive(DataSource().IsEmpty());
  });
}

void GuildProfileList::Describe(Schema<GuildProfileList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(emptyNote);
}
VARNEX_COMPONENT(GuildProfileList);

bool GuildTopProfileItem::IsMine() const {
  const auto& user = ObservableUserData::User();
  // Without a user or a profile the answer is false, and SetData then treats the row as another
  // player's.
  return user && profile && profile->userId == user->userId;
}

void GuildTopProfileComponent::OnStart() {
  m_btnTop->Clicked().Subscribe(this, [this] { OpenProfile(); });
  m_btnInputComment->Clicked().Subscribe(this, [this] { EditComment(); });
}

void GuildTopProfileComponent::SetData(const Ptr<GuildTopProfileItem>& item) {
  DrawMember(item->profile, *m_imgIcon, *m_imgHero, *m_imgRank, *m_txtName, *m_lastLogin);
  const bool isMember = item->guild->joinStatus == structure::Guild::JoinStatus::JOINED;
  // With the default heights a joined guild gives 232 and any other status 160; the taller row
  // goes with the comment box that isMember also turns on.
  const float height = static_cast<float>(isMember ? m_heightJoin : m_heightNotJoin);
  Object().GetOrAddComponent<UiLayoutItem>().SetPreferredSize(kAxisY, height);
  // Kept on the item too, because the layout item belongs to the row and is overwritten when the
  // row takes another item.
  item->Height = height;
  m_goComment->SetActive(isMember);
  ShowComment(item->comment);
  // The player's own row offers the comment editor and cannot open the profile; other rows do the
  // reverse.
  m_btnInputComment->Object().SetActive(item->IsMine());
  m_btnTop->SetInteractable(!item->IsMine());
}

void GuildTopProfileComponent::OpenProfile() {
  const Ptr<GuildTopProfileItem> item = Item;
  const int userId = item->profile->userId;
  Windows::RequestFriendDeck(userId, false, Windows::FriendDeckEntry::OfPlayerWithDeck)
      .Subscribe(this, [item](const Ptr<structure::FriendDeckInfo>& deck) {
        // The follow flag is read when the deck arrives, not at the click. The window's callback
        // below flips it on the shared item, so false becomes true and the next opening starts
        // from the new state.
        const auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(item->follow), item->profile);
        context->dontRedisplayWhenReturn = true;
        context->isShowBadReputationMenu = true;
        context->isHideBadReputationReason = true;
        WindowsManager::Instance()->Show<Windows::FollowWindow>(
            context, [item](const Ptr<structure::Profile>&) { item->follow = !item->follow; });
      });
}

void GuildTopProfileComponent::EditComment() {
  const Ptr<GuildTopProfileItem> item = Item;
  WindowsManager::Instance()->Show<Windows::GuildCommentInput>(
      Windows::GuildAndComment(item->guild, item->comment),
      [self = Ref(this), item](const std::string& comment) {
        item->comment = comment;
        // self is empty if the row is gone, and Item differs if the row has been reused; either
        // way the text waits on the item until SetData draws it.
        if (self && self->Item == item) self->ShowComment(comment);
        // The guild holds its own copy of the comments, so this member's entry is brought into
        // line as well. The loop ends at the first match.
        for (const auto& message : item->guild->guildUserMessage) {
          if (message && message->userId == item->profile->userId) {
            message->message = comment;
            break;
          }
        }
      });
}

void GuildTopProfileComponent::ShowComment(const std::string& comment) {
  m_txtComment->SetText(comment);
  // The text and its placeholder take turns: an empty comment hides the first and shows the
  // second, if the layout has one.
  m_txtComment->Object().SetActive(!comment.empty());
  if (m_goNoComment) m_goNoComment->SetActive(comment.empty());
}

void GuildTopProfileComponent::Describe(Schema<GuildTopProfileComponent>& schema) {
  // The heights have defaults in the class and ShowComment checks m_goNoComment, so these three
  // are not Required.
  schema.VARNEX_FIELD(m_heightJoin);
  schema.VARNEX_FIELD(m_heightNotJoin);
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_lastLogin).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_btnTop).Required();
  schema.VARNEX_FIELD(m_goComment).Required();
  schema.VARNEX_FIELD(m_txtComment).Required();
  schema.VARNEX_FIELD(m_goNoComment);
  schema.VARNEX_FIELD(m_btnInputComment).Required();
}
VARNEX_COMPONENT(GuildTopProfileComponent);

// The guide shows while more lies below, and fades out while the list is flung. The list can come
// to rest, or grow, without a scroll, so it follows every frame.
void GuildTopProfileList::OnLateUpdate() {
  // The base update comes first, so the guide is set from the list as that update leaves it.
  CustomListView::OnLateUpdate();
  if (imgGuideScroll) Common::FollowScrollGuide(ScrollView(), *imgGuideScroll, isHideScrollguide);
}

void GuildTopProfileList::Describe(Schema<GuildTopProfileList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(imgGuideScroll);
}
VARNEX_COMPONENT(GuildTopProfileList);

}  // namespace varnex::Main::Community::UserGuild
