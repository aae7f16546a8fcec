/*
 * Blends the main camera's background colour and bloom to this backdrop's look and adds its
 * particles. Each enabling starts a routine that reads the camera's present look and moves it to
 * the stored one over Duration seconds. Apart from that, the first start waits for the master
 * data, picks a particle set from the tunables and loads its two prefabs under this object.
 */
#include "outgame/home/world/home_environment.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/app.h"
#include "data/observable_master_data.h"
#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

void HomeEnvironment::BloomParameter::Describe(Schema<BloomParameter>& schema) {
  schema.VARNEX_FIELD(Threshold);
  schema.VARNEX_FIELD(Intensity);
  schema.VARNEX_FIELD(BlurSize);
  schema.VARNEX_FIELD(BlurIterations);
}

HomeEnvironment::BloomParameter HomeEnvironment::BloomParameter::Read(const BloomEffect& bloom) {
  // The braces fill the members in the order they are declared, so reordering the struct's fields
  // would mix up the values here.
  return {bloom.threshold, bloom.intensity, bloom.blurSize, bloom.blurIterations};
}

void HomeEnvironment::BloomParameter::WriteBlend(BloomEffect& bloom, const BloomParameter& target,
                                                 float amount) const {
  bloom.threshold = Lerp(Threshold, target.Threshold, amount);
  bloom.intensity = Lerp(Intensity, target.Intensity, amount);
  bloom.blurSize = Lerp(BlurSize, target.BlurSize, amount);
  // The difference is scaled as a float and made whole again: from 1 to 3 iterations, amount 0.5
  // gives 1 + 1 = 2, and amount 1 lands exactly on the target.
  bloom.blurIterations =
      BlurIterations + ToInt(static_cast<float>(target.BlurIterations - BlurIterations) * amount);
}

void HomeEnvironment::Describe(Schema<HomeEnvironment>& schema) {
  schema.VARNEX_FIELD(Duration);
  schema.VARNEX_FIELD(backgroundColor);
  schema.VARNEX_FIELD(bloomParameter);
  schema.VARNEX_FIELD(m_hasParticles);
  schema.VARNEX_FIELD(particleName);
}
VARNEX_COMPONENT(HomeEnvironment);

void HomeEnvironment::OnStart() {
  if (!m_hasParticles) return;
  // The tunables that choose the particles are read from these tables, so the choice waits for the
  // load.
  Main::CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(
      this, [this] { LoadParticles(); });
}

void HomeEnvironment::LoadParticles() {
  // A negative figure becomes a huge size_t here and so fails the range test below, as one past
  // the end does.
  const auto index = static_cast<size_t>(ToInt(TunableOf({"HOME_BACKGROUND_SEASON", 3})));
  // With four names, index 3 picks the last, while index 4, or a switch other than 1, falls back
  // to ParticleStandard.
  const bool isSeasonal =
      TunableOf({"HOME_BACKGROUND_SEASON", 1}) == 1 && index < particleName.size();
  const std::string name = isSeasonal ? particleName[index] : "ParticleStandard";
  for (const char* side : {"_F", "_B"}) {
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>("Main/Background/" + name + side)
        .Subscribe(this, [this](const Ptr<Prefab>& particles) {
          // The two sides load independently, so either may arrive first, and one that fails to
          // load leaves the other in place.
          if (particles) homeBackParticle.emplace_back(Instantiate(particles->Root(), &Object()));
        });
  }
}

void HomeEnvironment::SetParticle(bool enable) {
  for (const Ref<SceneObject>& particles : homeBackParticle) particles->SetActive(enable);
}

Routine HomeEnvironment::BlendLook() {
  co_await NextFrame();
  const Ref<Camera> camera = App::MainCamera();
  if (!camera) co_return;
  const Ref<BloomEffect> bloom = camera->GetComponent<BloomEffect>();
  const Color colorBefore = camera->BackgroundColor();
  // The blend starts from what the camera shows now, not from another backdrop's settings, so one
  // begun halfway through a change does not jump. Without a bloom effect this value is never
  // written anywhere.
  const BloomParameter bloomBefore = bloom ? BloomParameter::Read(*bloom) : bloomParameter;
  // The camera is tested again on each pass because it may be destroyed while the routine waits
  // for the next frame.
  for (float amount = 0; amount < 1 && camera;) {
    // With Duration 0.1 and frames of 0.04 seconds, amount runs 0.4, 0.8, then is clamped to 1,
    // and the look is reached exactly. A Duration of 0 or less goes straight to 1, which also
    // avoids the division.
    amount = Duration > 0 ? Clamp01(amount + Time::Delta() / Duration) : 1;
    camera->SetBackgroundColor(Lerp(colorBefore, backgroundColor, amount));
    if (bloom) bloomBefore.WriteBlend(*bloom, bloomParameter, amount);
    co_await NextFrame();
  }
}

}  // namespace varnex
