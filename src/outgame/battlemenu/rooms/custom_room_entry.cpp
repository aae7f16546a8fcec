// Opening a custom room: creating one or joining one, as a player or in the audience.
#include "app/game_status.h"
#include "data/battle_regulation_holder.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/rooms/custom_friend_decks.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "outgame/battlemenu/rooms/room_requests.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "platform/services/measurement.h"
#include "protocol/message/custom_room.h"

namespace varnex::Main::Battle::Custom {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Network::WebSocket::ObservableSocket;
using Type = common::BattleRegulation::RegulationType;

// Does nothing when the window can't be found; the caller still refuses to open the room.
void ShowBrokenRules(const Ptr<common::BattleRegulationList>& rules, std::vector<Type> broken) {
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (!windows.Get<Windows::BattleRegulationConfirm>()) return;
  windows.Show<Windows::BattleRegulationConfirm>(Windows::BattleRegulationConfirm::OpenContext{
      .regulations = rules, .ngTypes = std::move(broken)});
}

}  // namespace

// Clears what the last room left behind, as the view is used again for the next one. roomId and
// joinAsAudience aren't touched here, because Create and Join each set them.
void CustomRoomView::ResetControls() {
  m_givenUp = false;
  battleRegulationList = nullptr;
  stageId = 0;
  ranomStage = false;
  hideRoomUserInfo = false;
  btnChangeTeamReq->Object().SetActive(false);
  btnChangeTeamRes->Object().SetActive(false);
  btnChangeTeamCancel->Object().SetActive(false);
  btnViewRule->SetInteractable(false);
  btnGame->SetInteractable(false);
  imgChangeTeam->SetActive(false);
  btnStartForce->SetInteractable(false);
  btnStart->SetInteractable(false);
  // Of the two start buttons the forced one is visible at first, though it can't be pressed yet.
  btnStartForce->Object().SetActive(true);
  btnStart->Object().SetActive(false);
  txtRoomId->SetText("----");
  Rooms::ShowCover(*tglRoomId);
  objAudienceText->SetActive(false);
}

Observable<bool> CustomRoomView::BeforeDisplay(MainContentView* preview) {
  // The reset happens at once, while Open waits until the result is subscribed to, so no old room
  // shows while the request is under way.
  ResetControls();
  return Observe::Defer([this] { return Open(); });
}

Observable<bool> CustomRoomView::Open() {
  // The main texts have to load before any room request goes out; if they don't, the view is
  // refused and the server hears nothing.
  return ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN)
      .Select([](auto) { return true; })
      .Catch([](const StreamError&) { return Observe::Return(false); })
      .SelectMany([this](bool loaded) -> Observable<bool> {
        if (!loaded) return Observe::Return(false);
        const MainViewArgs& args = *MainViewArgs::Instance();
        return args.CustomRoomHost ? Create(args.JoinRoomAsAudience)
                                   : Join(args.JoinRoomAsAudience);
      });
}

