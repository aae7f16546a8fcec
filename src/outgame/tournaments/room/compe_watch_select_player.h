#pragma once

#include "data/compe_records.h"
#include "engine/base/date_time.h"
#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex::Main::Competition {
class CompeTopMatchingManager;
class CompeTopState;
class CompeWatchPlayerList;
struct CompeWatchPlayerItem;
}  // namespace varnex::Main::Competition

namespace varnex::Main::Windows {

struct CompeWatchSelectPlayerItem {
  Ptr<Competition::CompeTopState> State;
  Ptr<message::ResGetCompeBattleAudience> Audience;
};

// Whom to watch in a running tournament: any player, or one who entered a battle lately, with how
// crowded that player's audience is. Closing switches the room's watch entry to the choice.
class CompeWatchSelectPlayer final : public BaseWindow<CompeWatchSelectPlayerItem> {
 public:
  static void Describe(Schema<CompeWatchSelectPlayer>& schema);

  void Close() override;
  // The rows for a state, an audience answer and the server time.
  static std::vector<Ptr<Competition::CompeWatchPlayerItem>> BuildRows(
      const Competition::CompeTopState& state, const message::ResGetCompeBattleAudience& audience,
      DateTime now);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void CloseAfterRequest(Observable<> request);

  Ref<Competition::CompeTopMatchingManager> m_matchingManager;
  Ref<Competition::CompeWatchPlayerList> m_playerList;
  Ptr<Competition::CompeTopState> m_state;
  Ptr<message::ResGetCompeBattleAudience> m_audienceInfo;
  Competition::CompeWatchInfo m_beforeWatchInfo;
  bool m_isApplying = false;
};

}  // namespace varnex::Main::Windows
