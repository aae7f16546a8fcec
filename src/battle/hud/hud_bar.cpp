/*
 * Runs a bar's set-up through a small state table, and turns two HUD settings into heights for the
 * widgets that follow them. A bar goes from Setup to Ready, to Empty when the battle ends, and
 * back to Setup on a rematch. Independently of that, the offsets are polled on update and answer
 * when their widget has to move.
 */
#include "battle/hud/hud_bar.h"

#include "app/config_param.h"
#include "core/lc_utility_platform.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

void HudBar::Describe(Schema<HudBar>& schema) {
  schema.VARNEX_FIELD(m_twTargetList);
  schema.VARNEX_FIELD(m_twGroup);
}

void HudBar::Start(std::function<void()> onReady) {
  using enum EState;
  using enum EEvent;
  // Rematch is accepted only in Empty, so EndBattle must come before it; an event that a state
  // does not expect leads to Exception.
  auto& table = m_stateTableTask;
  table.RegistStateTransition(Empty,
                              {{EndSetup, Exception}, {EndBattle, Exception}, {Rematch, Setup}});
  table.RegistStateTransition(Setup,
                              {{EndSetup, Ready}, {EndBattle, Exception}, {Rematch, Exception}});
  table.RegistStateTransition(Ready,
                              {{EndSetup, Exception}, {EndBattle, Empty}, {Rematch, Exception}});
  const auto setUp = [this] {
    Reset();
    Send(EEvent::EndSetup);
  };
  table.RegistStateTask(Empty, {.init = [this] { Reset(); }});
  table.RegistStateTask(Setup, {.init = setUp});
  table.RegistStateTask(Ready, {.init = std::move(onReady)});
  // Comes last: entering Setup sends EndSetup, which leads on to Ready and `onReady`, so the
  // transitions and tasks must be in place by then.
  table.SetInitialState(Setup);
}

void HudBar::Reset() {
  for (AcTweenTarget& target : m_twTargetList) target.Initialize(false);
  m_twGroup.Initialize();
}

void HudBar::SetRestingHeight(float y, bool moveNow) const {
  for (const AcTweenTarget& target : m_twTargetList) {
    target.SetEndHeight(y);
    UiRect* rect = target.GetTargetRectTransform();
    if (rect && moveNow && IsReady()) rect->SetAnchoredY(y);
  }
}

std::optional<float> HudBottomOffset::Poll() {
  if (!AcMasterDataAll::IsLoaded()) return std::nullopt;
  const int level = AcConfigParam::BottomMenuOffsetLevel();
  // Stored as it is compared, so a change is reported once, and a level of 0 at the start not at
  // all.
  if (std::exchange(m_preBottomUIOffset, level) == level) return std::nullopt;
  return AcConfigParam::BottomMenuOffsetValue();
}

std::optional<float> HudTopOffset::Poll() {
  if (!AcMasterDataAll::IsLoaded()) return std::nullopt;
  const int setting = AcConfigParam::BannerNotificationOffset();
  // A notch needs its offset even while the setting still equals the initial 0, so the first poll
  // after loading answers on such a device.
  const bool owesNotch = LcUtility::IsIphoneX() && !m_isSetIPhoneXOffset;
  if (std::exchange(m_preBannerNotificationOffset, setting) == setting && !owesNotch)
    return std::nullopt;
  m_isSetIPhoneXOffset = true;
  const float notch = LcUtility::IsIphoneX() ? TunableOf({"BATTLE_TOPUI_OFFSET", 3}) : 0;
  return -(notch + AcMasterDataAll::GetPushBannerUIOffset(setting));
}

namespace {

// Moves its own widget from where the layout put it, as a setting says.
template <class Offset>
class MenuOffset : public UiComponent {
  void OnCreate() override { m_initialPos = OwnRect().AnchoredPosition(); }

  void OnUpdate() override {
    // Counted from the layout's place, not the current one: from y 100, offsets of 10 and then 30
    // give 110 and 130, not 140.
    if (const auto y = m_offset.Poll()) OwnRect().SetAnchoredY(m_initialPos.y + *y);
  }

  Offset m_offset;
  Vec2 m_initialPos{0};
};

class AcBattleGuiBottomMenuOffset final : public MenuOffset<HudBottomOffset> {};
class AcBattleGuiTopMenuOffset final : public MenuOffset<HudTopOffset> {};

}  // namespace

VARNEX_COMPONENT(AcBattleGuiBottomMenuOffset);
VARNEX_COMPONENT(AcBattleGuiTopMenuOffset);

}  // namespace varnex
