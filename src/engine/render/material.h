#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/color.h"
#include "engine/base/ptr.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace varnex {

struct ReadContext;

inline constexpr PropertyId kMainColor = "_Color";
inline constexpr PropertyId kMainTexture = "_MainTex";

// A shader with values for its properties. Reading a property that it lacks gives zero; writing
// one adds it. Assets of kind `mat`.
class Material : public Asset {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kCutoutQueue = 2450;
  static constexpr int kTransparentQueue = 3000;
  static constexpr std::string_view kInstanceSuffix = " (Instance)";

  // Throws for an unknown shader.
  static Ptr<Material> Create(std::string_view shaderName, std::string name = {});
  // Values that every shader can read, such as "_Camera_FOV".
  static Material& Globals();

  // An independent copy under the same name.
  Ptr<Material> Copy() const;
  // A copy whose name ends in kInstanceSuffix.
  Ptr<Material> Instantiate() const;

  const Shader& GetShader() const { return *m_shader; }
  // Keeps the values that were set.
  void SetShader(const Shader& shader);
  // Lower queues are drawn first. Until it is set, it follows from the blend mode.
  int RenderQueue() const;
  void SetRenderQueue(int queue) { m_renderQueue = queue; }
  // The shader's, unless the property "_Mode" chooses another.
  BlendMode Blend() const;

  bool HasProperty(PropertyId id) const;
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
  int GetInt(PropertyId id) const;
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  Vec4 GetVector(PropertyId id) const;
  void SetVector(PropertyId id, Vec4 value);
  Color GetColor(PropertyId id = kMainColor) const;
  void SetColor(PropertyId id, Color color);
  void SetColor(Color color) { SetColor(kMainColor, color); }

  Ptr<Texture> GetTexture(PropertyId id = kMainTexture) const;
  void SetTexture(PropertyId id, Ptr<Texture> texture);
  Vec2 TextureOffset(PropertyId id = kMainTexture) const;
  void SetTextureOffset(PropertyId id, Vec2 offset);
  Vec2 TextureScale(PropertyId id = kMainTexture) const;
  void SetTextureScale(PropertyId id, Vec2 scale);

  bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.contains(keyword); }
  void SetKeyword(std::string_view keyword, bool enabled);

 private:
  struct TextureSlot {
    Ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};
  };

  TextureSlot SlotOf(PropertyId id) const;

  const Shader* m_shader = Shader::Find("Unlit/Alpha");
  int m_renderQueue = -1;
  std::map<PropertyId, Vec4> m_values;
  std::map<PropertyId, TextureSlot> m_textures;
  std::set<std::string, std::less<>> m_keywords;
};

// A field names a material by path, by a bare name under "materials/", or describes it in place.
void ReadValue(Ptr<Material>& material, const DataNode& node, const ReadContext& context);

}  // namespace varnex
