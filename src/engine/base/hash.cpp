/*
 * Turns byte strings into checksums, raw digests and hex or Base64 text, with OpenSSL and zlib
 * doing the arithmetic. The plain digests share one helper that sizes the result from the
 * algorithm. A failed digest throws, while bad Base64 comes back as an empty optional.
 */
#include "engine/base/hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

namespace varnex {
namespace {

// A default string_view has a null data pointer, so an empty input is given a valid address
// instead.
const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(Raw(bytes), bytes.size(), Writable(digest), nullptr, kind, nullptr)) {
    throw std::runtime_error("the digest could not be computed");
  }
  return digest;
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  return static_cast<uint32_t>(crc32_z(0, Raw(bytes), bytes.size()));
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  if (!HMAC(EVP_sha256(), Raw(key), static_cast<int>(key.size()), Raw(bytes), bytes.size(),
            Writable(digest), nullptr)) {
    throw std::runtime_error("the digest could not be computed");
  }
  return digest;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Each started group of three bytes takes four letters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // terminating zero that EVP_EncodeBlock adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](unsigned char letter) { return std::isspace(letter); });
  // Without a '=', min turns npos into the size and the count is 0; "TWE=" gives 1.
  const size_t padding = compact.size() - std::min(compact.find('='), compact.size());
  if (compact.size() % 4 != 0 || padding > 2 || (padding > 0 && compact.back() != '=')) {
    return std::nullopt;
  }
  std::string bytes(compact.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(Writable(bytes), Raw(compact), static_cast<int>(compact.size()));
  // EVP_DecodeBlock counts padding as decoded zero bytes, so "TWE=" must yield 3 here, and the
  // resize then cuts it to 2.
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace varnex
