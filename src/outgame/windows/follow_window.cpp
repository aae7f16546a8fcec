/*
 * Shows another player's profile and carries out one main action on them: follow, unfollow, block
 * or unblock. BeforeOpen waits for the tables, Fill draws what the context already holds, and
 * RequestUser then fetches guilds and favourites for TakeUser. Each opening raises m_show, and
 * answers compare it so that a late one does not alter the window of another player. Follow and
 * block answers update the shared user data even when the window has gone. Side trips to a guild
 * or the report window close this one and bring it back through Redisplay.
 */
#include "outgame/windows/follow_window.h"

#include <algorithm>

#include "app/presentation/enume_ext.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/url.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/card_widgets.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/profile_favorite_lists.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_notices.h"
#include "protocol/message/follow.h"
#include "protocol/message/friend.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/highlight.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/highlight.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Community::UserGuild::GuildMiniIconItem;
using Network::WebSocket::ObservableSocket;
using Type = FollowWindowOpenContext::Type;
using Util::HomeUtil;
using Util::SoundSeMain;

// The bound is inclusive: 0 to 14 have a picture, and anything outside leaves the rank empty.
constexpr int kHighestRank = 14;

// Chooses between two ways to report: a menu with a list of reasons, or a single button with a
// confirmation. SetReportControls, OnClickReport and SendReport must agree on it.
bool IsMenuMode() { return ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 6})) != 0; }

void AddId(CacheData::IdCache& ids, int userId) { ids.Put(userId); }
void RemoveId(CacheData::IdCache& ids, int userId) { ids.Remove(userId); }

// The follow list is kept in the server's order, without keys.
std::vector<Ptr<structure::UserFollowProfile>>& FollowList() {
  return ObservableUserData::Follow().List();
}

// Entries and their profiles may be null, so both are tested before the id is read.
bool IsProfileOf(const Ptr<structure::UserFollowProfile>& entry, int userId) {
  return entry && entry->profile && entry->profile->userId == userId;
}

void RemoveFollowEntry(int userId) {
  std::erase_if(FollowList(), [userId](const auto& entry) { return IsProfileOf(entry, userId); });
}

// A block past the tables' limit is not asked for: the player is told the limit instead. Both
// ways to block, the main button and the toggle, stop here.
bool StopsAtBlockLimit() {
  const int limit = ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 1}));
  // With a limit of 3, two blocked players let the request through and three stop it.
  if (std::ssize(ObservableUserData::BlockId().List()) < limit) return false;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_FOLLOW_DIALOG_BLOCK_LIMIT")));
  return true;
}

}  // namespace

bool FollowWindow::IsEnabledOfProfileLabel() {
  return ToInt(TunableOf({"FOLLOW_DIALOG_LAYOUT", 2})) > 0;
}

// Returns null when the answer has no deck for that player; entries without a profile are passed
// over.
Ptr<structure::FriendDeckInfo> FollowWindow::DeckOf(const message::ResGetFriendDeck& answer,
                                                    int userId) {
  for (const Ptr<structure::FriendDeckInfo>& entry : answer.deckList) {
    if (entry && entry->profile && entry->profile->userId == userId) return entry;
  }
  return nullptr;
}

std::vector<Ptr<structure::CardInfo>> FollowWindow::CardsOf(
    const structure::FriendDeckInfo& entry) {
  const Ptr<structure::BattleDeckInfo>& deck = entry.deckInfo;
  if (!deck) return {};
  // A missing card stays in the list as null, so a position in the list is still the slot in the
  // deck. No deck at all gives an empty list.
  return {deck->card1, deck->card2, deck->card3, deck->card4};
}

// Gives 0 when there is no item or no player, so callers can ask without testing either.
int FollowWindow::ShownUserId() const { return item && item->user2 ? item->user2->userId : 0; }

void FollowWindow::Ready(Ptr<OpenContext> context, Submit submit, Action closed) {
  // A copy is kept because the original is moved into the base on the next line, and Redisplay
  // needs it to show the window again with the same callback.
  m_submit = submit;
  BaseWindowCallback::Ready(std::move(context), std::move(submit), std::move(closed));
}

