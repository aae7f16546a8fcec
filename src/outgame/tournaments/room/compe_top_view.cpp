#include "outgame/tournaments/room/compe_top_view.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "outgame/windows/dialogs/outgame_dialog_manager.h"

namespace varnex::Main::Competition {

void CompeTopView::Describe(Schema<CompeTopView>& schema) { schema.Extends<MainContentView>(); }

CompeTopView* CompeTopView::Find() { return FindComponent<CompeTopView>(Inactive::Include); }

void CompeTopView::Ready(int roomId, common::CompeUserStatus userStatus, bool moveDirectly,
                         bool returnFromBattle) {
  m_roomId = roomId;
  m_userStatus = userStatus;
  m_isMoveDirectly = moveDirectly;
  m_isReturnFromBattle = returnFromBattle;
}

void CompeTopView::Dispose() {}

void CompeTopView::ShowInformationAndRemoveAndBack(const std::string& title,
                                                   const std::string& message,
                                                   std::function<void()> onTap) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      title, message, [self = Ref(this), onTap = std::move(onTap)] {
        if (onTap) onTap();
        if (!self) return;
        CacheData::ObservableUserData::RemoveJoinCompe(self->m_roomId);
        if (self->IsVisible()) self->Back();
      });
}

void CompeTopView::ShowInformationAndRemoveAndBack(const StreamError& error,
                                                   std::function<void()> onTap) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(error, std::move(onTap));
}

VARNEX_COMPONENT(CompeTopView);

}  // namespace varnex::Main::Competition
