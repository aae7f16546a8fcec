#pragma once

#include <vector>

#include "battle/presentation/hero_face_texture_controller.h"

namespace varnex {

class Material;
struct SoundVoiceRow;

// One face of a model: which cell of its sheet shows, and what will change it next.
class AcTargetFaceInfo {
 public:
  AcTargetFaceInfo(AcHeroFaceTextureSetting setting, Ptr<Material> material);

  // The sheet is 4 cells by 8, filled down the columns of blocks of 2 by 4.
  static Vec2 SheetOffset(int faceId);

  void Hold(int faceId);
  void Reset();
  void EmitDamage();
  void PlayLipSync(const SoundVoiceRow& line, float seconds);
  void Update(float deltaTime);

  int m_defaultFaceId = 1;
  int m_battleDefaultFaceId = 1;
  // For the next reset only; 0 for none.
  int m_defaultFaceIdOnce = 0;
  bool m_isBattleStart = false;

 private:
  const std::vector<AcHeroFaceTextureBlinkElement>& Blinks() const;
  int DefaultFace() const { return m_isBattleStart ? m_battleDefaultFaceId : m_defaultFaceId; }
  void Show(int faceId);
  // Also ends a hold and a lip sync.
  void ShowFree(int faceId);
  void NextBlink();
  void NextMouth();

  AcHeroFaceTextureSetting m_setting;
  Ptr<Material> m_material;
  int m_currentFaceId = 1;
  bool m_isEventFace = false;
  int m_blinkIndex = 0;
  // These three count down.
  float m_elapsedTimeBlink = 0;
  float m_elapsedTimeDamage = 0;
  float m_elapsedTimeLipSync = 0;
  float m_lipSyncInterval = 0;
  std::vector<int> m_lipSyncFaceIdList;
  size_t m_lipSyncIndex = 0;
};

}  // namespace varnex
