#pragma once
#include <deque>
#include <map>

#include "core/singleton.h"
#include "engine/base/color.h"

namespace varnex {

class AcBattleGuiBuffDebuffPopup;
class Camera;

// Announces buffs and debuffs over the heroes, one after another for each player.
class AcBattleGuiBuffDebuffPopupManager final
    : public Singleton<AcBattleGuiBuffDebuffPopupManager> {
 public:
  static void Describe(Schema<AcBattleGuiBuffDebuffPopupManager>& schema);

  // False without a manager or a hero.
  static bool Emit(int playerId, SceneObject* hero, int affectType);

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  using Popup = AcBattleGuiBuffDebuffPopup;
  using Pool = std::vector<Ref<Popup>>;
  struct AcRequest {
    Ref<SceneObject> TfParent;
    int BuffDebuffType = 0;
  };

  Routine ServeQueue(int playerId);
  // False for an effect that has no popup.
  bool Show(const AcRequest& request);
  Popup& AddPopup(bool isBuff);
  Popup& TakePopup(bool isBuff);
  // The popups that show, each having followed its hero in the frame, oldest first.
  std::vector<Popup*> FollowedOldestFirst();

  // Without one, the camera that shows the battle.
  Ref<Camera> m_mainCamera;
  Ref<Popup> m_pfbBuff;
  Ref<Popup> m_pfbDebuff;
  Color m_colBuffLowLevel = kWhite;
  Color m_colDebuffLowLevel = kWhite;
  float m_interval = 0.2f;
  int m_InitCacheObjectNum = 2;

  std::map<int, std::deque<AcRequest>> m_queueDic;
  Pool m_CachedBuffObjects;
  Pool m_CachedDebuffObjects;
};

}  // namespace varnex
