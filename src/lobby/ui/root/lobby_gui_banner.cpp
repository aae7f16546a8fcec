/*
 * Puts a default picture on a renderer, waits for a text group to be ready, then fills a texture
 * list from the web cache while a timer steps through it. Loads and timer run independently, so
 * the list may be empty or still growing when a tick comes.
 */
#include "lobby/ui/root/lobby_gui_banner.h"

#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/text/text_table.h"
#include "platform/web/web_texture_cache.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;

}  // namespace

void AcLobbyGuiBanner::Describe(Schema<AcLobbyGuiBanner>& schema) {
  schema.VARNEX_FIELD(m_renderer).Required();
  schema.VARNEX_FIELD(m_texDefault);
}

VARNEX_COMPONENT(AcLobbyGuiBanner);

void AcLobbyGuiBanner::OnStart() { StartRoutine(StartBoard(), "LobbyBanner.Start"); }

void AcLobbyGuiBanner::SetTexture(const Ptr<Texture>& texture) {
  if (const Ptr<Material> material = m_renderer->OwnMaterial()) {
    material->SetTexture(kMainTexture, texture);
  }
}

Ptr<Texture> AcLobbyGuiBanner::ShownTexture() const {
  const Ptr<Material> material = m_renderer->SharedMaterial();
  return material ? material->GetTexture() : nullptr;
}

void AcLobbyGuiBanner::OnTick(int tick) {
  // An empty list would make the modulo below divide by zero; returning keeps the default picture
  // up.
  if (m_textureList.empty()) return;
  const int count = static_cast<int>(m_textureList.size());
  // With three pictures, tick 4 shows index 1. The divisor grows as loads come in, so early on a
  // picture may repeat or be skipped.
  SetTexture(m_textureList[static_cast<size_t>(tick % count)]);
}

// The rotation starts with the request, not with its answer; failed loads are passed over.
Routine AcLobbyGuiBanner::StartBoard() {
  SetTexture(m_texDefault);
  while (!AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::INFOMATION)) co_await NextFrame();
  ObservableUserData::GetLoungeBanner().Subscribe(
      &m_loads,
      [this](Unit) {
        for (const auto& record : AcMasterDataLoungeBanner::GetVisibleRecords()) {
          const std::string address = record->WebImagePath();
          if (address.empty() || !WebTextureCache::IsValid()) continue;
          WebTextureCache::Instance()->LoadTextureAsObservable(address).Subscribe(
              &m_loads,
              [this](const Ptr<Texture>& texture) {
                // Pictures join in the order their loads deliver, which need not be the order of
                // the records. A null texture is left out so that the rotation cannot blank the
                // board.
                if (texture) m_textureList.push_back(texture);
              },
              [](const StreamError&) {});
        }
      },
      [](const StreamError&) {});
  m_rotation = Observe::Timer(ROTATION_INTERVAL_SECOND, ROTATION_INTERVAL_SECOND)
                   .Subscribe([this](int tick) { OnTick(tick); });
}

}  // namespace varnex
