/*
 * Creates textures from encoded files, bitmaps or a bare size, and reads their pixels back. A
 * texture from a file keeps the encoded bytes and learns only its size at first; ReadPixels does
 * the decoding. Packed assets carry a SpriteLayout ahead of the file, which Unpack splits off
 * before it calls FromFile.
 */
#include "engine/render/texture.h"

#include "engine/base/byte_views.h"
#include "engine/base/data_node.h"

namespace varnex {
namespace {

Ptr<Asset> DecodeImageAsset(const AssetFile& file) {
  const Ptr<Texture> texture = Texture::Unpack(AsBytes(file.bytes));
  if (!texture) {
    throw ContentError(fmt::format("{} is not a picture", file.path));
  }
  return texture;
}

const bool kRegistered = AssetLibrary::RegisterKind("image", DecodeImageAsset);

}  // namespace

Ptr<Texture> Texture::FromFile(std::vector<uint8_t> file, const SpriteLayout& layout) {
  // Bytes that cannot be measured give a null texture, which DecodeImageAsset turns into an error
  // that names the file.
  const std::optional<glm::ivec2> size = MeasureImage(file);
  if (!size) {
    return {};
  }
  Ptr<Texture> texture = MakePtr<Texture>();
  texture->m_size = *size;
  texture->m_layout = layout;
  texture->m_file = std::move(file);
  return texture;
}

Ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  Ptr<Texture> texture = RenderTarget(bitmap.width, bitmap.height);
  texture->m_bitmap = std::move(bitmap);
  return texture;
}

Ptr<Texture> Texture::RenderTarget(int width, int height) {
  Ptr<Texture> texture = MakePtr<Texture>();
  // Neither side goes below 1, so a request for 0 by 720 gives 1 by 720.
  texture->m_size = glm::max(glm::ivec2(width, height), 1);
  return texture;
}

std::vector<uint8_t> Texture::Pack(std::span<const uint8_t> file, const SpriteLayout& layout) {
  std::vector<uint8_t> payload(sizeof layout + file.size());
  // The layout is stored as raw memory, so Pack and Unpack must agree on the size and field order
  // of SpriteLayout. Changing the struct makes payloads packed earlier unreadable.
  std::memcpy(payload.data(), &layout, sizeof layout);
  std::ranges::copy(file, payload.begin() + sizeof layout);
  return payload;
}

Ptr<Texture> Texture::Unpack(std::span<const uint8_t> payload) {
  SpriteLayout layout;
  if (payload.size() < sizeof layout) {
    return {};
  }
  std::memcpy(&layout, payload.data(), sizeof layout);
  return FromFile({payload.begin() + sizeof layout, payload.end()}, layout);
}

Bitmap& Texture::EditRows(int firstRow, int endRow) {
  // Edits still pending are merged into one range, whose end row is exclusive. With rows 2 to 5
  // pending, a call for 8 to 10 leaves 2 to 10, including the untouched rows between. An empty
  // range means that nothing is pending and must not widen the new one.
  if (m_editedRows.x < m_editedRows.y) {
    firstRow = std::min(firstRow, m_editedRows.x);
    endRow = std::max(endRow, m_editedRows.y);
  }
  m_editedRows = glm::clamp(glm::ivec2(firstRow, endRow), 0, Height());
  return m_bitmap;
}

Bitmap Texture::ReadPixels() const {
  if (IsWritable()) {
    return m_bitmap;
  }
  // Decodes again on each call, as the result is not kept. If that fails, the caller still gets a
  // bitmap of the texture's size.
  std::optional<Bitmap> decoded = DecodeImage(m_file);
  return decoded ? std::move(*decoded) : Bitmap(Width(), Height());
}

}  // namespace varnex
