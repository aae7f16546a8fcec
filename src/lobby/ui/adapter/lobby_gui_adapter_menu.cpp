/*
 * Turns the button clicks of the gate menu into requests for a lounge, an arena room or a custom
 * battle room, and reports success in the chat. The arena and lounge paths end in Created and then
 * Announce, while the custom battle path is split in two: the click opens the stage list, and
 * CreateCustomRoom later sends the request. MainViewArgs is the state shared between these steps;
 * it carries the arena id, the stage and the audience choice, so it has to be filled before a
 * request is built. The stored cancel callback is dropped once something has been created, so that
 * closing the views does not count as a cancel.
 */
#include "lobby/ui/adapter/lobby_gui_adapter_menu.h"

#include "app/game_status.h"
#include "data/battle_regulation_holder.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/match_buttons.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "platform/services/measurement.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_player.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/serializer.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::BattleRegulation;
using common::LobbyAdapterJoinType;
using common::LobbyAdapterType;
using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;
using Main::Common::MainContentViewManager;
using Main::Common::MainViewArgs;
using Network::WebSocket::ObservableSocket;
using structure::ArenaType;

constexpr const char* kLoungeSprite = "Lounge/icon/ui_Main_LoungeRoot_MenuLounge_Custom";

MainContentViewManager& Views() { return *MainContentViewManager::Instance(); }

// The static empty pointer lets the function return a reference even without a lobby scene. The
// result can be null, so callers test it before reading hero, costume or name.
const Ptr<common::LobbyPlayer>& OwnLobbyPlayer() {
  static const Ptr<common::LobbyPlayer> kNone;
  return AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->OwnerLobbyPlayer() : kNone;
}

// Deck number 0 stands in while no user data is cached.
int MainDeckNo() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->mainDeckNo : 0;
}

// The first entry of the given type decides. If that entry is disabled the result is null, even
// when a later entry of the same type is enabled. The pointer belongs to the list, so the list
// must outlive its use.
const BattleRegulation* SetRule(const common::BattleRegulationList& list,
                                BattleRegulation::RegulationType type) {
  for (const Ptr<BattleRegulation>& rule : list.regulations) {
    if (rule && rule->type == type) return rule->enabled ? rule.get() : nullptr;
  }
  return nullptr;
}

// Does nothing when the windows manager or the confirm window is absent, so a caller cannot rely
// on the player having seen the rules. The stage fields are fixed here and do not reflect the
// stage that was picked.
void ShowBrokenRules(const Ptr<common::BattleRegulationList>& rules,
                     std::vector<BattleRegulation::RegulationType> broken) {
  if (!Main::Windows::WindowsManager::IsValid()) return;
  const Ref<Main::Windows::WindowsManager> windows = Main::Windows::WindowsManager::Instance();
  if (!windows->Get<Main::Windows::BattleRegulationConfirm>()) return;
  windows->Show<Main::Windows::BattleRegulationConfirm>(
      Main::Windows::BattleRegulationConfirmContext{.isCustom = true,
                                                    .regulations = rules,
                                                    .ngTypes = std::move(broken),
                                                    .stageId = 0,
                                                    .stageSelecteByRandom = false});
}

// Any argument other than 1 reads parameter 2. A missing record gives 0, a threshold that the
// fallback rank of 0 in BeforeDisplay also meets.
int TunableRank(int param) {
  const auto tunable = AcMasterDataAll::GetById("ENJOY_ARENA_PARAM");
  if (!tunable) return 0;
  return static_cast<int>(param == 1 ? TunableParam(*tunable, 1) : TunableParam(*tunable, 2));
}

}  // namespace

Ptr<common::BattleRegulationList> LobbyCustomRoomRegulations(
    const Ptr<common::BattleRegulationList>& saved) {
  auto list = MakePtr<common::BattleRegulationList>();
  // A null input gives an empty list, not null, so RequestCustomRoom can dereference the result
  // without a test.
  if (!saved) return list;
  for (const Ptr<BattleRegulation>& rule : saved->regulations) {
    if (rule) list->regulations.push_back(VnxSerializer::DeepCopy(*rule));
  }
  // Null entries were left out above, so each rule here can be dereferenced. Disabling the copy is
  // enough to cancel the rule, because SetRule returns null for a disabled entry whatever its
  // value says.
  for (const Ptr<BattleRegulation>& rule : list->regulations) {
    if (rule->type == BattleRegulation::RegulationType::SYSTEM_HIDE_ROOM_USER_INFO) {
      rule->enabled = false;
    }
  }
  return list;
}

