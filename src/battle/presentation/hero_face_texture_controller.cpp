/*
 * Passes face requests to one AcTargetFaceInfo for each entry of the setting list, all built by
 * ReInitialize on the material of a single ModelRenderer. Calls that show a face reach them
 * through ShowingTarget, which IsIgnoreFace shuts; calls that set defaults or the battle mode get
 * through regardless. OnUpdate then hands each one the game clock's delta. The second component is
 * independent: OnStart finds a material by name and a routine moves its texture offset from cell
 * to cell.
 */
#include "battle/presentation/hero_face_texture_controller.h"

#include "battle/presentation/hero/target_face_info.h"
#include "core/time/game_timer.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "masterdata/records/rows/sound_rows.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {

void AcHeroFaceTextureDamage::Describe(Schema<AcHeroFaceTextureDamage>& schema) {
  schema.VARNEX_FIELD(FaceId);
  schema.VARNEX_FIELD(Duration);
  schema.VARNEX_FIELD(Ratio);
}

void AcHeroFaceTextureBlinkElement::Describe(Schema<AcHeroFaceTextureBlinkElement>& schema) {
  schema.VARNEX_FIELD(FaceId);
  schema.VARNEX_FIELD(DurationMin);
  schema.VARNEX_FIELD(DurationMax);
}

void AcHeroFaceTextureLipSetting::Describe(Schema<AcHeroFaceTextureLipSetting>& schema) {
  schema.VARNEX_FIELD(Text).Required();
  schema.VARNEX_FIELD(FaceId);
}

void AcHeroFaceTextureSetting::Describe(Schema<AcHeroFaceTextureSetting>& schema) {
  schema.VARNEX_FIELD(DamageFaceList);
  schema.VARNEX_FIELD(BlinkElementList).Required();
  schema.VARNEX_FIELD(BattleBlinkElementList).Required();
  schema.VARNEX_FIELD(LipSettingList);
  schema.VARNEX_FIELD(TargetMaterialSurfix);
}

void AcHeroFaceTextureController::Describe(Schema<AcHeroFaceTextureController>& schema) {
  schema.VARNEX_FIELD(m_settingList);
}
VARNEX_COMPONENT(AcHeroFaceTextureController);

// Builds new face infos, so defaults, held faces and the battle flag set on the old ones are not
// carried over; set them again afterwards.
void AcHeroFaceTextureController::ReInitialize() {
  m_targetFaceInfoList.clear();
  auto* model = GetComponentInChildren<ModelRenderer>();
  // The list is already cleared here, so without a model or material it stays empty and later
  // calls find no target and do nothing.
  if (!model || !model->SharedMaterial()) return;
  for (const AcHeroFaceTextureSetting& setting : m_settingList)
    m_targetFaceInfoList.push_back(MakePtr<AcTargetFaceInfo>(setting, model->OwnMaterial()));
}

void AcHeroFaceTextureController::CopyParam(AcHeroFaceTextureController& other) const {
  other.m_settingList = m_settingList;
}

AcTargetFaceInfo* AcHeroFaceTextureController::Target(int index) const {
  // std::ssize is signed, so a negative index is compared as such. With two faces, 0 and 1 pass,
  // while -1 and 2 give null.
  return index >= 0 && index < std::ssize(m_targetFaceInfoList) ? m_targetFaceInfoList[index].get()
                                                                : nullptr;
}

void AcHeroFaceTextureController::SetId(int faceId, int index) {
  if (AcTargetFaceInfo* face = ShowingTarget(index)) face->Hold(faceId);
}

void AcHeroFaceTextureController::ResetFacial(int index) {
  if (AcTargetFaceInfo* face = ShowingTarget(index)) face->Reset();
}

void AcHeroFaceTextureController::SendFacialDefault(int faceId, int index) {
  // Only the default of the current mode changes: in battle, the normal one keeps its value.
  if (AcTargetFaceInfo* face = Target(index))
    (face->m_isBattleStart ? face->m_battleDefaultFaceId : face->m_defaultFaceId) = faceId;
}

