#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {
class ObservableSocketTrigger;
}  // namespace varnex::Network::WebSocket

namespace varnex::Main::Competition {

class CompeTopEntryCircle;
class CompeTopGuild;
class CompeTopJustJoinList;
class CompeTopState;
class CompeTopTabMenu;
class CompeTopTopPlayer;

// Hears the room's pushes from the moment the room asks for itself until it is left, from a
// trigger of its own that it adds at creation, and hands each to the room's part that it concerns.
// When the player's battle has been formed it announces it to the server and goes into the battle.
class CompeTopPushManager final : public Component {
 public:
  static void Describe(Schema<CompeTopPushManager>& schema);

  // While the room opens, from the moment it asks for itself until Init: its chat lines and
  // battle logs are kept in its answer once that has come, and the tabs made from it at Init show
  // them; its other pushes are held for ActOnHeld.
  void HearWhileOpening(const Ptr<CompeTopState>& aState);
  void Init(const Ptr<CompeTopState>& aState);
  // Once the room is ready: acts on the pushes held while it opened, each once, in the order they
  // came.
  void ActOnHeld();
  void UpdateMember(const message::PshMemberListUpdate& aMsg);
  // Ends the room's pushes on the server; it never fails.
  Observable<> ReqPushStopAsObservable();

  void OnCreate() override;
  void OnDestroy() override { DropSubscriptions(); }

 private:
  void DropSubscriptions();
  // Keeps each push for ActOnHeld, which hands it to the handler.
  template <class Pushes, class Handle>
  void Hold(const Pushes& pushes, Handle handle);
  void OnSendChat(const message::PshSendChat& push);
  void OnCompeBattle(const Ptr<message::PshCompeBattle>& push);
  void OnBattleLogUpdate(const message::PshCompeBattleLogUpdate& push);
  void OnCommentUpdate(const message::PshCompeCommentUpdate& push);
  void OnTopPlayer(const message::PshTopPlayer& push);
  void OnBattleStart(const message::PshCompeBattleStart& push);
  void StartBattle(const Ptr<message::PshCompeBattle>& push, bool isAudience);
  void EnterBattle(const message::PshCompeBattle& push);

  Ref<CompeTopTabMenu> m_tabMenu;
  Ref<CompeTopEntryCircle> m_entryCircle;
  Ref<CompeTopJustJoinList> m_justJoinList;
  Ref<CompeTopTopPlayer> m_topPlayer;
  Ref<CompeTopGuild> m_guildIcon;
  Ptr<CompeTopState> m_state;
  Ref<Network::WebSocket::ObservableSocketTrigger> m_socketTrigger;
  std::vector<Subscription> m_socketDisposeList;
  std::vector<std::function<void()>> m_held;
};

}  // namespace varnex::Main::Competition
