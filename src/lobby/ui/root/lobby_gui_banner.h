#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class Renderer;
class Texture;

// A board in the lounge that shows the lounge banners of the present, one after another every ten
// seconds, and a default picture until the first has come.
class AcLobbyGuiBanner final : public Component {
 public:
  static constexpr float ROTATION_INTERVAL_SECOND = 10;

  static void Describe(Schema<AcLobbyGuiBanner>& schema);

  const std::vector<Ptr<Texture>>& Textures() const { return m_textureList; }
  Ptr<Texture> ShownTexture() const;
  // The picture of a tick: the one at the tick's number modulo those that have come.
  void OnTick(int tick);

  void OnStart() override;

 private:
  Routine StartBoard();
  void SetTexture(const Ptr<Texture>& texture);

  Ref<Renderer> m_renderer;
  Ptr<Texture> m_texDefault;
  std::vector<Ptr<Texture>> m_textureList;
  Subscription m_rotation;
  Owner m_loads;
};

}  // namespace varnex
