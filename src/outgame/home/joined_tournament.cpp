/*
 * Asks the cached user data whether only competition battles may be played; if so, it shows a
 * notice and returns true, otherwise it returns false and shows nothing.
 */
#include "outgame/home/joined_tournament.h"

#include "data/observable_user_data.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"

namespace varnex::Main::Common {

bool CheckJoinCompeAndDispNotice() {
  if (!CacheData::ObservableUserData::CanPlayCompetitionBattleOnly()) return false;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ERROR_COMPE_STARTED")));
  return true;
}

}  // namespace varnex::Main::Common