// The code below dereferences these six references without a null test, which is why each one is
// marked as required.
void AcLobbyGuiAdapterMenu::Describe(Schema<AcLobbyGuiAdapterMenu>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_btnLobbyCustom).Required();
  schema.VARNEX_FIELD(m_imgLobbyCustom).Required();
  schema.VARNEX_FIELD(m_RankMatchButtonController).Required();
  schema.VARNEX_FIELD(m_EnjoyMatchButtonController).Required();
  schema.VARNEX_FIELD(m_TwoOnTwoButtonController).Required();
  schema.VARNEX_FIELD(m_btnBattleCustom).Required();
}

VARNEX_COMPONENT(AcLobbyGuiAdapterMenu);

// Has to run before the view is used: the adapter id is needed when a lounge is created, and the
// callback when the view goes back. The callback runs at most once per call of Ready, since both
// going back and a successful creation empty it.
void AcLobbyGuiAdapterMenu::Ready(int adapterId, std::function<void()> onCancel) {
  m_adapterId = adapterId;
  m_onCancelCallback = std::move(onCancel);
}

void AcLobbyGuiAdapterMenu::OnStart() {
  MainContentView::OnStart();
  m_btnLobbyCustom->Clicked().Subscribe(this, [this] { OnClickLobbyCustom(); });
  m_RankMatchButtonController->Button()->Clicked().Subscribe(this, [this] {
    // The type is stored at the click, before the join check and the request.
    // LastSelectedAdapterType therefore names the last arena choice tried, even if no room came of
    // it.
    m_lastSelectedAdapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA;
    CreateArenaRoom(ArenaType::ARENA_TYPE_RANK, false);
  });
  m_EnjoyMatchButtonController->Button()->Clicked().Subscribe(this, [this] {
    m_lastSelectedAdapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY;
    CreateArenaRoom(ArenaType::ARENA_TYPE_ENJOY, false);
  });
  m_TwoOnTwoButtonController->Button()->Clicked().Subscribe(this, [this] {
    m_lastSelectedAdapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2;
    CreateArenaRoom(ArenaType::ARENA_TYPE_ENJOY, true);
  });
  m_btnBattleCustom->Clicked().Subscribe(this, [this] { OnClickBattleCustom(); });
  OnViewBack.Subscribe(this, [this] {
    // The exchange empties the member before the call. A second back event then finds nothing to
    // run, and a callback that calls Ready again keeps its new value.
    if (auto cancel = std::exchange(m_onCancelCallback, {})) cancel();
  });
  // This handler only sets the block; OnActive lifts it when the view is deactivated.
  OnBackPrev.Subscribe(this, [] { Views().SetBlocking(true); });
}

void AcLobbyGuiAdapterMenu::OnActive(bool active) {
  if (!active) Views().SetBlocking(false);
}

