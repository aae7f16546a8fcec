/*
 * Keeps loaded textures by path, so that a later request for the same path is answered from
 * m_dictSprite without a load. Load stores each picture as it arrives, for the preload and for
 * single requests alike.
 */
#include "outgame/tournaments/room/compe_resource_cache.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "masterdata/master_data_utility.h"

namespace varnex::Main::Competition {

constexpr int kPreloadedDigits = 6;

Observable<> CompeResourceCache::PreLoadAsObservable() {
  std::vector<Observable<Ptr<Texture>>> loads;
  // Covers digits 0 to 5. These go straight to Load, so a second preload fetches them again.
  for (int digit = 0; digit < kPreloadedDigits; ++digit)
    loads.push_back(Load(AcMasterDataUtility::GetNumPath(digit)));
  return Observe::WhenAllDone(loads);
}

Observable<Ptr<Texture>> CompeResourceCache::GetSpriteAsObservable(const std::string& aSpritePath) {
  const auto cached = m_dictSprite.find(aSpritePath);
  if (cached != m_dictSprite.end()) return Observe::Return(cached->second);
  return Load(aSpritePath);
}

// Two loads of one path before either arrives both go ahead; the later answer stays.
Observable<Ptr<Texture>> CompeResourceCache::Load(const std::string& path) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path, true)
      .Do([self = Ref(this), path](const Ptr<Texture>& picture) {
        // The cache may be gone when the picture arrives.
        if (self) self->m_dictSprite[path] = picture;
      });
}

VARNEX_COMPONENT(CompeResourceCache);

}  // namespace varnex::Main::Competition
