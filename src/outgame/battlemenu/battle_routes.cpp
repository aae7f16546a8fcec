/*
 * Registers, for the other tabs, an answer to which Battle tab screens hold off invitations: the
 * rank match wait, the custom and arena rooms and the room number pad.
 */
#include "outgame/battlemenu/battle_room_id_view.h"
#include "outgame/battlemenu/matching/waiting_rank_match.h"
#include "outgame/battlemenu/rooms/arena_room_view.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "outgame/home/tab_routes.h"

namespace varnex::Main::Battle {
namespace {

template <class... Views>
bool IsOneOf(const Main::Common::MainContentView* view) {
  // A null view matches no type, so the answer for it is false.
  return (... || (dynamic_cast<const Views*>(view) != nullptr));
}

// Answers the other tabs about the Battle tab's screens.
class Routes final : public Main::Common::IBattleRoutes {
 public:
  bool HoldsOffInvitations(const Main::Common::MainContentView* view) override {
    return IsOneOf<Rank::WaitingRankMatch, Custom::CustomRoomView, Rank::ArenaRoomView,
                   Common::BattleRoomIdView>(view);
  }
};

Routes kRoutes;
// Runs during static initialization; kRoutes stands above it so that it is constructed first.
const bool kRegistered = Main::Common::RegisterTabRoutes<Main::Common::IBattleRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main::Battle
