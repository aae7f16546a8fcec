/*
 * Declares the platform's own pages in three layers: the records and functions that game code
 * uses, the IQlmUi interface, and its native implementation. The usual path starts with an action
 * constant given to QLMUiFactory::GetUiUri, goes on with parameters set on the returned address,
 * and ends with QLMUiLauncher::Launch. Parameters should be set before the launch, since that call
 * passes just the address's index. All layers reach the native side through UiProxy.
 */
#pragma once

#include <optional>

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// The address of one of the platform's own pages.
class QLMUiUri : public VL::Qlm::NativeObject<QLMUiUri> {
 public:
  using NativeObject::NativeObject;

  // The values for GetUiUri. Each name is its address in capitals with the dots as underscores, so
  // "ranking.detail" is RANKING_DETAIL. The text is what the native side compares, so it must stay
  // exactly as it is.
  struct QLMUiUriAction {
    static constexpr char PROFILE_MYPROFILE[] = "profile.myprofile";
    static constexpr char PROFILE_USERPROFILE[] = "profile.userprofile";
    static constexpr char PROFILE_MYPROFILE_DETAIL[] = "profile.myprofile.detail";
    static constexpr char PROFILE_USERPROFILE_DETAIL[] = "profile.userprofile.detail";
    static constexpr char PROFILE_MYPROFILE_SETTING_NICKNAME[] =
        "profile.myprofile.setting.nickname";
    static constexpr char PROFILE_MYPROFILE_SETTING_TODAYWORDS[] =
        "profile.myprofile.setting.todaywords";
    static constexpr char PROFILE_MYPROFILE_SETTING_PRIVACY[] = "profile.myprofile.setting.privacy";
    static constexpr char PROFILE_MYPROFILE_ACCOUNTINFO[] = "profile.myprofile.accountinfo";
    static constexpr char PROFILE_MYPROFILE_ACCOUNTINFO_RESET[] =
        "profile.myprofile.accountinfo.reset";
    static constexpr char PROFILE_MYPROFILE_AGREEMENT_USECONTACTS[] =
        "profile.myprofile.agreement.usecontacts";
    static constexpr char ACHIEVEMENT_LIST[] = "achievement.list";
    static constexpr char ACHIEVEMENT_VS[] = "achievement.vs";
    static constexpr char RANKING_LIST[] = "ranking.list";
    static constexpr char RANKING_VS[] = "ranking.vs";
    static constexpr char RANKING_DETAIL[] = "ranking.detail";
    static constexpr char PROFILE_RECENTPLAYEDGAMELIST[] = "profile.recentplayedgamelist";
    static constexpr char SOCIAL_FOLLOWINGLIST[] = "social.followinglist";
    static constexpr char SOCIAL_BLOCKINGLIST[] = "social.blockinglist";
    static constexpr char SOCIAL_FOLLOW[] = "social.follow";
    static constexpr char SOCIAL_BLOCK[] = "social.block";
    static constexpr char MESSAGE_LIST[] = "message.list";
    static constexpr char GAMEPLUS[] = "gameplus";
    static constexpr char SUPPORTS_CSCENTER[] = "supports.cscenter";
    static constexpr char SUPPORTS_NOTICE[] = "supports.notice";
    static constexpr char SUPPORTS_FAQ[] = "supports.faq";
    static constexpr char SUPPORTS_TERMS_PRIVACY[] = "supports.terms.privacy";
    static constexpr char SUPPORTS_TERMS_USE[] = "supports.terms.use";
    static constexpr char SUPPORTS_TERMS_PIBBET[] = "supports.terms.pibbet";
    static constexpr char SUPPORTS_TERMS_PUNISH[] = "supports.terms.punish";
    static constexpr char SUPPORTS_BRISEL_EVENT[] = "supports.brisel.event";
    static constexpr char WEBVIEW[] = "webview";
  };