void FollowWindow::OnWindowStart() {
  // Skips a button that is not there and ties each subscription to the window.
  const auto unique = [this](UiButton* button, auto handler) {
    if (button) Own(ButtonExtensions::OnClickUnique(*button, handler));
  };
  unique(btnFollow.Get(), [this] { OnClickMain(); });
  unique(m_ButtonBadReputation.Get(), [this] { OnClickReport(); });
  unique(m_btnMenu.Get(), [this] { OnClickMenu(); });
  // The entry in the menu and the separate button lead to the same handler; SetReportControls
  // decides which of them can be reached.
  unique(m_btnBadReputation.Get(), [this] { OnClickReport(); });
  unique(m_btnTwitter.Get(), [this] { OnClickTwitter(); });
  unique(m_btnClose.Get(), [this] { CloseAndReturn(); });
  const std::array cards = {card1.Get(), card2.Get(), card3.Get(), card4.Get()};
  for (int slot = 0; slot < std::ssize(cards); ++slot) {
    // The slot is captured by value, so each card opens the details with its own position.
    cards[slot]->OnClick.Subscribe(
        this, [this, slot](const Ptr<structure::CardInfo>& card) { cardParam->Show(card, slot); });
  }
  tglFavorite->OnValueChanged.Subscribe(this, [this](bool isOn) { OnFavoriteChanged(isOn); });
  tglBlock->OnValueChanged.Subscribe(this, [this](bool isOn) { OnBlockChanged(isOn); });
  if (m_btnBadReputation && m_btnBadReputation->Object().Parent()) {
    // The report button sits in a row and the row in the panel that unfolds, so the tween is
    // looked for two levels up. Without one twnMenu is null and the menu button does nothing.
    twnMenu = m_btnBadReputation->Object().Parent()->Parent()->GetComponent<ScaleTween>();
  }
  if (twnMenu) {
    // Parks the panel at its start value, so it does not unfold by itself when the window appears.
    twnMenu->SetEnabled(false);
    twnMenu->SetCurrentValueToStart();
  }
}

void FollowWindow::BeforeOpen(const Ptr<OpenContext>& context) {
  // Marks a new opening, which makes answers still on their way to the previous one fail their
  // comparison.
  ++m_show;
  // Drops the loads and subscriptions of the previous opening, so an unfinished one cannot fill
  // this window with the old player.
  m_pictures.DisposeOwned();
  m_userRequest = {};
  if (profileListRoot) {
    auto& rect = profileListRoot->GetOrAddComponent<UiRect>();
    // Only the vertical offset is reset, so a list scrolled for the last player starts from 0
    // again.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
  }
  const auto loads = Observe::WhenAllDone(
      ObservableMasterData::Load<AcMasterDataHero, AcMasterDataCard, AcMasterDataCardExp,
                                 AcMasterDataCardSkill, AcMasterDataExItemIcon,
                                 AcMasterDataExItemProfileLabel>(),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::EXITEM));
  // Fill reads names, texts and pictures from these tables, so it must wait for all of them. The
  // context is captured by pointer and stays alive until then.
  loads.Subscribe(&m_pictures, [this, context](Unit) { Fill(*context); });
}

void FollowWindow::Fill(const OpenContext& context) {
  if (context.user2) FillPlayer(*context.user2, context.mainHero);
  // Must come before SetTypeTexts, which shows the toggle again for a player who is being
  // followed.
  tglFavorite->Object().SetActive(false);
  const bool hasTwitter = context.user2 && !context.user2->twitterScreenName.empty();
  if (m_goTwitter) m_goTwitter->SetActive(hasTwitter);
  SetTypeTexts(context);
  const std::array cards = {card1.Get(), card2.Get(), card3.Get(), card4.Get()};
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    // A slot is shown only if the list reaches it and holds a card: with two cards, slots 2 and 3
    // are hidden.
    const bool has = slot < context.cardInfoList.size() && context.cardInfoList[slot];
    cards[slot]->Object().SetActive(has);
    if (has) cards[slot]->SetData(context.cardInfoList[slot]);
  }
  cardParam->Init();
  // Clears the previous player's guilds at once; the new ones come only with the answer in
  // TakeUser.
  guildMiniIconList->SetData(std::vector<GuildMiniIconItem>{});
  RequestUser(context);
  SetReportControls(context);
}

