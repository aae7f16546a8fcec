#include "battle/presentation/hero/target_face_info.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "core/lc_utility.h"
#include "core/math/math_ex.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "masterdata/records/rows/sound_rows.h"

namespace varnex {

AcTargetFaceInfo::AcTargetFaceInfo(AcHeroFaceTextureSetting setting, Ptr<Material> material)
    : m_setting(std::move(setting)), m_material(std::move(material)) {
  const AcHeroFaceTextureBlinkElement& first = m_setting.BlinkElementList.at(0);
  m_elapsedTimeBlink = Random::Range(first.DurationMin, first.DurationMax);
  m_currentFaceId = first.FaceId;
  m_defaultFaceId = first.FaceId;
  m_battleDefaultFaceId = m_setting.BattleBlinkElementList.at(0).FaceId;
}

Vec2 AcTargetFaceInfo::SheetOffset(int faceId) {
  const int cell = faceId - 1;
  const int column = cell / 16 * 2 + cell / 4 % 2;
  const int row = cell % 4 + cell / 8 % 2 * 4;
  return {static_cast<float>(column) / 4, -static_cast<float>(row) / 8};
}

const std::vector<AcHeroFaceTextureBlinkElement>& AcTargetFaceInfo::Blinks() const {
  return m_isBattleStart ? m_setting.BattleBlinkElementList : m_setting.BlinkElementList;
}

void AcTargetFaceInfo::Show(int faceId) {
  m_currentFaceId = faceId;
  m_material->SetTextureOffset(kMainTexture, SheetOffset(faceId));
}

void AcTargetFaceInfo::ShowFree(int faceId) {
  Show(faceId);
  m_isEventFace = false;
  m_lipSyncFaceIdList.clear();
}

void AcTargetFaceInfo::Hold(int faceId) {
  ShowFree(faceId);
  m_isEventFace = true;
}

void AcTargetFaceInfo::Reset() {
  const int once = std::exchange(m_defaultFaceIdOnce, 0);
  ShowFree(once != 0 ? once : DefaultFace());
}

void AcTargetFaceInfo::EmitDamage() {
  std::vector<RandomEx::WeightValuePair<AcHeroFaceTextureDamage>> faces;
  for (const AcHeroFaceTextureDamage& face : m_setting.DamageFaceList)
    faces.push_back({face.Ratio, face});
  if (faces.empty()) return;
  const AcHeroFaceTextureDamage chosen = RandomEx::SelectRandomItem(faces, Random::Value());
  ShowFree(chosen.FaceId);
  m_elapsedTimeDamage = chosen.Duration;
}

void AcTargetFaceInfo::PlayLipSync(const SoundVoiceRow& line, float seconds) {
  constexpr float kUnknownLength = 0.5f;
  if (m_isEventFace) return;
  std::vector<int> mouths;
  for (const char letter : line.facial) {
    const auto lips = std::ranges::find_if(m_setting.LipSettingList, [&](const auto& setting) {
      return setting.Text.starts_with(letter);
    });
    if (lips != m_setting.LipSettingList.end()) mouths.push_back(lips->FaceId);
  }
  if (mouths.empty()) return;
  if (seconds <= 0) seconds = AcAudioManager::GetLength(line.file);
  m_lipSyncInterval = (seconds > 0 ? seconds : kUnknownLength) / static_cast<float>(mouths.size());
  m_lipSyncFaceIdList = std::move(mouths);
  m_lipSyncIndex = 0;
  NextMouth();
}

void AcTargetFaceInfo::NextMouth() {
  if (m_lipSyncIndex == m_lipSyncFaceIdList.size()) return Reset();
  Show(m_lipSyncFaceIdList[m_lipSyncIndex++]);
  m_elapsedTimeLipSync = m_lipSyncInterval;
}

void AcTargetFaceInfo::NextBlink() {
  const int count = static_cast<int>(Blinks().size());
  const int cycle = 2 * count - 2;
  if (++m_blinkIndex >= cycle) m_blinkIndex = 0;
  const AcHeroFaceTextureBlinkElement& step =
      Blinks().at(m_blinkIndex < count ? m_blinkIndex : cycle - m_blinkIndex);
  ShowFree(step.FaceId);
  m_elapsedTimeBlink = Random::Range(step.DurationMin, step.DurationMax);
}

void AcTargetFaceInfo::Update(float deltaTime) {
  if (m_isEventFace) return;
  const auto isCurrent = [this](const auto& face) { return face.FaceId == m_currentFaceId; };
  if (!m_lipSyncFaceIdList.empty()) {
    if (LcUtility::UpdateElapsedTime(m_elapsedTimeLipSync, deltaTime)) NextMouth();
  } else if (std::ranges::any_of(m_setting.DamageFaceList, isCurrent)) {
    if (LcUtility::UpdateElapsedTime(m_elapsedTimeDamage, deltaTime)) ShowFree(DefaultFace());
  } else if (std::ranges::any_of(Blinks(), isCurrent)) {
    if (LcUtility::UpdateElapsedTime(m_elapsedTimeBlink, deltaTime)) NextBlink();
  }
}

}  // namespace varnex
