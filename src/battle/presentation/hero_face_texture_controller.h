#pragma once

#include <string>
#include <vector>

#include "battle/hero/hero_event_receivers.h"
#include "engine/scene/component.h"

namespace varnex {

class Material;
struct SoundVoiceRow;

// A face that a hit may show. `Ratio` is its weight among the others.
struct AcHeroFaceTextureDamage {
  static void Describe(Schema<AcHeroFaceTextureDamage>& schema);

  int FaceId = 0;
  float Duration = 0;
  float Ratio = 0;
};

// One step of a blink.
struct AcHeroFaceTextureBlinkElement {
  static void Describe(Schema<AcHeroFaceTextureBlinkElement>& schema);

  int FaceId = 0;
  float DurationMin = 0;
  float DurationMax = 0;
};

// The mouth shape of the first letter of `Text`.
struct AcHeroFaceTextureLipSetting {
  static void Describe(Schema<AcHeroFaceTextureLipSetting>& schema);

  std::string Text;
  int FaceId = 0;
};

// How one face uses its sheet. A blink runs through its list and back.
struct AcHeroFaceTextureSetting {
  static void Describe(Schema<AcHeroFaceTextureSetting>& schema);

  std::vector<AcHeroFaceTextureDamage> DamageFaceList;
  std::vector<AcHeroFaceTextureBlinkElement> BlinkElementList;
  std::vector<AcHeroFaceTextureBlinkElement> BattleBlinkElementList;
  std::vector<AcHeroFaceTextureLipSetting> LipSettingList;
  // Kept with the model's data; the face is found by its renderer, not by this name.
  std::string TargetMaterialSurfix = "_f";
};

class AcTargetFaceInfo;

// Chooses the cell of a model's sheet of expressions: it blinks, winces, speaks, and holds the
// faces that are asked for. Face ids count from 1; `index` picks one of the model's faces.
class AcHeroFaceTextureController final : public Component, public AiBattleHeroFacialEventReceiver {
 public:
  static void Describe(Schema<AcHeroFaceTextureController>& schema);

  // Holds the face until the next reset or hit.
  void SetId(int faceId, int index);
  void SendFacial(int faceId, int index) override { SetId(faceId, index); }
  void ResetFacial(int index) override;
  void SendFacialDefault(int faceId, int index) override;
  void SendFacialDefaultOnce(int faceId, int index) override;
  void SetDefaultId(int faceId, int battleFaceId, int index);
  void EmitDamage(int index);
  void EnableBattle();
  void EnableNormal();
  // A length of 0 stands for that of the voice's clip.
  void PlayLipSync(const Ptr<const SoundVoiceRow>& line, float seconds, int index);
  void PlayLipSync(const std::string& voiceName, int heroId, float seconds = 0, int index = 0);
  void ReInitialize();
  // For a copy of the model that was made in code; the other builds its faces on its next
  // ReInitialize.
  void CopyParam(AcHeroFaceTextureController& other) const;

  void OnCreate() override { ReInitialize(); }
  void OnUpdate() override;

  // Refuses whatever would show a face.
  bool IsIgnoreFace = false;

 private:
  AcTargetFaceInfo* Target(int index) const;
  AcTargetFaceInfo* ShowingTarget(int index) const {
    return IsIgnoreFace ? nullptr : Target(index);
  }

  std::vector<AcHeroFaceTextureSetting> m_settingList;
  std::vector<Ptr<AcTargetFaceInfo>> m_targetFaceInfoList;
};

// Steps an animated face material through its sheet, a cell a second.
class AcHeroFaceTextureAnimation final : public Component {
 public:
  static void Describe(Schema<AcHeroFaceTextureAnimation>& schema);

  void OnStart() override;

 private:
  Routine Animate(Ptr<Material> material);

  float m_offsetStepX = 0.25f;
  float m_offsetStepY = 0.25f;
  // The rows in use, for each column.
  std::vector<int> m_numYList{8, 8, 4, 4};
};

}  // namespace varnex
