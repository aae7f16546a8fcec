#pragma once

#include "core/singleton.h"

namespace varnex {

// Shows the big calls of a battle, on two channels so that one can lie over another. A call that
// replaces nothing leaves the one before it to end by its own animation. False without a manager.
class AcBattleGuiGameCallManager final : public Singleton<AcBattleGuiGameCallManager> {
 public:
  // The start has no call of its own.
  static bool CallStart() { return IsValid(); }
  static bool CallLast1min() { return Call("GameCall1min"); }
  static bool CallLast30sec() { return Call("GameCall30Sec"); }
  static bool CallLast10sec() { return Call("GameCallCountDdown"); }
  static bool CallFinish();
  static bool CallWinLose() { return Call("GameCallWinLose", Replace::BothChannels); }
  static bool CallReward() { return Call("GameCallBattleReward"); }
  static bool CallRewardLose() { return Call("GameCallBattleRewardLose"); }
  static bool CallRewardNoSlot() { return Call("GameCallBattleRewardNoSlot"); }
  static bool CallCardEnergyReward() {
    return Call("GameCallBattleRewardEnergy", Replace::Nothing, kSub);
  }
  static bool CallGameSetDark() { return CallGameSet("GameSetDark"); }
  static bool CallGameSetLight() { return CallGameSet("GameSetLight"); }
  static bool CallGameSetDraw() { return CallGameSet("GameSetDraw"); }
  static bool CallChallengeResult() { return Call("GameCallChallengeResult"); }

  // Drops what both channels show or are loading.
  static bool Rematch();
  void ClearSceneObject() { Destroy(m_channels[kMain].shown); }
  void ClearSubSceneObject() { Destroy(m_channels[kSub].shown); }

 private:
  enum class Replace { Nothing, OwnChannel, BothChannels };
  struct Channel {
    Ref<SceneObject> shown;
    RoutineHandle loading;
  };
  static constexpr int kMain = 0;
  static constexpr int kSub = 1;

  static bool Call(const char* name, Replace replace = Replace::Nothing, int channel = kMain);
  static bool CallGameSet(const char* name);
  Routine Show(std::string name, Replace replace, int channel);

  std::array<Channel, 2> m_channels;
};

}  // namespace varnex
