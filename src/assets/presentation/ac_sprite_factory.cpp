#include "assets/presentation/ac_sprite_factory.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcSpriteFactory);

bool AcSpriteFactory::Generate(const std::string& aResourcePath) {
  if (!IsReady() || aResourcePath.empty()) return false;
  if (IsLoadComplete(aResourcePath)) return true;
  AcSpriteFactory& factory = *Instance();
  if (std::ranges::count(factory.m_generateQueue, aResourcePath) == 0) {
    factory.m_generateQueue.push_back(aResourcePath);
  }
  if (!factory.m_routine.IsRunning())
    factory.m_routine = factory.StartRoutine(factory.LoadQueued());
  return true;
}

bool AcSpriteFactory::IsLoadComplete(const std::string& aResourcePath) {
  return IsValid() && Instance()->m_spriteDict.contains(aResourcePath);
}

Ptr<Texture> AcSpriteFactory::GetSprite(const std::string& aResourcePath) {
  return IsLoadComplete(aResourcePath) ? Instance()->m_spriteDict.at(aResourcePath) : nullptr;
}

Routine AcSpriteFactory::LoadQueued() {
  while (!m_generateQueue.empty()) {
    co_await NextFrame();
    const std::string path = std::move(m_generateQueue.front());
    m_generateQueue.pop_front();
    m_spriteDict[path] = AssetLibrary::Find<Texture>(path);
  }
}

}  // namespace varnex
