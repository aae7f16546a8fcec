/*
 * Turns meshes on scene objects into entries of a DrawQueue, singly or as a whole figure. A model
 * first walks its skeleton and claims the parts it finds; from then on it submits them with its
 * own materials, and their SubmitIfLoose does nothing. The list of parts is a snapshot, so parts
 * added later need another CollectParts. Bounds and vertex counts go through the same list, by way
 * of ForEachPiece.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

std::optional<Rect> AsRect(const std::optional<Vec4>& area) {
  return area ? std::optional(Rect{area->x, area->y, area->z, area->w}) : std::nullopt;
}

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("mesh", &MeshRenderer::m_mesh);
  schema.Field("color", &MeshRenderer::m_color);
  schema.Field("decal", &MeshRenderer::m_decal);
}
VARNEX_COMPONENT(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
  return (m_mesh ? m_mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) {
  if (m_mesh) {
    queue.AddMesh(MaterialAt(0), *m_mesh, Object().WorldMatrix(), m_color, AsRect(m_decal));
  }
}

void ModelPart::Describe(Schema<ModelPart>& schema) {
  schema.Field("mesh", &ModelPart::m_mesh).Required();
  schema.Field("color", &ModelPart::m_color);
  schema.Field("decal", &ModelPart::m_decal);
  schema.Field("materialSlot", &ModelPart::m_slot);
  schema.Field("skin", &ModelPart::m_skin);
}
VARNEX_COMPONENT(ModelPart);

// Skinning needs two ancestors: the bone that carries the part and the one above it. Without the
// second, m_upperBone stays empty, IsSkinned is false and the part is drawn rigidly even if `skin`
// is set.
void ModelPart::OnCreate() {
  SceneObject* bone = Object().Parent();
  SceneObject* upper = bone ? bone->Parent() : nullptr;
  if (m_skin <= 0 || !upper) {
    return;
  }
  // Taken from the local poses, which are the rest pose until something moves the bones.
  const auto local = [](const SceneObject& object) {
    return ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
  };
  m_upperBone = Ref(*upper);
  // Leads from the part's space to the upper bone's, through the bone between them. It is stored
  // once, so later turns of that bone do not enter it.
  m_restOnUpper = local(*bone) * local(Object());
}

void ModelPart::SubmitIfLoose(DrawQueue& queue) const {
  if (!m_belongsToModel) {
    Submit(queue, Renderer::Plain());
  }
}

void ModelPart::Submit(DrawQueue& queue, const Material& material) const {
  if (!m_mesh) {
    return;
  }
  if (IsSkinned()) {
    // The matrix the part would have if its own bone had never moved from rest. In the rest pose
    // it equals the object's world matrix, so mixing the two changes nothing; once the joint bends
    // they differ, and the mix spreads the bend over the band.
    const SkinBlend skin{.upper = m_upperBone->WorldMatrix() * m_restOnUpper,
                         .band = m_skin,
                         .weights = Graphics::SkinWeights()};
    queue.AddSkinnedMesh(material, *m_mesh, Object().WorldMatrix(), skin, m_color, AsRect(m_decal));
  } else {
    queue.AddMesh(material, *m_mesh, Object().WorldMatrix(), m_color, AsRect(m_decal));
  }
}

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
  schema.Extends<Renderer>();
  schema.Field("root", &ModelRenderer::m_root);
  schema.Field("mesh", &ModelRenderer::m_mesh);
}
VARNEX_COMPONENT(ModelRenderer);

void ModelRenderer::OnCreate() {
  // A model without materials gets its own copy of the plain toon, so that changes to its shared
  // material do not reach everything else drawn with the plain one.
  if (SharedMaterials().empty()) {
    SetSharedMaterial(Plain().Copy());
  }
  CollectParts();
}

SceneObject& ModelRenderer::Root() const { return m_root ? *m_root : Object(); }

void ModelRenderer::CollectParts() {
  m_parts.clear();
  CollectBelow(Root());
}

void ModelRenderer::CollectBelow(SceneObject& bone) {
  for (ModelPart* part : bone.GetComponents<ModelPart>()) {
    part->m_belongsToModel = true;
    m_parts.emplace_back(part);
  }
  for (SceneObject* child : bone.Children()) {
    const ModelRenderer* inner = child->GetComponent<ModelRenderer>();
    // A child with another ModelRenderer keeps its whole branch, so that no part is drawn by two
    // models. This model's own object can also turn up here, when `root` lies above it, and must
    // not end the walk.
    if (!inner || inner == this) {
      CollectBelow(*child);
    }
  }
}

template <class Visit>
void ModelRenderer::ForEachPiece(Visit visit) const {
  if (m_mesh) {
    visit(*m_mesh, Root());
  }
  for (const ModelPart* part : m_parts) {
    if (part && part->m_mesh) {
      visit(*part->m_mesh, part->Object());
    }
  }
}

int ModelRenderer::VertexCount() const {
  int count = 0;
  ForEachPiece([&](const Mesh& mesh, const SceneObject&) { count += mesh.VertexCount(); });
  return count;
}

Bounds ModelRenderer::WorldBounds() const {
  // Starts at the root's position, which is therefore inside the bounds even when there are no
  // pieces.
  Bounds bounds{.center = Root().Position()};
  ForEachPiece([&](const Mesh& mesh, const SceneObject& bone) {
    bounds.Encapsulate(mesh.LocalBounds().Transformed(bone.WorldMatrix()));
  });
  return bounds;
}

void ModelRenderer::Submit(DrawQueue& queue) {
  if (m_mesh) {
    queue.AddMesh(MaterialAt(0), *m_mesh, Root().WorldMatrix());
  }
  for (const ModelPart* part : m_parts) {
    if (part && part->IsActiveAndEnabled()) {
      part->Submit(queue, MaterialAt(part->m_slot));
    }
  }
}

}  // namespace varnex
