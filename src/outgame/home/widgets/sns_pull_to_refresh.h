#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/ui/rect.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {

class SNSPullToRefresh;

// The pull-down-to-refresh indicator. One may serve several lists: the one enabled last owns it.
// Pulled more than 200 units down it arms, and it fires once the list comes back up.
class SNSPullToRefreshView final : public UiComponent {
 public:
  static constexpr float kArmDepth = -200;
  static void Describe(Schema<SNSPullToRefreshView>& schema);

  void SetYOffset(float offset);
  void Setup(UiRect* target, SNSPullToRefresh* owner);
  void Clear();
  void SetLastUpdate(const std::string& dateString);

  void OnLateUpdate() override;

 private:
  void BlockWhilePulled(float y);

  Ref<UiRect> pullToRefresh;
  Ref<UiRect> adjust;
  Ref<SceneObject> pullToRefreshText1;
  Ref<SceneObject> pullToRefreshText2;
  Ref<UiText> pullToRefreshDate;
  Ref<UiRect> m_Target;
  Ref<SNSPullToRefresh> m_Owner;
  bool isRefresh = false;
  bool isPulling = false;
};

// A list that refreshes when pulled down, through the indicator.
class SNSPullToRefresh final : public Component {
 public:
  static void Describe(Schema<SNSPullToRefresh>& schema);

  DateTime LastUpdate() const { return m_LastUpdate; }
  void SetLastUpdate(DateTime date) { m_LastUpdate = date; }
  void SetLastUpdateNowTimeDate();

  // What a completed pull calls.
  Event<> m_OnEvent;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Ref<SNSPullToRefreshView> m_SnsPullToRefreshView;
  Ref<UiRect> m_TargetRectTransform;
  float m_YOffset = 0;
  DateTime m_LastUpdate;
};

}  // namespace varnex::Main::Sns