void AcHeroFaceTextureController::SendFacialDefaultOnce(int faceId, int index) {
  if (AcTargetFaceInfo* face = Target(index)) face->m_defaultFaceIdOnce = faceId;
}

void AcHeroFaceTextureController::SetDefaultId(int faceId, int battleFaceId, int index) {
  if (AcTargetFaceInfo* face = Target(index)) {
    face->m_defaultFaceId = faceId;
    face->m_battleDefaultFaceId = battleFaceId;
  }
}

void AcHeroFaceTextureController::EmitDamage(int index) {
  if (AcTargetFaceInfo* face = ShowingTarget(index)) face->EmitDamage();
}

void AcHeroFaceTextureController::EnableBattle() {
  for (const Ptr<AcTargetFaceInfo>& face : m_targetFaceInfoList) face->m_isBattleStart = true;
}

void AcHeroFaceTextureController::EnableNormal() {
  for (const Ptr<AcTargetFaceInfo>& face : m_targetFaceInfoList) face->m_isBattleStart = false;
}

void AcHeroFaceTextureController::PlayLipSync(const Ptr<const SoundVoiceRow>& line, float seconds,
                                              int index) {
  // A null line is dropped here, so the overload below can pass on its lookup's result unchecked.
  if (AcTargetFaceInfo* face = ShowingTarget(index); face && line)
    face->PlayLipSync(*line, seconds);
}

void AcHeroFaceTextureController::PlayLipSync(const std::string& voiceName, int heroId,
                                              float seconds, int index) {
  if (!voiceName.empty())
    PlayLipSync(AcMasterDataSoundVoice::GetRecord(heroId, voiceName), seconds, index);
}

void AcHeroFaceTextureController::OnUpdate() {
  for (const Ptr<AcTargetFaceInfo>& face : m_targetFaceInfoList)
    face->Update(AcGameTimer::Game().deltaTime());
}

void AcHeroFaceTextureAnimation::Describe(Schema<AcHeroFaceTextureAnimation>& schema) {
  schema.VARNEX_FIELD(m_offsetStepX);
  schema.VARNEX_FIELD(m_offsetStepY);
  schema.VARNEX_FIELD(m_numYList);
}
VARNEX_COMPONENT(AcHeroFaceTextureAnimation);

void AcHeroFaceTextureAnimation::OnStart() {
  // Inactive children are searched too, and the search ends at the first match, so at most one
  // material is animated.
  for (Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (material->Name() != "face_anim (Instance)") continue;
      StartRoutine(Animate(material));
      return;
    }
  }
}

// Takes the material by value: the routine outlives the loop in OnStart and needs its own hold on
// it.
Routine AcHeroFaceTextureAnimation::Animate(Ptr<Material> material) {
  co_await NextFrame();
  if (m_offsetStepX <= 0 || m_offsetStepY <= 0) co_return;
  // A step of 0.25 gives 4 columns. The floor of 1 keeps the modulo below from dividing by zero
  // when the step is wide.
  const int columns = std::max(ToInt(1 / m_offsetStepX), 1);
  for (int x = 0;; x = (x + 1) % columns) {
    // m_numYList needs an entry for each column, as `at` throws past its end. An entry of 0 still
    // shows one row, so each column waits at least once and the endless loop cannot spin without
    // yielding.
    for (int y = 0; y < std::max(m_numYList.at(x), 1); ++y) {
      // Rows count downwards, hence the minus: with steps of 0.25, column 1 and row 2 give an
      // offset of (0.25, -0.5).
      material->SetTextureOffset(kMainTexture, Vec2(x, -y) * Vec2(m_offsetStepX, m_offsetStepY));
      co_await Seconds(1);
    }
  }
}

}  // namespace varnex
