#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class ScaleTween;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Account::Profile {
class ProfileFavoriteIconList;
class ProfileFavoriteLabelList;
}  // namespace Account::Profile
namespace Common {
class CardIcon;
class CardParamPanel;
}  // namespace Common
namespace Community::UserGuild {
class GuildMiniIconList;
}  // namespace Community::UserGuild
namespace Util {
class ToggleButton;
}  // namespace Util
}  // namespace varnex::Main

namespace varnex::Main::Windows {

struct FollowWindowOpenContext;

// Another player's profile and deck, with one main action that the caller chooses (follow, remove
// the follow, block, unblock), the favourite and block toggles, reporting and the player's guilds.
// It answers with the player's profile after the main action.
class FollowWindow final
    : public BaseWindowCallback<Ptr<FollowWindowOpenContext>, Ptr<structure::Profile>> {
 public:
  using OpenContext = FollowWindowOpenContext;

  static void Describe(Schema<FollowWindow>& schema);

  // Keeps the submit delegate for a re-display.
  void Ready(Ptr<OpenContext> context, Submit submit = {}, Action closed = {});
  void Ready(Ptr<OpenContext> context, Action closed) {
    Ready(std::move(context), {}, std::move(closed));
  }

  // Shows the window again for the same player, unless the context says not to.
  void Redisplay();
  void CloseAndReturn();
  // Leaves for that guild's screen, and comes back here from it.
  void ShowGuildTop(const Ptr<structure::Guild>& guild);
  // The tunable FOLLOW_DIALOG_LAYOUT lets the window list the player's profile labels.
  static bool IsEnabledOfProfileLabel();
  // That player's entry in an answer to a friend-deck request; none if it has none.
  static Ptr<structure::FriendDeckInfo> DeckOf(const message::ResGetFriendDeck& answer, int userId);
  // The entry's four cards in slot order; none if it has no deck.
  static std::vector<Ptr<structure::CardInfo>> CardsOf(const structure::FriendDeckInfo& entry);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Ptr<OpenContext>& context) override;

  void Fill(const OpenContext& context);
  void FillPlayer(const structure::Profile& profile, const Ptr<structure::HeroInfo>& mainHero);
  void SetTypeTexts(const OpenContext& context);
  void SetButtonIcon(const std::string& assetPath);
  void SetReportControls(const OpenContext& context);
  void RequestUser(const OpenContext& context);
  void TakeUser(const structure::User& user);

  void OnClickMain();
  void Follow();
  void OnFavoriteChanged(bool isOn);
  void OnBlockChanged(bool isOn);
  void OnClickTwitter();
  void OnClickMenu();
  void OnClickReport();
  void SendReport(int reason);
  // Hands over the answer and closes, unless the window has since been shown for another call.
  void Finish(int show, const Ptr<structure::Profile>& profile);
  int ShownUserId() const;

  Ref<UiText> txtHeader;
  Ref<UiImage> imgIcon;
  Ref<UiImage> imgHero;
  Ref<SceneObject> imgPremium;
  Ref<UiImage> imgOfficial;
  Ref<UiText> txtName;
  Ref<UiText> lastLogin;
  Ref<UiText> followNum;
  Ref<UiText> followerNum;
  Ref<UiImage> imgRank;
  Ref<UiButton> btnFollow;
  Ref<UiText> txtButton;
  // The button's icon, which changes with what the button does.
  Ref<UiImage> imgButtonIcon;
  Ref<SceneObject> imgMutualFollow;
  Ref<Util::ToggleButton> tglFavorite;
  Ref<Common::CardIcon> card1;
  Ref<Common::CardIcon> card2;
  Ref<Common::CardIcon> card3;
  Ref<Common::CardIcon> card4;
  Ref<Common::CardParamPanel> cardParam;
  Ref<Community::UserGuild::GuildMiniIconList> guildMiniIconList;
  Ref<UiButton> m_ButtonBadReputation;
  Ref<UiButton> m_btnMenu;
  Ref<Util::ToggleButton> tglBlock;
  Ref<UiButton> m_btnBadReputation;
  Ref<UiButton> m_btnClose;
  Ref<SceneObject> m_goTwitter;
  Ref<UiButton> m_btnTwitter;
  Ref<SceneObject> m_layoutBtnTwitter;
  Ref<Account::Profile::ProfileFavoriteIconList> favoriteIconList;
  Ref<SceneObject> profileListRoot;
  Ref<Account::Profile::ProfileFavoriteLabelList> favoriteProfileLabelList;
  Ref<SceneObject> favoriteProfileLabelListBeforeSpace;
  Ref<ScaleTween> twnMenu;

  // Counts the shows, so that a late answer acts only on the one that asked.
  int m_show = 0;
  // The submit delegate that has yet to answer.
  Submit m_submit;
  Subscription m_userRequest;
  Owner m_pictures;
};

// What the window opens with. The window keeps this object for a later re-display.
struct FollowWindowOpenContext {
  enum class Type : int32_t { Follow, RemoveFollow, Block, RemoveBlock };

  Type type = Type::Follow;
  Ptr<structure::Profile> user2;
  // The player's main hero as the server keeps it, in the costume that it wears; without it the
  // card shows the hero's own picture.
  Ptr<structure::HeroInfo> mainHero;
  // The deck's four cards, in slot order.
  std::vector<Ptr<structure::CardInfo>> cardInfoList;
  bool isFollowingAndFavorite = false;
  bool dontRedisplayWhenReturn = false;
  bool isShowBadReputationMenu = false;
  // In the menu form, hides the report row.
  bool isHideBadReputationReason = false;
  // Runs before the window leaves for a guild's screen, which waits for its first value.
  std::function<Observable<>()> onMoveToOtherView;
  bool isRedisplay = false;
  // Runs before a re-displayed window closes, which waits for its first value.
  std::function<Observable<>()> onReturnAndCloseWindow;
  // Asks the server for the player's latest data.
  bool isForciblyGetLatestInfo = false;
};

}  // namespace varnex::Main::Windows
