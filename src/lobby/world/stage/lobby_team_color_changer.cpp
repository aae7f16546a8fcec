#include "lobby/world/stage/lobby_team_color_changer.h"

#include <algorithm>
#include <vector>

#include "battle/presentation/team_color_effect_handler.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace varnex::AcLobbyTeamColorChanger {
namespace {

struct ChangeList {
  std::vector<ILobbyTeamColorChange*> items;
};

std::vector<ILobbyTeamColorChange*>& Items() { return Global<ChangeList>().items; }

}  // namespace

void Regist(ILobbyTeamColorChange& item) { Items().push_back(&item); }

void Unregist(ILobbyTeamColorChange& item) {
  const auto found = std::ranges::find(Items(), &item);
  if (found != Items().end()) Items().erase(found);
}

void UnregistAll() { Items().clear(); }

void ChangeTeamColor(EGroupId group, int userId) {
  std::vector<ILobbyTeamColorChange*> targets = Items();
  for (ILobbyTeamColorChange* item : FindComponents<ILobbyTeamColorChange>()) {
    if (std::ranges::find(targets, item) == targets.end()) targets.push_back(item);
  }
  for (ILobbyTeamColorChange* item : targets) {
    if (item->OwnerUserId() == userId) item->SetTeamColor(group);
  }
}

}  // namespace varnex::AcLobbyTeamColorChanger
