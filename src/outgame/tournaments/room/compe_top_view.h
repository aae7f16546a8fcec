#pragma once

#include <functional>
#include <string>

#include "outgame/home/main_content_view.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {

// The tournament room: its phase and countdown, the queues of its battles, its tabs and its stage.
// TODO(outgame/tournaments): the room itself; only leaving it is here yet.
class CompeTopView final : public Common::MainContentView {
 public:
  static void Describe(Schema<CompeTopView>& schema);
  // The room screen of the scene, if it has one.
  static CompeTopView* Find();

  // What the next showing opens: the room, the player's status in it, whether the home went
  // straight to it, and whether the player comes back from one of its battles.
  void Ready(int roomId, common::CompeUserStatus userStatus, bool moveDirectly,
             bool returnFromBattle);
  // Ends the matching, the countdown and a pending resynchronisation.
  void Dispose();
  // Tells the player, then drops the tournament from the list and the joined set and goes back.
  void ShowInformationAndRemoveAndBack(const std::string& title, const std::string& message,
                                       std::function<void()> onTap);
  // The same with the text of a request's failure.
  // TODO(outgame/tournaments): the room's own notice for the failure.
  void ShowInformationAndRemoveAndBack(const StreamError& error, std::function<void()> onTap);
  // The result presentation has ended.
  // TODO(outgame/tournaments): mark it played and open the prize winners.
  void OnFinishResultEffect() {}

  int RoomId() const { return m_roomId; }

 private:
  int m_roomId = 0;
  common::CompeUserStatus m_userStatus{};
  bool m_isMoveDirectly = false;
  bool m_isReturnFromBattle = false;
};

}  // namespace varnex::Main::Competition