void FollowWindow::FillPlayer(const structure::Profile& profile,
                              const Ptr<structure::HeroInfo>& mainHero) {
  // The helpers below take a shared pointer, so the profile is copied into one.
  const auto shared = MakePtr<structure::Profile>(profile);
  LoadedImage::Load(*imgIcon, ProfileExt::IconPath(shared));
  // The player's hero as others see it in battles and lounges, in the costume that it wears.
  const int heroId = profile.mainHeroId;
  // The costume belongs to one hero. If mainHero is missing or is a different hero from the
  // profile's, costume 0 is used.
  const bool isWorn = mainHero && mainHero->heroId == heroId;
  LoadedImage::Load(*imgHero, HeroInfoExt::WornPicture(heroId, isWorn ? mainHero->costumeNo : 0));
  imgPremium->SetActive(profile.isPrime);
  // Owned by m_pictures, so the next opening ends it together with the other loads.
  m_pictures.Own(ProfileExt::SetOfficialIcon(shared, *imgOfficial));
  txtName->SetText(ProfileExt::Name(shared));
  lastLogin->SetText(Network::WebSocket::DateTimeExt::Format03(
      Network::WebSocket::ServerDateTime::FromUnixTime(profile.lastLogin)));
  followNum->SetText(std::to_string(profile.followNum));
  followerNum->SetText(std::to_string(profile.followerNum));
  // Both directions are needed; following or being followed alone does not light the mark.
  imgMutualFollow->SetActive(ObservableUserData::IsFollow(profile.userId) &&
                             ObservableUserData::IsFollower(profile.userId));
  tglBlock->SetIsOn(ObservableUserData::IsBlock(profile.userId));
  const int rank = static_cast<int>(profile.battleRank);
  if (rank >= 0 && rank <= kHighestRank) {
    LoadedImage::Load(*imgRank, EnumeExt::RankPath(rank));
  } else {
    // The load is cleared as well as the sprite, so that neither the last player's rank nor a
    // picture still loading shows up here.
    LoadedImage::Clear(*imgRank);
    imgRank->SetSprite(nullptr);
  }
}

void FollowWindow::SetTypeTexts(const OpenContext& context) {
  switch (context.type) {
    case Type::Follow:
      txtHeader->SetText(AcTextSetter::GetFollowText());
      txtButton->SetText(AcTextSetter::GetToFollowText());
      SetButtonIcon("icons/follow");
      break;
    case Type::RemoveFollow:
      txtHeader->SetText(AcTextSetter::GetRemoveFollow());
      txtButton->SetText(AcTextSetter::GetRelease());
      SetButtonIcon("icons/minus");
      // The favourite flag belongs to a follow, so the toggle is offered only if the player is
      // still in the follow list, whatever the context says.
      if (ObservableUserData::IsFollow(ShownUserId())) {
        tglFavorite->Object().SetActive(true);
        tglFavorite->SetIsOn(context.isFollowingAndFavorite);
      }
      break;
    case Type::Block:
      txtHeader->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_FOLLOW_DIALOG_BLOCK")));
      txtButton->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MENU_BLOCK_DO_BLOCK")));
      SetButtonIcon("icons/block");
      break;
    case Type::RemoveBlock:
      txtHeader->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MENU_BLOCK_REMOVE_BLOCK")));
      txtButton->SetText(AcTextSetter::GetRelease());
      SetButtonIcon("icons/minus");
      break;
  }
}

