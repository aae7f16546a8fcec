#pragma once

#include <functional>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
}  // namespace varnex

namespace varnex::Main::Battle::Rank {
class FriendDeckListPanel;
}  // namespace varnex::Main::Battle::Rank

namespace varnex {

// The arena room formed at a gate: its members with their heroes and decks, and for its host the
// button that starts the matching.
class AcLobbyGuiArenaRoomView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<AcLobbyGuiArenaRoomView>& schema);

  void Ready(const Ptr<message::PshArenaRoom>& push, std::function<void()> onMatchingStart);
  void UpdateRoomInfo(const Ptr<message::PshArenaRoom>& push);
  void ForceClose();
  int TeamMaxNum() const { return teamMaxNum; }

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnConnect(bool connect) override;
  void OnStart() override;

 private:
  void SetFriendDeck(const message::PshArenaRoom& push, bool isFirst);
  void UnsetFriendDeck(int userId);

  Ref<UiButton> btnStart;
  Ref<Main::Battle::Rank::FriendDeckListPanel> friendDeckListPanel;
  Ref<UiButton> btnBack;
  int teamMaxNum = 3;
  Ptr<message::PshArenaRoom> m_arenaRoomInfo;
  std::function<void()> m_onMatchingStart;
};

}  // namespace varnex
