/*
 * Turns phrase ids into lines that fly over the screen, whether they come from the room or from
 * the player. Remark looks the phrase up, drops what the viewer may not hear, takes the next line
 * from a ring made in OnCreate and starts it with the present colour and icon rate. The player's
 * own remarks then go out to the room. Notices from skills change the colour and the rate, which
 * apply to later remarks only.
 */
#include "battle/results/battle_gui_jubb_chat_message_manager.h"

#include "battle/players/battle_player_manager.h"
#include "battle/results/chat/battle_gui_chat.h"
#include "battle/results/chat/battle_gui_jubb_chat_message.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/chat_notices.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "masterdata/items/profile_item_tables.h"
#include "net/battle/network_events.h"
#include "net/battle/network_sends.h"
#include "protocol/battle/game.h"

namespace varnex {
namespace {

// Players do not hear the other team's plans, but those who watch hear both.
bool MayHearStrategyOf(int userId) {
  return userId == 0 || AcBattleController::IsReplayOrSpectate() ||
         AcBattlePlayerManager::IsOurTeamByUserId(userId);
}

}  // namespace

void AcBattleGuiJubbChatMessageManager::Describe(
    Schema<AcBattleGuiJubbChatMessageManager>& schema) {
  schema.VARNEX_FIELD(m_pfbChatMessage).Required();
  schema.VARNEX_FIELD(m_posOffsetYCenterList).Required();
  schema.VARNEX_FIELD(m_posOffsetYRandom);
}
VARNEX_COMPONENT(AcBattleGuiJubbChatMessageManager);

void AcBattleGuiJubbChatMessageManager::OnCreate() {
  Singleton::OnCreate();
  // The lines are made once and used in turn, so a sixth remark takes over the line of the first,
  // even if that is still flying.
  for (int i = 0; i < MAX_MESSAGE_COUNT; ++i) {
    m_msgList.emplace_back(Instantiate(*m_pfbChatMessage, &Object()));
    m_msgList.back()->Object().SetName(fmt::format("Tweet_{}", i));
  }
  AcNetworkController::MltChatCallback().Subscribe(this,
                                                   [](int userId, const battle::MltChat& chat) {
                                                     // Passing false for isOwner keeps a received remark
                                                     // from being sent out again.
                                                     Remark(chat.chat, false, userId, chat.ex_msg);
                                                   });
}

bool AcBattleGuiJubbChatMessageManager::Remark(const std::string& text, bool isOwner, int userId,
                                               const std::string& extraMessage) {
  const std::optional<int> id = ParseInt(text);
  // Text that is no number and an id without a record both end as a null phrase, and so as false.
  const auto phrase = id ? AcMasterDataExItemMessage::GetRecordById(*id) : nullptr;
  if (!IsValid() || !phrase) return false;
  if (phrase->type == PhraseType::kStrategy && !MayHearStrategyOf(userId)) return false;

  std::string message = phrase->Message();
  std::string name = AcBattlePlayerManager::GetUserNameByUserId(userId);
  int groupId = AcBattlePlayerManager::GetGroupIdByUserId(userId);
  if (phrase->type == PhraseType::kSystemNotice) {
    // A system notice carries the id of the user it is about in the extra message, and that user's
    // name goes before the words. If user 12 is called Neko, "12" and " has left" give "Neko has
    // left". Without a number nothing is shown.
    const std::optional<int> subject = ParseInt(extraMessage);
    if (!subject) return false;
    message.insert(0, AcBattlePlayerManager::GetUserNameByUserId(*subject));
    name = "[SYSTEM]";
    groupId = static_cast<int>(EGroupId::Free);
  }
  // A phrase without words still takes its line and lane, and then shows and sends nothing.
  AcBattleGuiJubbChatMessageManager& manager = *Instance();
  AcBattleGuiJubbChatMessage& line = manager.TakeLine();
  if (message.empty()) return true;
  line.Remark(message, name, groupId, manager.m_chatColor, manager.m_randomIconRate);
  // The id goes out, not the words, since the receiving side does this same lookup.
  if (isOwner) AcNetworkController::SendChat(std::to_string(*id), 0, extraMessage);
  return true;
}

AcBattleGuiJubbChatMessage& AcBattleGuiJubbChatMessageManager::TakeLine() {
  // The index moves before it is used, so five lines are taken in the order 1, 2, 3, 4, 0.
  m_msgIndex = (m_msgIndex + 1) % m_msgList.size();
  m_offsetPosIndex = (m_offsetPosIndex + 1) % m_posOffsetYCenterList.size();
  AcBattleGuiJubbChatMessage& line = *m_msgList[m_msgIndex];
  // With a spread of 50, a lane centred on 200 puts the line between 150 and 250.
  line.SetCommentPos(m_posOffsetYCenterList[m_offsetPosIndex] +
                     Random::Range(-m_posOffsetYRandom, m_posOffsetYRandom));
  return line;
}

EChatColor AcBattleGuiJubbChatMessageManager::MixColor(EChatColor color) {
  const EChatColor current = IsValid() ? Instance()->m_chatColor : EChatColor::Normal;
  // Pink asked for on Normal or Pink gives Pink, and on Orange the mix. The mix equals neither
  // colour, so it stays until SetChatColorNormal.
  return current == EChatColor::Normal || current == color ? color : EChatColor::Mix_Pink_Orange;
}

void AcBattleGuiJubbChatMessageManager::SetChatColorPink() {
  if (IsValid()) Instance()->m_chatColor = MixColor(EChatColor::Pink);
}

void AcBattleGuiJubbChatMessageManager::SetChatColorOrange() {
  if (IsValid()) Instance()->m_chatColor = MixColor(EChatColor::Orange);
}

void AcBattleGuiJubbChatMessageManager::SetChatColorNormal() {
  if (IsValid()) Instance()->m_chatColor = EChatColor::Normal;
}

void AcBattleGuiJubbChatMessageManager::SetRandomIconRate(float rate) {
  if (IsValid()) Instance()->m_randomIconRate = rate;
}

namespace {

// The chat's colours, which skills change.
const bool kHearsNotices =
    HearNotice<ChatTurnedPink>([] { AcBattleGuiJubbChatMessageManager::SetChatColorPink(); }) &&
    HearNotice<ChatTurnedOrange>([](float randomIconRate) {
      // The orange notice also sets the icon rate, which the pink one and a return to Normal leave
      // as it is.
      AcBattleGuiJubbChatMessageManager::SetChatColorOrange();
      AcBattleGuiJubbChatMessageManager::SetRandomIconRate(randomIconRate);
    });

}  // namespace

}  // namespace varnex