void FollowWindow::SetButtonIcon(const std::string& assetPath) {
  if (imgButtonIcon) LoadedImage::Load(*imgButtonIcon, assetPath);
}

void FollowWindow::SetReportControls(const OpenContext& context) {
  if (!IsMenuMode()) {
    m_ButtonBadReputation->Object().SetActive(context.isShowBadReputationMenu);
    m_btnMenu->Object().SetActive(false);
    return;
  }
  m_ButtonBadReputation->Object().SetActive(false);
  if (twnMenu) {
    // Puts the panel back to its folded state, since the previous opening may have left it open or
    // halfway.
    twnMenu->SetEnabled(false);
    twnMenu->ResetTime();
    twnMenu->SetFactor(0);
    twnMenu->SetCurrentValueToStart();
  }
  m_btnMenu->Object().SetActive(context.isShowBadReputationMenu);
  if (context.isShowBadReputationMenu && m_btnBadReputation->Object().Parent()) {
    // Hides the whole row and not just the button, because the rows are what is counted below.
    m_btnBadReputation->Object().Parent()->SetActive(!context.isHideBadReputationReason);
  }
  // A menu left with no row to show offers no button, nor room for one: it opened an empty panel.
  const auto& rows = twnMenu ? twnMenu->Object().Children() : std::vector<SceneObject*>{};
  // Looks at each row's own flag, which does not depend on whether the panel around it is active.
  const bool hasRow =
      std::ranges::any_of(rows, [](SceneObject* row) { return row->IsActiveSelf(); });
  if (SceneObject* holder = m_btnMenu->Object().Parent()) {
    // The holder is hidden only when the menu was wanted but has no row. When the menu was not
    // wanted the holder stays active and the button itself is off.
    holder->SetActive(!context.isShowBadReputationMenu || hasRow);
  }
}

void FollowWindow::RequestUser(const OpenContext& context) {
  const message::ReqUser request{.userId = ShownUserId(),
                                 .currentFlg = context.isForciblyGetLatestInfo};
  // The number is captured by value, so the answer can be compared with the opening that asked for
  // it.
  const int show = m_show;
  m_userRequest = ObservableSocket::Request(request).CatchIgnore().Subscribe(
      [self = Ref(this), show](const Ptr<message::ResUser>& answer) {
        if (self && self->m_show == show && answer->user) self->TakeUser(*answer->user);
      });
}

void FollowWindow::TakeUser(const structure::User& user) {
  // Sorted in a copy, as the answer is passed as const.
  std::vector<Ptr<structure::Guild>> guilds = user.guildList;
  Community::UserGuild::GuildUtility::SortGuildListByOpenDate(guilds);
  std::vector<GuildMiniIconItem> tiles;
  for (const Ptr<structure::Guild>& guild : guilds) {
    tiles.emplace_back(guild, true, guild->rankGrade, [this](const Ptr<structure::Guild>& tapped) {
      // Where the opener supplied a step to run before leaving, the guild opens after its first
      // signal; otherwise it opens straight away.
      if (!item->onMoveToOtherView) return ShowGuildTop(tapped);
      item->onMoveToOtherView().Take(1).CatchIgnore().Subscribe(
          this, [this, tapped](Unit) { ShowGuildTop(tapped); });
    });
  }
  // A player without a guild gets one tile with no guild, so the list is not left blank.
  if (tiles.empty()) tiles.emplace_back(nullptr, false, 0);
  guildMiniIconList->SetData(std::move(tiles));
  favoriteIconList->SetData(user.favoriteIcon);
  // The labels need both the layout setting and a list in this window. The spacer follows the same
  // result, so no gap is left without labels.
  const bool showLabels = IsEnabledOfProfileLabel() && favoriteProfileLabelList;
  if (favoriteProfileLabelList) favoriteProfileLabelList->Object().SetActive(showLabels);
  if (showLabels) favoriteProfileLabelList->SetData(user.favoriteProfileLabel);
  if (favoriteProfileLabelListBeforeSpace) {
    favoriteProfileLabelListBeforeSpace->SetActive(showLabels);
  }
}

