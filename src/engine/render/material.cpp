/*
 * Keeps a shader with the values, texture slots and keywords set over it, and reads such materials
 * from content. Reading starts from a copy of a base or from a new material for a named shader,
 * then applies the other keys on top. Numbers and colours share one map of vectors, where a lookup
 * tries the stored value, then the shader's default, then zero. Textures sit in a second map with
 * their offset and scale.
 */
#include "engine/render/material.h"

#include "engine/base/global.h"
#include "engine/scene/field_values.h"

namespace varnex {
namespace {

constexpr PropertyId kMode = "_Mode";

struct GlobalValues {
  Material material;
};

const Shader::Property* FindDefault(const Shader& shader, PropertyId id) {
  const auto found = std::ranges::find(shader.properties, id, &Shader::Property::id);
  return found == shader.properties.end() ? nullptr : &*found;
}

void ReadProperty(Material& material, const DataNode& value) {
  const std::string& name = value.Key();
  // "_Mode" passes even where the shader does not declare it, because Blend looks it up on every
  // material.
  if (!material.HasProperty(name) && name != "_Mode") {
    value.Fail(fmt::format("the shader {} has no property {}", material.GetShader().name, name));
  }
  // The name's ending picks the type: "_MainTex" is read as a texture, "_Color" as a colour, and a
  // name with neither ending as a number.
  if (name.ends_with("Tex")) {
    material.SetTexture(name, Read<Ptr<Texture>>(value));
  } else if (name.ends_with("Color") || name == "_Tint") {
    material.SetColor(name, Read<Color>(value));
  } else {
    material.SetFloat(name, value.AsFloat());
  }
}

Ptr<Material> StartMaterial(const DataNode& node) {
  // A base takes precedence: a "shader" key beside it is skipped. The copy keeps the keys that
  // follow from changing the base itself.
  if (const DataNode* base = node.Find("base")) {
    return Read<Ptr<Material>>(*base)->Copy();
  }
  const DataNode& shader = node.At("shader");
  // Create would throw as well, but failing here ties the error to the node that holds the name.
  if (!Shader::Find(shader.AsText())) {
    shader.Fail("unknown shader " + shader.AsText());
  }
  return Material::Create(shader.AsText());
}

Ptr<Material> ReadMaterial(const DataNode& node) {
  const Ptr<Material> material = StartMaterial(node);
  for (const DataNode& value : node.Items()) {
    const std::string& key = value.Key();
    if (key == "name") {
      material->SetName(value.AsText());
    } else if (key == "queue") {
      material->SetRenderQueue(value.AsInt());
    } else if (key == "tiling") {
      material->SetTextureScale(kMainTexture, Read<Vec2>(value));
    } else if (key == "offset") {
      material->SetTextureOffset(kMainTexture, Read<Vec2>(value));
    } else if (key == "keywords") {
      // Keywords are only switched on here, so those copied from a base stay enabled.
      for (const DataNode& keyword : value.OneOrMany()) {
        material->SetKeyword(keyword.AsText(), true);
      }
    } else if (key != "base" && key != "shader") {
      ReadProperty(*material, value);
    }
  }
  return material;
}

const bool kRegistered = AssetLibrary::RegisterKind(
    "mat", [](const AssetFile& file) -> Ptr<Asset> { return ReadMaterial(file.ParseData()); });

}  // namespace

void ReadValue(Ptr<Material>& material, const DataNode& node, const ReadContext&) {
  if (node.IsMap()) {
    material = ReadMaterial(node);
    return;
  }
  DataNode path = node;
  // "stone" becomes "materials/stone", while "props/stone" and an empty text go on unchanged.
  if (!path.AsText().empty() && path.AsText().find('/') == std::string::npos) {
    path.SetText("materials/" + path.AsText());
  }
  const Ptr<Asset> asset = detail::ReadAsset(path);
  material = asset.As<Material>();
  // An absent asset leaves the material null; one that is there but of another type is an error.
  if (asset && !material) {
    detail::FailWrongType(node, typeid(Material));
  }
}

Ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) {
    throw std::invalid_argument(fmt::format("unknown shader {}", shaderName));
  }
  Ptr<Material> material = MakePtr<Material>();
  material->SetName(name.empty() ? std::string(shaderName) : std::move(name));
  material->SetShader(*shader);
  // Set for the shader given here only. A later SetShader leaves the keywords as they are.
  material->SetKeyword(Shader::kConstantOutlineKeyword, shader->program == ShaderProgram::Toon);
  return material;
}

Material& Material::Globals() { return Global<GlobalValues>().material; }

Ptr<Material> Material::Copy() const { return MakePtr<Material>(*this); }

Ptr<Material> Material::Instantiate() const {
  Ptr<Material> copy = Copy();
  copy->SetName(Name() + std::string(kInstanceSuffix));
  return copy;
}

void Material::SetShader(const Shader& shader) { m_shader = &shader; }

int Material::RenderQueue() const {
  // Any negative number means unset, so setting -1 goes back to the queue of the blend mode, while
  // 0 is a queue of its own.
  if (m_renderQueue >= 0) {
    return m_renderQueue;
  }
  const BlendMode blend = Blend();
  return blend == BlendMode::Opaque   ? kOpaqueQueue
         : blend == BlendMode::Cutout ? kCutoutQueue
                                      : kTransparentQueue;
}

BlendMode Material::Blend() const {
  const int mode = GetInt(kMode);
  // A missing "_Mode" reads as 0 and keeps the shader's blend; 1 gives Cutout, and 2 or more gives
  // Alpha.
  return mode <= 0 ? m_shader->blend : mode == 1 ? BlendMode::Cutout : BlendMode::Alpha;
}

bool Material::HasProperty(PropertyId id) const {
  // Setting just an offset or a scale also creates a slot, and so counts as having the property.
  return FindDefault(*m_shader, id) || m_values.contains(id) || m_textures.contains(id);
}

int Material::GetInt(PropertyId id) const { return ToInt(GetFloat(id)); }

Vec4 Material::GetVector(PropertyId id) const {
  if (const auto found = m_values.find(id); found != m_values.end()) {
    return found->second;
  }
  const Shader::Property* property = FindDefault(*m_shader, id);
  return property ? property->value : Vec4(0);
}

void Material::SetVector(PropertyId id, Vec4 value) { m_values[id] = value; }
Color Material::GetColor(PropertyId id) const { return Color::FromVec4(GetVector(id)); }
void Material::SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }

Material::TextureSlot Material::SlotOf(PropertyId id) const {
  // Looks up without inserting, so that reading adds no property. A missing slot gives no texture,
  // offset 0 and scale 1.
  const auto found = m_textures.find(id);
  return found == m_textures.end() ? TextureSlot{} : found->second;
}

Ptr<Texture> Material::GetTexture(PropertyId id) const { return SlotOf(id).texture; }
void Material::SetTexture(PropertyId id, Ptr<Texture> texture) {
  // Replaces the texture alone: an offset or scale set earlier stays, so content may give tiling
  // before or after the texture.
  m_textures[id].texture = std::move(texture);
}
Vec2 Material::TextureOffset(PropertyId id) const { return SlotOf(id).offset; }
void Material::SetTextureOffset(PropertyId id, Vec2 offset) { m_textures[id].offset = offset; }
Vec2 Material::TextureScale(PropertyId id) const { return SlotOf(id).scale; }
void Material::SetTextureScale(PropertyId id, Vec2 scale) { m_textures[id].scale = scale; }

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (enabled) {
    m_keywords.emplace(keyword);
  } else {
    m_keywords.erase(std::string(keyword));
  }
}

}  // namespace varnex
