#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/draw_list.h"

namespace varnex {

class TextureStore;

// Turns sorted items into draw calls. Meshes are moved into the world here, with their colours and
// texture offsets, so that any number of parts share one call.
class SceneBatcher {
 public:
  // `showsBehind`: whether a model that something stands before shows through it as a shape, as it
  // does in the views on the screen and not in pictures drawn into a texture.
  SceneBatcher(TextureStore& textures, DrawList& list, const DrawQueue& queue,
               const Shader* replacement, bool showsBehind = true)
      : m_textures(textures),
        m_list(list),
        m_queue(queue),
        m_replacement(replacement),
        m_showsBehind(showsBehind) {}

  // `receivers` are what projections land on.
  void Add(std::span<const DrawItem* const> items, std::span<const DrawItem* const> receivers);

 private:
  // A material as the batcher needs it.
  struct Look {
    DrawState state;
    std::optional<DrawState> outline;
    std::optional<DrawState> behind;
    Vec4 tint{1};
    Vec2 uvScale{1};
    Vec2 uvOffset{0};
    float tileSize = 0;
  };

  std::optional<Look> LookOf(const Material& material) const;
  void AddRun(std::span<const DrawItem* const> items, std::span<const DrawItem* const> receivers);
  void AddMesh(const DrawItem& item, const Look& look);
  template <bool kSkinned>
  void AddVertices(const DrawItem& item, const Look& look, bool isMirrored);
  void AddQuads(const DrawItem& item, const Look& look);
  void AddProjection(const DrawItem& projection, const DrawItem& receiver, const Look& look);

  TextureStore& m_textures;
  DrawList& m_list;
  const DrawQueue& m_queue;
  const Shader* m_replacement;
  bool m_showsBehind;
};

}  // namespace varnex
