#pragma once

#include "engine/base/enum.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

class Renderer;

// Base of the components that animate one material and put it back when they are destroyed. The
// material is the target renderer's, or else the one below the object that is named like m_mat.
class MaterialAnimation : public Component {
 public:
  VARNEX_MEMBER_ENUM(matKind, Instance, Shared);

  static void Describe(Schema<MaterialAnimation>& schema);

  void OnCreate() override { Resolve(); }
  void OnDestroy() override;

 protected:
  // Gives the renderer in which it found the material by name, if it had to.
  Renderer* Resolve();
  // Null while there is nothing to write to: an instance is written only while it is seen.
  Material* Writable();
  virtual void Restore(Material& material) = 0;

  Ptr<Material> m_mat;
  Ref<Renderer> m_TargetRenderer;

 private:
  void Reread();

  matKind m_UseMaterialKind = matKind::Instance;
};

// Pulses a colour between two shares of itself.
class AcBlinkColor final : public MaterialAnimation {
 public:
  VARNEX_MEMBER_ENUM(m_ApplyType, Diffuse, Emission);

  static void Describe(Schema<AcBlinkColor>& schema);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Restore(Material& material) override { material.SetColor(Property(), m_InitColor); }
  PropertyId Property() const;

  float m_blinkSpeed = 1;
  float m_min = 0;
  float m_max = 1;
  m_ApplyType ApplyType = m_ApplyType::Diffuse;
  Color m_baseColor;
  Color m_InitColor;
};

// Base of the two that move a texture.
class TextureAnimation : public MaterialAnimation {
 public:
  static void Describe(Schema<TextureAnimation>& schema);

 protected:
  void WriteOffset(Vec2 offset);
  void RestoreOffset(Material& material, Vec2 offset, std::string_view className) const;

 private:
  // Names nothing if the other texture is wanted but not named.
  PropertyId Property() const;

  bool m_UseOtherThanMainTex = false;
  std::string m_OtherTexProperty;
};

// Scrolls a texture, in widths a second.
class AcUvScroller final : public TextureAnimation {
 public:
  static void Describe(Schema<AcUvScroller>& schema);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Restore(Material& material) override { RestoreOffset(material, {0, 0}, "AcUvScroller"); }

  float m_speedX = 0.5f;
  float m_speedY = 0.5f;
  bool m_isIgnoreTimeScale = false;
  Vec2 m_uv{0, 0};
};

// Steps a texture through fixed offsets.
class AcUvOffsetter final : public TextureAnimation {
 public:
  static void Describe(Schema<AcUvOffsetter>& schema);

  void OnStart() override;

 private:
  void Restore(Material& material) override;
  Routine UvOffset();

  std::vector<Vec2> m_offsetValue;
  float m_waitTime = 0.5f;
  bool m_loop = false;
};

}  // namespace varnex
