/*
 * Helpers for the room screens: they format room numbers, keep the switch that covers the number
 * in step with the user data, show which rules of an arena are broken, and close the menus when a
 * room is given up. They hold no state of their own.
 */
#include "outgame/battlemenu/rooms/room_requests.h"

#include "core/text/sbt.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "masterdata/arena/arena_match_tables.h"
#include "net/server/result_exception.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "protocol/structure/matching.h"

namespace varnex::Main::Battle::Rooms {

using CacheData::ObservableUserData;
using Util::SoundSeMain;

constexpr int kRoomIdDigits = 4;

std::string RoomNumberText(int roomId) { return Sbt::ToString(roomId, kRoomIdDigits); }

void ShowCover(Util::ToggleButton& cover) { cover.SetIsOn(ObservableUserData::CoverRoomIdText()); }

// Stores the choice first, so that a later ShowCover, which reads it from the user data, shows the
// same state.
void OnCoverChanged(Util::ToggleButton& cover, bool isOn) {
  ObservableUserData::SetCoverRoomIdText(isOn);
  cover.SetIsOn(isOn);
  Util::HomeUtilBase::PlaySeStatic(isOn ? SoundSeMain::SE_UI_SYSEM_ON00
                                        : SoundSeMain::SE_UI_SYSEM_OFF00);
}

void ShowArenaBrokenRules(int arenaId,
                          std::vector<common::BattleRegulation::RegulationType> broken) {
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (!windows.Get<Windows::BattleRegulationConfirm>()) return;
  // Stays an empty list when the arena has no record; the window then still opens, with the broken
  // types alone.
  auto rules = MakePtr<common::BattleRegulationList>();
  if (const auto arena = AcMasterDataArenaEnjoyMatch::GetRecordById(arenaId)) {
    rules = BattleRegulationList_Extensions::FromCustomRuleList(
        rules, AcMasterDataArenaCustomRule::GetRuleListById(arena->rule_list));
  }
  windows.Show<Windows::BattleRegulationConfirm>(Windows::BattleRegulationConfirm::OpenContext{
      .regulations = rules, .ngTypes = std::move(broken)});
}

// Each singleton is checked on its own, so the footer menu is still closed when the windows
// manager is not there.
void GiveUpRoom() {
  if (Windows::WindowsManager::IsValid()) Windows::WindowsManager::Instance()->CloseWindow();
  if (FooterMenu::IsValid()) FooterMenu::Instance()->OnClickCloseMenuClose();
}

}  // namespace varnex::Main::Battle::Rooms
