/*
 * Runs a pull-to-refresh indicator that a list borrows while it is enabled. The list hands over
 * its rect and itself on enable, and the indicator then reads that rect's position on each late
 * update, switches its two texts and emits the list's event. The list in turn pushes its last
 * update time to the indicator on each update.
 */
#include "outgame/home/widgets/sns_pull_to_refresh.h"

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/home/main_content_view_manager.h"

namespace varnex::Main::Sns {
namespace {

using Network::WebSocket::ServerDateTime;

constexpr float kFireHeight = 1;
constexpr float kBlockDepth = -1;

void SetViewsBlocked(bool blocked) {
  // The manager may not exist, in which case there is nothing to block.
  if (Common::MainContentViewManager::IsValid()) {
    Common::MainContentViewManager::Instance()->SetBlocking(blocked);
  }
}

}  // namespace

void SNSPullToRefreshView::SetYOffset(float offset) { adjust->SetAnchoredY(offset); }

void SNSPullToRefreshView::Setup(UiRect* target, SNSPullToRefresh* owner) {
  m_Target = target;
  m_Owner = owner;
  Object().SetActive(true);
}

void SNSPullToRefreshView::Clear() {
  m_Target = nullptr;
  m_Owner = nullptr;
  adjust->SetAnchoredPosition({0, 0});
  Object().SetActive(false);
}

// Called on every update of the list, so the text is set only when the string differs.
void SNSPullToRefreshView::SetLastUpdate(const std::string& dateString) {
  if (pullToRefreshDate->Text() != dateString) pullToRefreshDate->SetText(dateString);
}

void SNSPullToRefreshView::OnLateUpdate() {
  if (!m_Target) return;
  pullToRefresh->SetAnchoredPosition(m_Target->AnchoredPosition());
  const float y = pullToRefresh->AnchoredPosition().y;
  const auto fire = [this] {
    isRefresh = false;
    if (m_Owner) m_Owner->m_OnEvent.Emit();
  };
  // Past the arm depth the second text shows, and its being active is what remembers the pull.
  // Coming from -250 to -150, the next branch swaps the texts back and fires at once, since -150
  // is below the fire height. After a jump straight to 5 the flag stays set, and the event waits
  // until y is below 1.
  if (y < kArmDepth) {
    pullToRefreshText1->SetActive(false);
    pullToRefreshText2->SetActive(true);
    isRefresh = false;
  } else if (!pullToRefreshText1->IsActiveSelf()) {
    pullToRefreshText1->SetActive(true);
    pullToRefreshText2->SetActive(false);
    isRefresh = true;
    if (y < kFireHeight) fire();
  } else if (isRefresh && y < kFireHeight) {
    fire();
  }
  BlockWhilePulled(y);
}

// Acts only when the threshold is crossed, so the views are blocked once per pull and released
// once y is back at -1 or above.
void SNSPullToRefreshView::BlockWhilePulled(float y) {
  if (y < kBlockDepth && !isPulling) {
    SetViewsBlocked(true);
    isPulling = true;
  } else if (y >= kBlockDepth && isPulling) {
    SetViewsBlocked(false);
    isPulling = false;
  }
}

void SNSPullToRefreshView::Describe(Schema<SNSPullToRefreshView>& schema) {
  schema.VARNEX_FIELD(pullToRefresh).Required();
  schema.VARNEX_FIELD(adjust).Required();
  schema.VARNEX_FIELD(pullToRefreshText1).Required();
  schema.VARNEX_FIELD(pullToRefreshText2).Required();
  schema.VARNEX_FIELD(pullToRefreshDate).Required();
}
VARNEX_COMPONENT(SNSPullToRefreshView);

void SNSPullToRefresh::SetLastUpdateNowTimeDate() { m_LastUpdate = ServerDateTime::Now(); }

void SNSPullToRefresh::OnEnable() {
  if (!m_SnsPullToRefreshView) return;
  // Enabling the list restarts its update time, even if nothing was fetched.
  SetLastUpdateNowTimeDate();
  m_SnsPullToRefreshView->SetYOffset(m_YOffset);
  m_SnsPullToRefreshView->Setup(m_TargetRectTransform, this);
}

void SNSPullToRefresh::OnDisable() {
  if (m_SnsPullToRefreshView) m_SnsPullToRefreshView->Clear();
}

void SNSPullToRefresh::OnUpdate() {
  if (!m_SnsPullToRefreshView) return;
  m_SnsPullToRefreshView->SetLastUpdate(ServerDateTime::FromUnixTimeFormat(m_LastUpdate));
}

void SNSPullToRefresh::Describe(Schema<SNSPullToRefresh>& schema) {
  schema.VARNEX_FIELD(m_SnsPullToRefreshView);
  schema.VARNEX_FIELD(m_TargetRectTransform).Required();
  schema.VARNEX_FIELD(m_YOffset);
  schema.VARNEX_FIELD(m_OnEvent);
}
VARNEX_COMPONENT(SNSPullToRefresh);

}  // namespace varnex::Main::Sns
