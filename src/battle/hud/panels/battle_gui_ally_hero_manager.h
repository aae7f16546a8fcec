#pragma once

#include "core/singleton.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;
class UiImage;
struct AcBattleObjectBuffDebuff;

// One team mate's face and life, with flashes for what happens to it.
class AcBattleGuiAllyHeroHp final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiAllyHeroHp>& schema);

  void SetPlayer(const Ptr<AcBattlePlayer>& player);
  void ResetPlayer();
  // Ignored for any player but its own.
  void NotifyHeal(const Ptr<AcBattlePlayer>& player);
  void ShowBuffEffect() const;
  void ShowDebuffEffect() const;

  void OnUpdate() override;

 private:
  void OnBuffDebuff(const AcBattleObjectBuffDebuff& entry) const;

  Ref<UiImage> m_imgHeroIcon;
  Ref<UiImage> m_imgGauge;
  float m_dispHealEffectTime = 1;
  Ref<SceneObject> m_goBuffEffect;
  Ref<SceneObject> m_goDebuffEffect;
  Ref<SceneObject> m_goHealEffect;
  Ref<SceneObject> m_goDeadIcon;
  Ref<SceneObject> m_goDeadGauge;

  Ptr<AcBattlePlayer> m_battlePlayerLink;
  std::vector<Subscription> m_playerBuffDebuffObservables;
  float m_healTimeLeft = 0;
};

// Gives the team mates their panels, in the order in which they register.
class AcBattleGuiAllyHeroManager final : public Singleton<AcBattleGuiAllyHeroManager> {
 public:
  static void Describe(Schema<AcBattleGuiAllyHeroManager>& schema);

  static void RegistPlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId);
  static void NotifyHeal(const Ptr<AcBattlePlayer>& player);
  static void ResetAll();

 private:
  std::vector<Ref<AcBattleGuiAllyHeroHp>> m_allyPlayers;
  int m_registCount = 0;
};

}  // namespace varnex