// All five tables and both text groups must have arrived before the Select step, which reads the
// tables synchronously. The custom rule table is needed later as well, when OnCreatedArenaRoom
// lists broken rules. A load error becomes the value false instead of an error on the stream.
Observable<bool> AcLobbyGuiAdapterMenu::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataArenaStageInfo, AcMasterDataArenaRankMatch,
                                        AcMasterDataArenaEnjoyMatch, AcMasterDataArenaCustomRule,
                                        AcMasterDataAll>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::ARENATEXT),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::ARENA))
      .Select([this](Unit) {
        Main::Windows::LoadedImage::Load(*m_imgLobbyCustom, kLoungeSprite);
        const Ptr<structure::User>& user = ObservableUserData::User();
        m_RankMatchButtonController->SetupProperty(user ? user->battleRank
                                                        : structure::BattleRank{});
        // The two modes are unlocked by separate thresholds. If parameter 1 were 10 and parameter
        // 2 were 15, a rank of 12 would pass the test for enjoy matches and fail the one for
        // two-on-two. Without a user the rank counts as 0.
        const int mostRank = user ? static_cast<int>(user->mostBattleRank) : 0;
        m_EnjoyMatchButtonController->SetupProperty(
            AcMasterDataArenaEnjoyMatch::CurrentArena(false), mostRank >= TunableRank(1));
        m_TwoOnTwoButtonController->SetupProperty(AcMasterDataArenaEnjoyMatch::CurrentArena(true),
                                                  mostRank >= TunableRank(2));
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void AcLobbyGuiAdapterMenu::OnClickLobbyCustom() {
  m_lastSelectedAdapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM;
  AcLobbyViewManager::Instance()->ShowCreateCustomLounge(
      true, false, [this](const message::ReqCreateChatRoom& request) { OnCreatedLounge(request); });
}

// joinMax and roomName come from the request that was sent, not from a server answer. The adapter
// is fixed before Created closes the views; without a status manager that step is skipped and the
// lounge is still announced.
void AcLobbyGuiAdapterMenu::OnCreatedLounge(const message::ReqCreateChatRoom& request) {
  if (AcLobbyPlayerStatusManager::IsValid()) {
    AcLobbyPlayerStatusManager::Instance()->FixAdapter(
        m_adapterId, LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM, 0, 0, request.joinMax,
        LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_LOUNGE, request.roomName);
  }
  Created();
  Announce("TX_LOBBY_RECRUIT_CUSTOM_LOUNGE");
}

void AcLobbyGuiAdapterMenu::Created() {
  // Cleared before closing: should the close raise OnViewBack, its handler would otherwise run the
  // opener's cancel action for a room that exists.
  m_onCancelCallback = {};
  Views().OnClickCloseAllButton();
}

// The text is a format string that receives the player's name, or an empty string when there is no
// lobby player. Result and error are both ignored, so a failed chat line leaves the created room
// untouched.
void AcLobbyGuiAdapterMenu::Announce(const char* textKey) {
  const Ptr<common::LobbyPlayer>& own = OwnLobbyPlayer();
  const std::string text =
      Format(AcMasterDataText::GetText(TEXT_ID_LOBBY(textKey)), own ? own->name : std::string());
  AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_SYSTEM, text, 0)
      .Subscribe(this, [](bool) {}, [](const StreamError&) {});
}

void AcLobbyGuiAdapterMenu::CreateArenaRoom(ArenaType arenaType, bool isTwoOnTwo) {
  // The id goes into the shared arguments because the request below and the rule lookup in
  // OnCreatedArenaRoom read it from there. It has to stay unchanged until the answer has been
  // handled.
  MainViewArgs::Instance()->ArenaId = AcLobbyUtility::GetArenaId(arenaType, isTwoOnTwo);
  const int arenaId = MainViewArgs::Instance()->ArenaId;
  AcLobbyUtility::CanJoinBattle(arenaType, arenaId, isTwoOnTwo, [=, this](bool isAllowed) {
    if (!isAllowed) return;
    // Blocking starts only after the join check has passed, so a refusal leaves nothing to undo.
    // Finally lifts it on success and on error alike.
    Views().SetBlocking(true);
    const Ptr<common::LobbyPlayer>& own = OwnLobbyPlayer();
    message::ReqCreateArenaRoom request{.arenaId = MainViewArgs::Instance()->ArenaId,
                                        .heroId = own ? own->heroId : 0,
                                        .deckNo = MainDeckNo(),
                                        .costumeId = own ? own->costumeNo : 0,
                                        .arenaType = arenaType};
    Main::Battle::Rooms::SendMeasured(request)
        .Finally([] { Views().SetBlocking(false); })
        .Subscribe(
            this,
            [=, this](const Ptr<message::ResCreateArenaRoom>& answer) {
              OnCreatedArenaRoom(arenaType, isTwoOnTwo, *answer);
            },
            ShowErrorDialog);
  });
}

void AcLobbyGuiAdapterMenu::OnCreatedArenaRoom(ArenaType arenaType, bool isTwoOnTwo,
                                               const message::ResCreateArenaRoom& answer) {
  // A filled ngList on an enjoy arena means that the entry was refused. The early return skips
  // Created, so the menu stays open and keeps its cancel callback for another try. Two-on-two
  // rooms are requested as enjoy arenas too and pass through the same check.
  if (arenaType == ArenaType::ARENA_TYPE_ENJOY && !answer.ngList.empty()) {
    // Starts as an empty list, so the window still gets a valid list and the broken types when the
    // arena record is not found.
    auto rules = MakePtr<common::BattleRegulationList>();
    if (const auto arena =
            AcMasterDataArenaEnjoyMatch::GetById(MainViewArgs::Instance()->ArenaId)) {
      rules = BattleRegulationList_Extensions::FromCustomRuleList(
          rules, AcMasterDataArenaCustomRule::GetRuleListById(arena->rule_list));
    }
    return ShowBrokenRules(rules, answer.ngList);
  }
  Created();
  // Rank is settled first because isTwoOnTwo only tells the enjoy rooms apart. An enjoy answer
  // with isTwoOnTwo set and an empty ngList, for example, announces TX_LOBBY_RECRUIT_2ON2_BATTLE.
  if (arenaType == ArenaType::ARENA_TYPE_RANK) return Announce("TX_LOBBY_RECRUIT_BATTLE_ARENA");
  Announce(isTwoOnTwo ? "TX_LOBBY_RECRUIT_2ON2_BATTLE" : "TX_LOBBY_RECRUIT_FREE_BATTLE");
}

void AcLobbyGuiAdapterMenu::OnClickBattleCustom() {
  // Here the check comes before the type is stored, so a refused click leaves the previous
  // selection in place.
  if (!AcLobbyUtility::CanJoinCustomBattle()) return;
  m_lastSelectedAdapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM;
  AcLobbyViewManager::Instance()->ShowStageList(true, {});
}

// The views close on every outcome, but only a created room clears the cancel callback and is
// announced. After a refusal or an error the callback is still set when the views close. It is
// cleared before the close for the same reason as in Created.
void AcLobbyGuiAdapterMenu::CreateCustomRoom() {
  RequestCustomRoom().Subscribe(
      this,
      [this](bool isCreated) {
        if (isCreated) {
          m_onCancelCallback = {};
          Announce("TX_LOBBY_RECRUIT_CUSTOM_BATTLE");
        }
        Views().OnClickCloseAllButton();
      },
      [](const StreamError& error) {
        ShowErrorDialog(error);
        Views().OnClickCloseAllButton();
      });
}

// Emits true only when the room was made. The rules are copied once at the start, and that same
// list serves the audience limit, the request and the window for broken rules.
Observable<bool> AcLobbyGuiAdapterMenu::RequestCustomRoom() {
  const MainViewArgs& args = *MainViewArgs::Instance();
  const Ptr<common::LobbyPlayer>& own = OwnLobbyPlayer();
  const Ptr<common::BattleRegulationList> rules = LobbyCustomRoomRegulations(
      ObservableUserData::BattleRegulationHolderCurrent().BattleRegulationListFix());
  // The limit has three sources, in this order: an enabled rule in the list, the default of the
  // master record, and 0. An enabled rule with valueInt 4 gives 4; a disabled or absent one falls
  // through to the record.
  int maxAudience = 0;
  if (const BattleRegulation* rule =
          SetRule(*rules, BattleRegulation::RegulationType::SYSTEM_MAX_AUDIENCE)) {
    maxAudience = rule->valueInt;
  } else if (const auto record = AcMasterDataCustomRule::GetRecordByType(
                 BattleRegulation::RegulationType::SYSTEM_MAX_AUDIENCE)) {
    maxAudience = static_cast<int>(record->DefaultValue());
  }
  // Reset before sending, so the flag stays false even if the request fails.
  if (AcLobbyPlayerStatusManager::IsValid()) {
    AcLobbyPlayerStatusManager::Instance()->IsWaitCustomBattleStart = false;
  }
  Views().SetBlocking(true);
  // Someone who creates the room as audience brings no hero, deck or costume, so this request
  // leaves them out. Any answer counts as created here; there is no ngList to test as in the
  // player's branch.
  if (args.JoinRoomAsAudience) {
    return ObservableSocket::Request(
               message::ReqCreateCustomRoomAsAudience{.stageId = args.StageId,
                                                      .regulationList = rules,
                                                      .maxAudienceNum = maxAudience,
                                                      .randomStage = args.StageSelectByRandom})
        .Finally([] { Views().SetBlocking(false); })
        .Select([](const auto&) { return true; })
        .Catch(ShowErrorDialogAndRefuse);
  }
  message::ReqCreateCustomRoom request{.stageId = args.StageId,
                                       .ruleValue = AcGameStatus::Instance()->customRuleValue,
                                       .maxAudienceNum = maxAudience,
                                       .randomStage = args.StageSelectByRandom,
                                       .heroId = own ? own->heroId : 0,
                                       .deckNo = MainDeckNo(),
                                       .costumeId = own ? own->costumeNo : 0,
                                       .regulationList = rules};
  return Main::Battle::Rooms::SendMeasured(request)
      .Finally([] { Views().SetBlocking(false); })
      .Select([rules](const Ptr<message::ResCreateCustomRoom>& answer) {
        if (answer->ngList.empty()) return true;
        ShowBrokenRules(rules, answer->ngList);
        return false;
      })
      .Catch(ShowErrorDialogAndRefuse);
}

}  // namespace varnex
