#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "outgame/home/top_views.h"

namespace varnex {
class ColorTween;
class HorizontalLayout;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeTopState;

// The room's caption for the phase and the time left in it, ticking each second on the server's
// clock. It calls back once when the shown phase runs out.
class CompeTopCountdown final : public Component {
 public:
  static void Describe(Schema<CompeTopCountdown>& schema);

  void Init(const Ptr<CompeTopState>& aState, std::function<void()> aOnFinishCount);
  // With the time of the results given, as the server expects it.
  void Init(const Ptr<CompeTopState>& aState, std::function<void()> aOnFinishCount,
            DateTime aResultTime);
  void UpdateView(const Ptr<CompeTopState>& aState);
  void StopCount() { m_isExec = false; }
  void ClearCount();
  // One tick; the component ticks every second by itself.
  void UpdateCount();

  void OnStart() override;
  void OnDestroy() override { m_isExec = false; }

 private:
  void SetTimes(const Ptr<CompeTopState>& aState);

  Ref<UiText> m_txtCaption;
  Ref<UiText> m_txtCountdown;
  Ref<ColorTween> m_twJustBefore;
  Color m_colNormal = kWhite;
  Color m_colAggregate = kWhite;
  DateTime m_startTime;
  DateTime m_endTime;
  DateTime m_resultTime;
  Ptr<CompeTopState> m_state;
  std::function<void()> m_onFinishCount;
  bool m_isExec = false;
};

// The footer's mark of the joined tournament: minutes to its start, then a picture per phase,
// which it works out from the clock by itself. Once the clock has passed the start it asks the
// servers again for the tournaments joined, which drop one that too few joined, and shows none
// for a tournament that the player no longer holds, taking the refund of one of its own.
class CompeProgressImage final : public Component, public ICompeProgressMark {
 public:
  static void Describe(Schema<CompeProgressImage>& schema);

  void SetState(const Ptr<CacheData::CompeJoinInfo>& aCompeJoinInfo) override;
  void Tick();

  void OnStart() override;

 private:
  Ref<SceneObject> m_goCountdown;
  Ref<UiText> m_txtCountdown;
  Ref<SceneObject> m_imgJoin;
  Ref<SceneObject> m_imgStart;
  Ref<SceneObject> m_imgAggregate;
  Ref<SceneObject> m_imgFinish;
  // Asks once a tournament whether it takes place, when its start has passed.
  void AskAfterStart(const common::CompetitionRoom& room);
  // The player's own tournament that the servers no longer hold the player in was called off:
  // the header shows what its prizes cost back among the gems.
  void TakeRefund(const Ptr<common::CompetitionRoom>& room);

  Ptr<CacheData::CompeJoinInfo> m_compeJoinInfo;
  DateTime m_startTime;
  // The tournament last asked about.
  int m_askedRoomId = 0;
};

}  // namespace varnex::Main::Competition
