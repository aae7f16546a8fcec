#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace varnex {

class ModelRenderer;

// Draws one mesh at its object, in a colour. Prefabs make one with `shape:` and `material:`.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Schema<MeshRenderer>& schema);

  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
  // Multiplies the material's colour without needing a material of its own.
  Color Tint() const { return m_color; }
  void SetTint(Color color) { m_color = color; }
  Bounds WorldBounds() const;

  void Submit(DrawQueue& queue) override;

 private:
  Ptr<Mesh> m_mesh;
  Color m_color = kWhite;
  std::optional<Vec4> m_decal;
};

// A piece of a model, on one of its bones. Prefabs make one with `shape:` and no `material:`.
// It is no renderer: its model draws it, and outside any model it is drawn as a plain toon.
// With `skin`, it is skinned at its origin, the joint of the bone that it hangs from: its part
// above the origin follows the bone above that one, and within `skin` of it the two mix, by as
// many weights as the quality allows.
class ModelPart : public Component {
 public:
  static void Describe(Schema<ModelPart>& schema);

  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  Color Tint() const { return m_color; }
  void SetTint(Color color) { m_color = color; }
  bool IsSkinned() const { return m_skin > 0 && m_upperBone; }

  void SubmitIfLoose(DrawQueue& queue) const;

 protected:
  void OnCreate() override;

 private:
  friend class ModelRenderer;

  void Submit(DrawQueue& queue, const Material& material) const;

  Ptr<Mesh> m_mesh;
  Color m_color = kWhite;
  std::optional<Vec4> m_decal;
  int m_slot = 0;
  float m_skin = 0;
  bool m_belongsToModel = false;
  // The bone above the one that the part hangs from, and where the part sits on it at rest.
  Ref<SceneObject> m_upperBone;
  Mat4 m_restOnUpper{1};
};

// Draws all the parts on a skeleton as one figure, with one set of materials: it stands where a
// skinned mesh would. The skeleton is `root`, or else everything below its own object.
class ModelRenderer : public Renderer {
 public:
  static void Describe(Schema<ModelRenderer>& schema);

  // An optional mesh on the root, drawn with the parts; a LodSwitcher swaps it.
  const Ptr<Mesh>& GetMesh() const { return m_mesh; }
  void SetMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
  int VertexCount() const;
  Bounds WorldBounds() const;
  // Takes the parts that are on the skeleton now, as it does when it is created.
  void CollectParts();

  void Submit(DrawQueue& queue) override;

 protected:
  void OnCreate() override;

 private:
  SceneObject& Root() const;
  template <class Visit>
  void ForEachPiece(Visit visit) const;
  void CollectBelow(SceneObject& bone);

  Ref<SceneObject> m_root;
  Ptr<Mesh> m_mesh;
  std::vector<Ref<ModelPart>> m_parts;
};

}  // namespace varnex
