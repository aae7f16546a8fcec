#pragma once

#include "app/scene_manager.h"
#include "assets/ui/tween_list.h"
#include "core/game_enums.h"
#include "core/singleton.h"
#include "core/time/ac_stopwatch.h"

namespace varnex {

class AcBattlePlayer;
class UiCanvas;
class UiText;

// Shows lines of advice one at a time: tips over the cover while a battle is being left, and
// announcements within one. It outlives the scenes, as the tips must.
class AcBattleGuiAdvice final : public Singleton<AcBattleGuiAdvice>, public ILoadingTips {
 public:
  static void Describe(Schema<AcBattleGuiAdvice>& schema);

  // False for an empty text.
  static bool RequestAnnounce(const std::string& text, ETeamSide side);
  static bool RequestAnnounceRandom();
  // Both drop the lines that wait; the second also takes away the one on show.
  static bool Rematch();
  static void Close();

  static void StartLoadingTips();
  static void StopLoadingTips();
  static bool IsShowLoadingTips() { return IsValid() && Instance()->m_isShowLoadingTips; }

  // Gives a tip whenever the player's hero comes back to life.
  static void StartBattleAdvice(const Ptr<AcBattlePlayer>& player);
  static void StopBattleAdvice();

  void OnCreate() override;
  void OnUpdate() override;
  void ShowLoadingTips() override { StartLoadingTips(); }

 private:
  // A line's plate, which comes and goes by its animation unless it is closed early.
  struct Widget {
    static void Describe(Schema<Widget>& schema);

    void Open() const;
    void Close() const;
    bool IsOpen() const;

    TweenList m_twOpenCloseList;
    TweenList m_twCloseList;
  };

  Routine RunLoadingTips();
  void ShowNextLine();
  void WatchRespawn();

  std::vector<Ref<UiText>> m_txtAnnounceList;
  Widget m_battleWidget;
  Widget m_loadingWidget;
  Ref<UiCanvas> m_canvas;

  std::deque<std::string> m_announceQueue;
  AcStopwatch m_stopwatch;
  RoutineHandle m_loadingRoutine;
  int m_restingSortOrder = 0;
  bool m_isShowLoadingTips = false;
  Ptr<AcBattlePlayer> m_battlePlayerOwnerLink;
  bool m_isOwnerDead = false;
};

}  // namespace varnex