void FollowWindow::OnClickMain() {
  // The id, the opening and the profile are copied now, because item may describe another player
  // by the time the server answers.
  const int userId = ShownUserId();
  const int show = m_show;
  const Ptr<structure::Profile> user2 = item->user2;
  switch (item->type) {
    case Type::Follow: return Follow();
    case Type::RemoveFollow:
      // The subscription belongs to the process, so the shared data is brought up to date even if
      // the window has closed. A failed request is ignored and leaves data and window as they
      // were.
      ObservableSocket::Request(message::ReqRemoveFollow{.userId = userId})
          .CatchIgnore()
          .Subscribe(ProcessOwner(), [self = Ref(this), show, userId, user2](const auto&) {
            RemoveId(ObservableUserData::FollowId(), userId);
            if (const auto& user = ObservableUserData::User()) --user->followNum;
            RemoveFollowEntry(userId);
            if (self) self->Finish(show, user2);
          });
      return;
    case Type::Block:
      // Tested before the request, and the window stays open behind the notice.
      if (StopsAtBlockLimit()) return;
      ObservableSocket::Request(message::ReqBlock{.userId = userId})
          .CatchIgnore()
          .Subscribe(ProcessOwner(), [self = Ref(this), show, userId, user2](const auto&) {
            AddId(ObservableUserData::BlockId(), userId);
            if (self) self->Finish(show, user2);
          });
      return;
    case Type::RemoveBlock:
      ObservableSocket::Request(message::ReqRemoveBlock{.userId = userId})
          .CatchIgnore()
          .Subscribe(ProcessOwner(), [self = Ref(this), show, userId, user2](const auto&) {
            RemoveId(ObservableUserData::BlockId(), userId);
            if (self) self->Finish(show, user2);
          });
      return;
  }
}

void FollowWindow::Follow() {
  const Ptr<structure::User>& me = ObservableUserData::User();
  const int follows = me ? me->followNum : 0;
  int followers = me ? me->followerNum : 0;
  if (const auto& highlight = ObservableUserData::Highlight()) {
    // The highest follower count replaces the current one when it is known. With 40 followers now
    // and a maximum of 60, the limit is worked out from 60.
    followers = highlight->maxFollowerNum;
  }
  // Zero or less means there is no room for another follow, so nothing is sent and the limit
  // window takes this one's place.
  if (AcMasterDataAll::CheckMaxFollowNum(follows, followers) <= 0) {
    CloseAndReturn();
    WindowsManager::Instance()->Show<LimitFollower>(
        LimitFollowerCounts{.Previous = follows, .Current = followers});
    return;
  }
  const int show = m_show;
  ObservableSocket::Request(message::ReqFollow{.userId = ShownUserId()})
      .CatchIgnore()
      .Subscribe(ProcessOwner(), [self = Ref(this), show](const Ptr<message::ResFollow>& answer) {
        const Ptr<structure::UserFollowProfile>& followed = answer->userFollowProfile;
        // An answer without a profile changes nothing and leaves the window open.
        if (!followed || !followed->profile) return;
        AddId(ObservableUserData::FollowId(), followed->profile->userId);
        if (const auto& user = ObservableUserData::User()) ++user->followNum;
        // Any old entry is removed before the new one is added, so a player appears once in the
        // list.
        RemoveFollowEntry(followed->profile->userId);
        FollowList().push_back(followed);
        if (self) self->Finish(show, followed->profile);
      });
}

void FollowWindow::Finish(int show, const Ptr<structure::Profile>& profile) {
  // The player may have closed the window or opened it for someone else meanwhile; the callback
  // and the closing are then skipped.
  if (show != m_show || !IsShowing()) return;
  // Clears the copy kept for Redisplay, as the answer is being given now.
  m_submit = {};
  DoSubmitDelegate(profile);
  CloseAndReturn();
}

