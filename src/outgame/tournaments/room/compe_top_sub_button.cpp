/*
 * Drives one button whose meaning follows the state of the room. UpdateView stores the state and
 * the result, maps the competition state to an action type, and SetupActionBtn gives the button
 * its label, picture and click handler for that type. The handlers read the stored members when
 * clicked, so they work with what the latest UpdateView or Init left there.
 */
#include "outgame/tournaments/room/compe_top_sub_button.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_watch_select_player.h"
#include "outgame/windows/invite_battle_room.h"
#include "outgame/windows/tweet_type.h"
#include "protocol/message/competition_battle.h"

namespace varnex::Main::Competition {

using common::CompetitionState;
using Type = CompeTopSubButton::EActionButtonType;

namespace {

constexpr TextKey kShareLabel = TEXT_ID_MAIN(0x9f174d88);
constexpr TextKey kWatchLabel = TEXT_ID_MAIN(0x60b7d650);
constexpr TextKey kPrizeWinnerLabel = TEXT_ID_MAIN(0xe807506b);
constexpr TextKey kInvitationMessage = TEXT_ID_MAIN(0xb24c859);

// An inactive type shares the picture of its active twin; what sets them apart is whether the
// button can be pressed.
const char* IconOf(Type type) {
  switch (type) {
    case Type::Share:
    case Type::InactiveShare: return "icons/share";
    case Type::Watch:
    case Type::InactiveWatch: return "icons/eye";
    case Type::PrizeWinner: return "icons/trophy";
  }
  return "icons/share";
}

}  // namespace

void CompeTopSubButton::Describe(Schema<CompeTopSubButton>& schema) {
  schema.VARNEX_FIELD(m_matchingManager);
  // The button is used without a null check and so must be set in the scene. The text and the
  // picture may be left out, and SetupActionBtn skips them then.
  schema.VARNEX_FIELD(m_btnAction).Required();
  schema.VARNEX_FIELD(m_txtBtnAction);
  schema.VARNEX_FIELD(m_imgBtnAction);
}

void CompeTopSubButton::UpdateView(const Ptr<CompeTopState>& aState,
                                   const Ptr<message::ResGetCompetitionResult>& aResCompeResult) {
  m_state = aState;
  m_resCompeResult = aResCompeResult;
  const auto room = aState ? aState->RoomInfo() : nullptr;
  // Without a room, and in a state that the switch does not list, the button keeps the look and
  // action it had.
  if (!room) return;
  switch (room->competitionState) {
    case CompetitionState::STATE_RECRUIT:
      // A player who has not joined sees the share button but cannot press it.
      return SetupActionBtn(room->isJoined ? Type::Share : Type::InactiveShare);
    case CompetitionState::STATE_BATTLE: return SetupActionBtn(Type::Watch);
    case CompetitionState::STATE_AGGREGATE: return SetupActionBtn(Type::InactiveWatch);
    case CompetitionState::STATE_FINISH: return SetupActionBtn(Type::PrizeWinner);
    default: return;
  }
}

void CompeTopSubButton::SetupActionBtn(EActionButtonType type) {
  m_type = type;
  // The inactive types bind nothing, so the handler of the previous type has to be dropped here or
  // it would stay attached.
  m_actionBtnDisposable.Dispose();
  // Undoes what an inactive type did before. Without it, going from InactiveShare to Share after
  // joining would leave the button dead.
  m_btnAction->SetInteractable(true);
  const auto label = [this](TextKey text) {
    if (m_txtBtnAction) m_txtBtnAction->SetText(AcMasterDataText::GetText(text));
  };
  if (m_imgBtnAction) Windows::LoadedImage::Load(*m_imgBtnAction, IconOf(type));
  // The subscription is held in the member so that the next setup can end it, which keeps the
  // button at one action at a time.
  const auto bind = [this](void (CompeTopSubButton::*action)()) {
    m_actionBtnDisposable = m_btnAction->Clicked().Subscribe([this, action] { (this->*action)(); });
  };
  switch (type) {
    case Type::Share: label(kShareLabel), bind(&CompeTopSubButton::Share); break;
    case Type::InactiveShare: label(kShareLabel), m_btnAction->SetInteractable(false); break;
    case Type::Watch: label(kWatchLabel), bind(&CompeTopSubButton::Watch); break;
    case Type::InactiveWatch: label(kWatchLabel), m_btnAction->SetInteractable(false); break;
    case Type::PrizeWinner:
      label(kPrizeWinnerLabel), bind(&CompeTopSubButton::ShowPrizeWinners);
      break;
  }
}

void CompeTopSubButton::Share() {
  const auto room = m_state->RoomInfo();
  // The window gets two different identifiers of the room: its roomId as text and its searchId.
  Windows::WindowsManager::Instance()->Show<Windows::InviteBattleRoom>(
      Windows::InviteBattleRoomItem{.TweetType = Sns::ETweetType::InviteCompe,
                                    .RoomId = std::to_string(room->roomId),
                                    .Message = AcMasterDataText::GetText(kInvitationMessage),
                                    .CompeId = room->searchId,
                                    .ArenaId = 0});
}

// Opens the selection window only after the audience has arrived. The error handler holds the room
// that was asked about, so the failure is handled for that room even if the state has moved on to
// another answer meanwhile.
void CompeTopSubButton::Watch() {
  const auto room = m_state->RoomInfo();
  CacheData::ObservableUserData::GetCompeAudienceInfo(room->roomId, true)
      .Subscribe(
          this,
          [this](const Ptr<message::ResGetCompeBattleAudience>& audience) {
            Windows::WindowsManager::Instance()->Show<Windows::CompeWatchSelectPlayer>(
                Windows::CompeWatchSelectPlayerItem{.State = m_state, .Audience = audience});
          },
          [room](const StreamError& error) {
            CompeUtility::Refund(room, CompeUtility::ResultOf(error));
          });
}

void CompeTopSubButton::ShowPrizeWinners() {
  // Passes on the result from the last UpdateView, which may be null if the caller had none.
  CompeMenuManager::ShowPrizeWinners(true, m_resCompeResult, m_state);
}

VARNEX_COMPONENT(CompeTopSubButton);

}  // namespace varnex::Main::Competition
