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

// The battle's effects that take a team colour stand below the lobby and cannot register here, so
// the scenes' index of components finds them too. The index lists each component once; only a
// registered one can come twice.
void ChangeTeamColor(EGroupId group, int userId) {
  const std::vector<ILobbyTeamColorChange*> registered = Items();
  const std::vector<ILobbyTeamColorChange*> found = FindComponents<ILobbyTeamColorChange>();
  const auto recolour = [group, userId](ILobbyTeamColorChange* item) {
    if (item->OwnerUserId() == userId) item->SetTeamColor(group);
  };
  for (ILobbyTeamColorChange* item : registered) recolour(item);
  for (ILobbyTeamColorChange* item : found) {
    if (std::ranges::find(registered, item) == registered.end()) recolour(item);
  }
}

}  // namespace varnex::AcLobbyTeamColorChanger
