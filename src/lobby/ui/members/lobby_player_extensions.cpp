/*
 * Turns a lounge member's record into the picture paths and the name that rows and faces display,
 * giving an empty string for a null member.
 */
#include "lobby/ui/members/lobby_player_extensions.h"

#include "data/hero_pictures.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "protocol/common/lobby_player.h"

namespace varnex::LobbyPlayer_Extensions {

std::string IconPath(const Ptr<common::LobbyPlayer>& member) {
  return member ? AcMasterDataExItemIcon::Path(member->iconNo) : std::string();
}

// The member's hero in the costume that it wears in the lounge.
std::string HeroMenuPath(const Ptr<common::LobbyPlayer>& member) {
  return member ? HeroInfoExt::WornPicture(member->heroId, member->costumeNo) : std::string();
}

std::string Name(const Ptr<common::LobbyPlayer>& member) {
  if (!member) return {};
  // A copy, because the word check edits the text in place and the member's record must keep its
  // name. Without a loaded word table the name is returned unchanged.
  std::string name = member->name;
  if (AcMasterDataNgword::IsLoaded()) {
    AcMasterDataNgword::CheckWord(name, false);
  }
  return name;
}

}  // namespace varnex::LobbyPlayer_Extensions
