/*
 * Enciphers and deciphers whole buffers with AES-CBC through OpenSSL's EVP interface. Seal, Open
 * and OpenHead only work out which bytes are IV and which are text; Transform does the cipher work
 * for all three. The key's length picks the cipher, and a failure comes back as an empty optional.
 * RandomIv throws instead, as it has no such result to give.
 */
#include "engine/base/aes.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace varnex::aes {
namespace {

// The values are those EVP_CipherInit_ex2 expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// EVP counts in int, so a block is kept back to let the padded length still fit one.
constexpr size_t kMaxInputSize = std::numeric_limits<int>::max() - kBlockSize;

// Fetched once: the lookup costs more than enciphering a datagram.
const EVP_CIPHER* CipherForKey(std::string_view key) {
  static const EVP_CIPHER* const kAes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static const EVP_CIPHER* const kAes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
  static const EVP_CIPHER* const kAes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  for (const EVP_CIPHER* cipher : {kAes128, kAes192, kAes256}) {
    // Lengths are in bytes. A cipher that could not be fetched is passed over, so its key length
    // counts as unsupported.
    if (cipher != nullptr && static_cast<size_t>(EVP_CIPHER_get_key_length(cipher)) == key.size()) {
      return cipher;
    }
  }
  return nullptr;
}

// Returns `output` with the transformed input appended.
std::optional<std::vector<uint8_t>> Transform(Direction direction, std::string_view key,
                                              const uint8_t* iv, std::span<const uint8_t> input,
                                              std::vector<uint8_t> output, bool isPadded = true) {
  const EVP_CIPHER* cipher = CipherForKey(key);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (cipher == nullptr || !context || input.size() > kMaxInputSize) {
    return std::nullopt;
  }
  const size_t start = output.size();
  // One spare block, as padding adds 1 to 16 bytes: 16 bytes of plain text become 32. The surplus
  // is cut off below.
  output.resize(start + input.size() + kBlockSize);
  uint8_t* target = output.data() + start;
  const auto* keyBytes = reinterpret_cast<const uint8_t*>(key.data());
  int body = 0;
  int tail = 0;
  // The chain stops at the first step that fails. When deciphering with padding, it is the final
  // step that rejects a malformed last block.
  const bool done = EVP_CipherInit_ex2(context.get(), cipher, keyBytes, iv,
                                       static_cast<int>(direction), nullptr) == 1 &&
                    // Padding is the default; setting it goes through the provider's parameters.
                    (isPadded || EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1) &&
                    EVP_CipherUpdate(context.get(), target, &body, input.data(),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), target + body, &tail) == 1;
  if (!done) {
    return std::nullopt;
  }
  // The final step writes after what the update wrote, so the true length is the sum of both.
  output.resize(start + static_cast<size_t>(body + tail));
  return output;
}

}  // namespace

Iv RandomIv() {
  Iv iv;
  // An IV left unfilled must not be used, hence the exception.
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
    throw std::runtime_error("the secure random source failed");
  }
  return iv;
}

std::optional<std::vector<uint8_t>> Seal(std::string_view key, const Iv& iv,
                                         std::span<const uint8_t> plain) {
  std::vector<uint8_t> sealed;
  // Room for the IV, the text and one block of padding, which is just what Transform resizes to,
  // so the buffer is not moved.
  sealed.reserve(plain.size() + 2 * kBlockSize);
  sealed.assign(iv.begin(), iv.end());
  return Transform(Direction::Encrypt, key, iv.data(), plain, std::move(sealed));
}

std::optional<std::vector<uint8_t>> Open(std::string_view key, std::span<const uint8_t> sealed) {
  // Even an empty text is sealed to 32 bytes, the IV and one block of padding, so anything shorter
  // cannot be whole.
  if (sealed.size() < 2 * kBlockSize || sealed.size() % kBlockSize != 0) {
    return std::nullopt;
  }
  return Transform(Direction::Decrypt, key, sealed.data(), sealed.subspan(kBlockSize), {});
}

std::optional<std::vector<uint8_t>> OpenHead(std::string_view key,
                                             std::span<const uint8_t> sealed) {
  if (sealed.size() < 2 * kBlockSize) {
    return std::nullopt;
  }
  // Drops the IV and an unfinished block: of 50 bytes, 34 follow the IV and 32 are deciphered.
  const size_t whole = (sealed.size() - kBlockSize) / kBlockSize * kBlockSize;
  // The last block here need not be the last of the text, so its end may be plain data and must
  // not be read as padding.
  return Transform(Direction::Decrypt, key, sealed.data(), sealed.subspan(kBlockSize, whole), {},
                   false);
}

}  // namespace varnex::aes