  // The keys for the parameter methods of an address. Unlike the actions, these names do not
  // follow from the text: EMAIL_ADDRESS is "email" and WEB_URL is "weburl". Use the constants
  // rather than typing a key.
  struct QLMUiUriParameterKey {
    static constexpr char TOPBAR_SHOW[] = "_topbarShow";
    static constexpr char GNB_SHOW[] = "_gnbShow";
    static constexpr char TITLE[] = "_title";
    static constexpr char ORIENTATION[] = "_orientation";
    static constexpr char MEMBER_NO[] = "memberNo";
    // The capitals are irregular: "ownermemberNo" and "opponentmemberNo" have a small m, while
    // "memberNo", "gameNo" and "phoneNo" follow the usual pattern. Tidying them up would change
    // the key that is sent.
    static constexpr char OWNER_MEMBER_NO[] = "ownermemberNo";
    static constexpr char OPPONENT_MEMBER_NO[] = "opponentmemberNo";
    static constexpr char GAME_NO[] = "gameNo";
    static constexpr char RANKING_FACTOR[] = "rankingFactor";
    static constexpr char IMAGE_URL[] = "imageUrl";
    static constexpr char PHONE_NO[] = "phoneNo";
    static constexpr char EMAIL_ADDRESS[] = "email";
    static constexpr char BACK_BUTTON[] = "_backbutton";
    static constexpr char HISTORY[] = "_history";
    static constexpr char USE_WEB_CLIENT[] = "_usewebclient";
    static constexpr char WEB_URL[] = "weburl";
    static constexpr char PIBBET_ID[] = "pibbetId";
  };

  std::string GetAction() const;
  // Tells a parameter that is absent from one that is set to an empty text, which the string from
  // GetParameter alone may not show.
  bool ContainsParameter(const std::string& key) const;
  std::string GetParameter(const std::string& key) const;
  // Const because the record itself, an index, does not change; the value is stored on the native
  // side. Numbers such as a member number have to be turned into text first.
  void SetParameter(const std::string& key, const std::string& value) const;

 protected:
  // The hook by which NativeObject lets a type release what it holds. It is overridden here to
  // send the release through the UI proxy.
  void FreeManagedObjects() override;
};

namespace VL::Qlm {

// The platform's own pages as the native side offers them; it keeps nothing.
class IQlmUi {
 public:
  // Virtual so that an implementation can be destroyed through a pointer to the interface.
  virtual ~IQlmUi() = default;

  // None, with an error in the log, for an address the native side does not give.
  virtual std::optional<QLMUiUri> GetUiUri(const std::string& action) = 0;
  // The title bar is the native side's own choice.
  virtual bool Launch(const std::optional<QLMUiUri>& uri, bool titleBar) = 0;
  // Returns a plain record, not an optional as GetUiUri does, so the type has no way to say that
  // there is no view.
  virtual QLMUiUri GetCurrentView() = 0;
  virtual void CloseAllView() = 0;
  virtual bool IsShow() = 0;
  // Takes the bare index, as do the methods after it, because the record calls it on itself with
  // Index(). It ends the life of the native object, so it belongs last.
  virtual void RemoveUri(int index) = 0;
  virtual std::string GetAction(int index) = 0;
  virtual bool ContainsParameter(int index, const std::string& key) = 0;
  virtual std::string GetParameter(int index, const std::string& key) = 0;
  virtual void SetParameter(int index, const std::string& key, const std::string& value) = 0;
};

// Holds no members, so the state of the pages lives entirely on the native side.
class NativeQlmUi final : public IQlmUi {
 public:
  std::optional<QLMUiUri> GetUiUri(const std::string& action) override;
  bool Launch(const std::optional<QLMUiUri>& uri, bool titleBar) override;
  QLMUiUri GetCurrentView() override;
  void CloseAllView() override;
  bool IsShow() override;
  void RemoveUri(int index) override;
  std::string GetAction(int index) override;
  bool ContainsParameter(int index, const std::string& key) override;
  std::string GetParameter(int index, const std::string& key) override;
  void SetParameter(int index, const std::string& key, const std::string& value) override;
};

// The proxy that the page records go through.
IQlmUi& UiProxy();

}  // namespace VL::Qlm

namespace QLMUiFactory {
// Nothing before a login or the loading of the service properties.
std::optional<QLMUiUri> GetUiUri(const std::string& action);
}  // namespace QLMUiFactory

namespace QLMUiLauncher {
// True if the page opened.
bool Launch(const std::optional<QLMUiUri>& page);
// The address it returns is a record like those from GetUiUri, so its action and parameters can be
// read in the same way.
QLMUiUri GetCurrentView();
// Gives no result; IsShow is the way to ask whether a page is still up.
void CloseAllView();
bool IsShow();
}  // namespace QLMUiLauncher

}  // namespace varnex
