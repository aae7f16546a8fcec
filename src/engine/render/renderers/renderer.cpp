/*
 * Keeps two lists for each renderer: the materials it draws with, by slot, and those among them
 * that belong to it alone. OwnMaterials replaces whatever is not in the second list by an
 * instance, so a material is copied at most once. Materials read through the schema enter only the
 * first list and so count as shared.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/base/global.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct PlainMaterial {
  Ptr<Material> toon = Material::Create("Toon", "toon");
};

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
  schema.Field("material", &Renderer::m_materials);
  schema.Field("sortingOrder", &Renderer::m_sortingOrder);
  schema.Field("reflectionProbeUsage", &Renderer::m_reflectionProbeUsage);
  schema.Field("scenery", &Renderer::m_isScenery);
}

const Material& Renderer::Plain() { return *Global<PlainMaterial>().toon; }

void Renderer::SetSharedMaterials(std::vector<Ptr<Material>> materials) {
  m_materials = std::move(materials);
  // Forgets own materials that no slot uses any more. The new list must be in place first, since
  // the test reads it.
  std::erase_if(m_ownMaterials, [this](const Ptr<Material>& own) {
    return std::ranges::count(m_materials, own) == 0;
  });
}

Ptr<Material> Renderer::SharedMaterial() const {
  return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(Ptr<Material> material) {
  std::vector<Ptr<Material>> materials = m_materials;
  // Makes a first slot if there is none; the materials in the other slots stay.
  materials.resize(std::max<size_t>(materials.size(), 1));
  materials.front() = std::move(material);
  SetSharedMaterials(std::move(materials));
}

const std::vector<Ptr<Material>>& Renderer::OwnMaterials() {
  for (Ptr<Material>& material : m_materials) {
    // Empty slots stay empty. Two slots that share one material get an instance each, because the
    // second still holds the shared one when its turn comes.
    if (material && !Owns(material)) {
      material = m_ownMaterials.emplace_back(material->Instantiate());
    }
  }
  return m_materials;
}

Ptr<Material> Renderer::OwnMaterial() {
  OwnMaterials();
  return SharedMaterial();
}

void Renderer::SetOwnMaterials(std::vector<Ptr<Material>> materials) {
  m_materials = std::move(materials);
  m_ownMaterials = m_materials;
}

void Renderer::SetOwnMaterial(Ptr<Material> material) {
  SetSharedMaterial(material);
  if (!Owns(material)) {
    m_ownMaterials.push_back(std::move(material));
  }
}

const Material& Renderer::MaterialAt(size_t slot) const {
  // With three materials, slot 5 uses index 2. An empty slot within the list falls to the plain
  // toon, not to a neighbour.
  const Material* material =
      m_materials.empty() ? nullptr : m_materials[std::min(slot, m_materials.size() - 1)].get();
  return material ? *material : Plain();
}

bool Renderer::Owns(const Ptr<Material>& material) const {
  return std::ranges::count(m_ownMaterials, material) > 0;
}

}  // namespace varnex