void FollowWindow::OnFavoriteChanged(bool isOn) {
  const int userId = ShownUserId();
  // Only a followed player can be a favourite, so for others no request is sent.
  if (!ObservableUserData::IsFollow(userId)) return;
  const int show = m_show;
  ObservableSocket::Request(message::ReqChangeFavoriteFollow{.userId = userId, .favoriteFlg = isOn})
      .CatchIgnore()
      .Subscribe(ProcessOwner(), [self = Ref(this), show, userId, isOn](const auto&) {
        // The list is corrected before the window is checked, since it must match the server even
        // if the window has moved on.
        for (const auto& entry : FollowList()) {
          if (IsProfileOf(entry, userId)) entry->favoriteFlg = isOn;
        }
        if (!self || self->m_show != show) return;
        self->tglFavorite->SetIsOn(isOn);
        HomeUtil::PlaySeStatic(isOn ? SoundSeMain::SE_UI_SYSEM_ON00
                                    : SoundSeMain::SE_UI_SYSEM_OFF00);
      });
}

void FollowWindow::OnBlockChanged(bool isOn) {
  const int userId = ShownUserId();
  const int show = m_show;
  // Used by both directions below; it leaves the toggle alone once the window is gone or shows
  // another opening.
  const auto setToggle = [self = Ref(this), show](bool state) {
    if (self && self->m_show == show) self->tglBlock->SetIsOn(state);
  };
  if (!isOn) {
    HomeUtil::PlaySeStatic(SoundSeMain::SE_UI_SYSEM_OFF00);
    ObservableSocket::Request(message::ReqRemoveBlock{.userId = userId})
        .CatchIgnore()
        .Subscribe(ProcessOwner(), [userId, setToggle](const auto&) {
          RemoveId(ObservableUserData::BlockId(), userId);
          setToggle(false);
        });
    return;
  }
  // Stands before the sound and the request, so at the limit the player gets only the notice.
  if (StopsAtBlockLimit()) return;
  HomeUtil::PlaySeStatic(SoundSeMain::SE_UI_SYSEM_ON00);
  ObservableSocket::Request(message::ReqBlock{.userId = userId})
      .CatchIgnore()
      .Subscribe(ProcessOwner(), [userId, setToggle](const auto&) {
        AddId(ObservableUserData::BlockId(), userId);
        setToggle(true);
      });
}

void FollowWindow::OnClickTwitter() {
  // The two branches have different types, so the result is a temporary string. Binding it to the
  // const reference keeps it alive until the end of the function.
  const std::string& name = item->user2 ? item->user2->twitterScreenName : "";
  if (name.empty()) return;
  Device::OpenUrl(Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_FOLLOW_DIALOG_TWITTER_URL")),
                         EscapeUrlData(name)));
}

void FollowWindow::OnClickMenu() {
  if (!twnMenu) return;
  // An enabled tween is turned round from where it is. A disabled one is played from the end at
  // which it rests: factor 0 unfolds the panel and factor 1 folds it.
  if (twnMenu->IsEnabled()) {
    twnMenu->Play(twnMenu->Direction() == TweenDirection::Forward ? TweenDirection::Reverse
                                                                  : TweenDirection::Forward);
  } else if (twnMenu->Factor() <= 0) {
    twnMenu->PlayForward();
  } else if (twnMenu->Factor() >= 1) {
    twnMenu->PlayReverse();
  }
}

void FollowWindow::OnClickReport() {
  if (IsMenuMode()) {
    WindowsManager::Instance()->Show<ReportUser>(
        [self = Ref(this)](const int& reason) {
          if (self) self->SendReport(reason);
        },
        [self = Ref(this)] {
          if (self) self->Redisplay();
        });
    // The report window takes this one's place. SendReport and Redisplay run after this closing,
    // so both rely on item still holding the player.
    Close();
    return;
  }
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TIMELINE_BAD_REPTATION_CONFIRM")),
      [self = Ref(this)] {
        HomeUtil::PlaySeStatic(SoundSeMain::SE_UI_OK00);
        // There is no list of reasons in this mode, so 0 is passed as a placeholder that
        // SendReport does not send.
        if (self) self->SendReport(0);
      });
}