Observable<bool> CustomRoomView::Create(bool asAudience) {
  const MainViewArgs& args = *MainViewArgs::Instance();
  // The number of a new room isn't known yet, so the last one is cleared.
  roomId = 0;
  stageId = args.StageId;
  ranomStage = args.StageSelectByRandom;
  const auto rules = BattleRegulation_Extensions::ToCommon(
      ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix());
  // The first rule of a type decides, even when it is off.
  const auto firstOf = [&](Type type) -> const common::BattleRegulation* {
    for (const auto& rule : rules->regulations) {
      if (rule && rule->type == type) return rule.get();
    }
    return nullptr;
  };
  // A missing rule or one that is switched off gives the full team size. Both teams get the same
  // number of seats.
  const common::BattleRegulation* teamMembers = firstOf(Type::TEAM_MEMBERS);
  teamMaxNum = teamMembers && teamMembers->enabled
                   ? BattleRegulation_Extensions::TeamSizeOf(*teamMembers)
                   : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
  friendDeckListPanel1->InitData(teamMaxNum);
  friendDeckListPanel2->InitData(teamMaxNum);
  const common::BattleRegulation* audience = firstOf(Type::SYSTEM_MAX_AUDIENCE);
  const auto audienceRecord = AcMasterDataCustomRule::GetRecordByType(Type::SYSTEM_MAX_AUDIENCE);
  // The rule's own number counts if the rule is on; otherwise the table's default for that type is
  // used, or 0 without a table record. For example, an enabled rule with 4 gives 4, and the same
  // rule switched off gives the table's default.
  const int maxAudienceNum = audience && audience->enabled ? audience->valueInt
                             : audienceRecord ? static_cast<int>(audienceRecord->DefaultValue())
                                              : 0;
  // A host in the audience brings no hero or deck, so the request carries none and the answer
  // isn't checked for broken rules.
  if (asAudience) {
    joinAsAudience = true;
    return ObservableSocket::Request(
               message::ReqCreateCustomRoomAsAudience{.stageId = stageId,
                                                      .regulationList = rules,
                                                      .maxAudienceNum = maxAudienceNum,
                                                      .randomStage = ranomStage})
        .Select([](const auto&) { return true; })
        .Catch(ShowErrorDialogAndRefuse);
  }
  // The rules are put into the field just for the RuleOf lookup and taken out again before the
  // request is sent, so the field is as empty as ResetControls left it. Without a hide rule,
  // hideRoomUserInfo stays false from that same reset.
  battleRegulationList = rules;
  if (const common::BattleRegulation* hide = RuleOf(Type::SYSTEM_HIDE_ROOM_USER_INFO)) {
    hideRoomUserInfo = hide->valueBool;
  }
  battleRegulationList = nullptr;
  joinAsAudience = false;
  const message::ReqCreateCustomRoom request{.stageId = stageId,
                                             .ruleValue = AcGameStatus::Instance()->customRuleValue,
                                             .maxAudienceNum = maxAudienceNum,
                                             .randomStage = ranomStage,
                                             .heroId = args.HeroId,
                                             .deckNo = args.DeckIndex,
                                             .costumeId = args.VariationNo,
                                             .regulationList = rules};
  // The rules are captured because the answer to a creation lists only the broken types, and the
  // window shows them beside the full list. An empty ngList means that the room may open.
  return Rooms::SendMeasured(request)
      .Select([rules](const Ptr<message::ResCreateCustomRoom>& answer) {
        if (answer->ngList.empty()) return true;
        ShowBrokenRules(rules, answer->ngList);
        return false;
      })
      .Catch(ShowErrorDialogAndRefuse);
}

Observable<bool> CustomRoomView::Join(bool asAudience) {
  const MainViewArgs& args = *MainViewArgs::Instance();
  // Whoever joins doesn't know the team size yet, so both teams start without any seats, and a
  // member can't be seated until InitData is called again with a real count.
  friendDeckListPanel1->InitData(0);
  friendDeckListPanel2->InitData(0);
  joinAsAudience = asAudience;
  roomId = args.CustomRoomId;
  // The audience sends the room number alone, and any successful answer lets the view open.
  if (asAudience) {
    return ObservableSocket::Request(message::ReqJoinCustomRoomAsAudience{.roomId = roomId})
        .Select([](const auto&) { return true; })
        .Catch(ShowErrorDialogAndRefuse);
  }
  const message::ReqJoinCustomRoom request{.roomId = roomId,
                                           .heroId = args.HeroId,
                                           .deckNo = args.DeckIndex,
                                           .costumeId = args.VariationNo};
  return Rooms::SendMeasured(request)
      .Select([](const Ptr<message::ResJoinCustomRoom>& answer) {
        if (answer->ngList.empty()) return true;
        // Here the rules belong to someone else's room, so they are taken from the answer and not
        // from the player's own settings.
        ShowBrokenRules(answer->regulationList, answer->ngList);
        return false;
      })
      .Catch(ShowErrorDialogAndRefuse);
}

}  // namespace varnex::Main::Battle::Custom
