// The battle's lines of the developer's status displays.

#include <fmt/format.h>

#include "app/config_param.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/watch_notices.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// A label that a display fills each frame, and greys while there is nothing to show.
class DebugDispLabel : public Component {
 protected:
  void OnStart() override {
    if (!m_Text) m_Text = GetComponent<UiText>();
  }
  void OnDisable() override { Show(""); }

  void Show(const std::string& text) const {
    if (m_Text) m_Text->SetText(text);
  }
  void ShowDisabled(const std::string& text) const {
    Show(fmt::format("<color={}>{}</color>", m_DisableColorCode, text));
  }

  Ref<UiText> m_Text;
  std::string m_DisableColorCode = "grey";
};

// The hero that the camera follows: who plays it, its life, level, place and buffs.
class DebugDispHeroStatus final : public DebugDispLabel {
 public:
  static void Describe(Schema<DebugDispHeroStatus>& schema) {
    schema.VARNEX_FIELD(m_Text);
    schema.VARNEX_FIELD(m_DisableColorCode);
  }

 private:
  void OnUpdate() override {
    const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::IsBattlePlayerOwnerSetted()
                                           ? AcBattlePlayerManager::GetBattlePlayerForcus()
                                           : nullptr;
    if (!player || !player->HeroLink()) return ShowDisabled("Hero: no battle");
    const AcBattleHero& hero = *player->HeroLink();
    const Vec3 at = hero.Object().Position();
    Show(fmt::format("{} ({}), team {}\nHP {}/{}, level {}{}\nAt {:.1f}, {:.1f}, {:.1f}; {} buffs",
                     player->GetHeroName(), player->GetName(), player->GroupId(), hero.Hp(),
                     hero.MaxHp(), player->GetHeroLevel(), player->IsDead() ? ", dead" : "", at.x,
                     at.y, at.z, hero.GetBuffDebuffList().size()));
  }
};
VARNEX_COMPONENT(DebugDispHeroStatus);

// How a watched battle picks its camera: the mode, the automatic switch and the hero followed.
class DebugDispCameraAutoSwitchStatus final : public DebugDispLabel {
 public:
  static void Describe(Schema<DebugDispCameraAutoSwitchStatus>& schema) {
    schema.VARNEX_FIELD(m_Text);
  }

 private:
  void OnUpdate() override {
    const char* mode = AskNotice<WatchCameraModeName>(nullptr);
    if (!mode) return ShowDisabled("Camera: not watching");
    // In the order of CameraAutoSwitch::Setting.
    constexpr std::array<const char*, 4> kSettings = {"off", "on", "blue", "red"};
    const int setting = AcConfigParam::CameraAutoSwitching();
    const bool isKnown = setting >= 0 && setting < std::ssize(kSettings);
    const Ptr<AcBattlePlayer> watched = AcBattlePlayerManager::GetBattlePlayerForcus();
    Show(fmt::format("Camera {}, switching {}\nWatching {}", mode,
                     isKnown ? kSettings[static_cast<size_t>(setting)] : "unknown",
                     watched ? watched->GetName() : "-"));
  }
};
VARNEX_COMPONENT(DebugDispCameraAutoSwitchStatus);

}  // namespace
}  // namespace varnex
