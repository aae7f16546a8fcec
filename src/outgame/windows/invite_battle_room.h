#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "outgame/home/base_window.h"
#include "outgame/windows/tweet_type.h"

namespace varnex {
class StreamError;
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Community::UserGuild {
class GuildList;
struct GuildItem;
}  // namespace Community::UserGuild
namespace Util {
class CorrectedInputField;
}  // namespace Util
}  // namespace varnex::Main

namespace varnex::Main::Windows {

// An input block of the screens, raised by one window and lowered by whichever holds it last.
class HeldViewBlock {
 public:
  void Raise();
  // Takes over the block that another holds, if it holds one.
  void TakeFrom(HeldViewBlock& other);
  // Lowers it if held.
  void Release();

 private:
  bool m_isHeld = false;
};

struct InviteBattleRoomItem {
  Sns::ETweetType TweetType = Sns::ETweetType::Tweet;
  // The room number in decimal.
  std::string RoomId;
  std::string Message;
  // The tournament's search id.
  std::string CompeId;
  // The share text of arena and custom rooms.
  std::string SNSFormat;
  int ArenaId = 0;
};

// Spreads a room's invitation, or a post: to the follow timeline, to a guild, or by the share
// sheet.
class InviteBattleRoom final : public BaseWindow<InviteBattleRoomItem> {
 public:
  using Item = InviteBattleRoomItem;

  static void Describe(Schema<InviteBattleRoom>& schema);

  bool Validate() const;
  // Takes over a block that the guild choice raised before it swapped back to this window.
  HeldViewBlock& Block() { return m_block; }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Item& shown) override;
  bool _checkInputTxt();
  void UpdateButtons();
  void PostToTimeline();
  void PostToGuild();
  void Share();

  Ref<UiButton> btnSubmit;
  Ref<UiButton> btnSubmitGuild;
  Ref<UiButton> btnSubmitSns;
  Ref<Util::CorrectedInputField> inputTweet;
  Ref<UiText> txtTitle;
  HeldViewBlock m_block;
};

// Chooses the guild that receives the invitation.
class GuildConfirmSelectPost final : public BaseWindow<InviteBattleRoomItem> {
 public:
  static void Describe(Schema<GuildConfirmSelectPost>& schema);

  HeldViewBlock& Block() { return m_block; }

  // The lobby's invitation window, which the lobby registers when the program starts; cancel
  // leads back to it with the message.
  static bool RegisterInviteLobby(std::function<void(const std::string& message)> show);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const InviteBattleRoomItem& shown) override;
  void BuildRows();
  void _onTapCallback(const Community::UserGuild::GuildItem& row);
  void OnTapInviteChatRoom(const Community::UserGuild::GuildItem& row);
  void _requestErrorProc(const Community::UserGuild::GuildItem& row, const StreamError& error);
  void Cancel();

  Ref<Community::UserGuild::GuildList> m_guildList;
  Ref<UiButton> m_btnCancel;
  Ref<UiText> m_txtNotice;
  DateTime m_lastUpdateGuild = DateTime::Min();
  HeldViewBlock m_block;
  Owner m_rows;
};

}  // namespace varnex::Main::Windows