void FollowWindow::SendReport(int reason) {
  const bool isMenu = IsMenuMode();
  // In the menu mode 0 is ReportUser's answer for no choice, so nothing is sent. In the other mode
  // 0 is normal, and the reason field is left as the message creates it.
  if (isMenu && reason == 0) return;
  message::ReqBadReputationTweetUser report{.userId = ShownUserId()};
  if (isMenu) report.reason = reason;
  ObservableSocket::Request(report).CatchIgnore().Subscribe(ProcessOwner(), [](const auto&) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TIMELINE_BAD_REPTATION_SUCCESS")));
  });
}

void FollowWindow::ShowGuildTop(const Ptr<structure::Guild>& guild) {
  // Without a screen for guilds the tap is ignored and the window stays open, so the player is not
  // left with nothing.
  if (!Common::HasScreenFor<Common::GuildTop>()) return;
  Common::OpenScreen(Common::GuildTop{.guild = guild, .onBack = [self = Ref(this)] {
                                        if (self) self->Redisplay();
                                      }});
  Close();
}

void FollowWindow::CloseAndReturn() {
  // Only a window that was brought back by Redisplay, and whose opener gave a return step, takes
  // the longer way; all others close at once.
  if (!item || !item->isRedisplay || !item->onReturnAndCloseWindow) return Close();
  // Closing waits for the first signal of the return step.
  item->onReturnAndCloseWindow().Take(1).CatchIgnore().Subscribe(this, [this](Unit) { Close(); });
}

void FollowWindow::Redisplay() {
  if (!item || item->dontRedisplayWhenReturn) return;
  // Must be set before Show, so that the next CloseAndReturn knows the window came back and runs
  // the opener's return step.
  item->isRedisplay = true;
  WindowsManager::Instance()->Show<FollowWindow>(item, m_submit);
}

void FollowWindow::Describe(Schema<FollowWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtHeader).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgPremium).Required();
  schema.VARNEX_FIELD(imgOfficial).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(lastLogin).Required();
  schema.VARNEX_FIELD(followNum).Required();
  schema.VARNEX_FIELD(followerNum).Required();
  schema.VARNEX_FIELD(imgRank).Required();
  schema.VARNEX_FIELD(btnFollow).Required();
  schema.VARNEX_FIELD(txtButton).Required();
  // Fields without Required may be missing from the layout, so code that uses one has to test it
  // first, as SetButtonIcon does here.
  schema.VARNEX_FIELD(imgButtonIcon);
  schema.VARNEX_FIELD(imgMutualFollow).Required();
  schema.VARNEX_FIELD(tglFavorite).Required();
  schema.VARNEX_FIELD(card1).Required();
  schema.VARNEX_FIELD(card2).Required();
  schema.VARNEX_FIELD(card3).Required();
  schema.VARNEX_FIELD(card4).Required();
  schema.VARNEX_FIELD(cardParam).Required();
  schema.VARNEX_FIELD(guildMiniIconList).Required();
  schema.VARNEX_FIELD(m_ButtonBadReputation).Required();
  schema.VARNEX_FIELD(m_btnMenu).Required();
  schema.VARNEX_FIELD(tglBlock).Required();
  schema.VARNEX_FIELD(m_btnBadReputation).Required();
  schema.VARNEX_FIELD(m_btnClose).Required();
  schema.VARNEX_FIELD(m_goTwitter).Required();
  schema.VARNEX_FIELD(m_btnTwitter).Required();
  schema.VARNEX_FIELD(m_layoutBtnTwitter);
  schema.VARNEX_FIELD(favoriteIconList).Required();
  schema.VARNEX_FIELD(profileListRoot);
  schema.VARNEX_FIELD(favoriteProfileLabelList);
  schema.VARNEX_FIELD(favoriteProfileLabelListBeforeSpace);
}
VARNEX_COMPONENT(FollowWindow);

}  // namespace varnex::Main::Windows
