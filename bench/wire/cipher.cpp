// Seals and opens one frame, with the wire cipher and with bare OpenSSL calls.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/aes.h"
#include "engine/base/settings.h"
#include "protocol/lc_aes.h"

namespace varnex {
namespace {

constexpr int kFrameSize = 256;
// Exactly 16 characters, the key length of AES-128. OpenSSL gets only a pointer to them and reads
// that many bytes, so a shorter text would be overrun.
constexpr std::string_view kKey = "key for a bench!";

using Buffer = std::array<uint8_t, kFrameSize + 2 * aes::kBlockSize>;

void WireCipher(benchmark::State& state) {
  Settings::Override("wire_key", std::string(kKey));
  const Bytes plain(kFrameSize);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(LcAes::DecryptWithIV(LcAes::EncryptWithIV(plain).value()));
  }
}

// Seals when encrypt is 1 and opens when it is 0, and returns the bytes written. Padding adds a
// whole block to 256 bytes, so sealing returns 272 and opening those returns 256.
int Transform(int encrypt, const aes::Iv& iv, const Buffer& input, int size, Buffer& output) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int body = 0;
  int tail = 0;
  EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr,
                    reinterpret_cast<const uint8_t*>(kKey.data()), iv.data(), encrypt);
  EVP_CipherUpdate(context, output.data(), &body, input.data(), size);
  // The last block is written right behind what the update wrote, hence the offset by body.
  EVP_CipherFinal_ex(context, output.data() + body, &tail);
  EVP_CIPHER_CTX_free(context);
  return body + tail;
}

void BareOpenSsl(benchmark::State& state) {
  Buffer plain{};
  Buffer sealed{};
  aes::Iv iv{};
  for ([[maybe_unused]] auto iteration : state) {
    // A fresh vector is drawn inside the timed loop, so its cost counts too.
    RAND_bytes(iv.data(), iv.size());
    const int size = Transform(1, iv, plain, kFrameSize, sealed);
    benchmark::DoNotOptimize(Transform(0, iv, sealed, size, plain));
  }
}

// The program's main looks up both results by these exact names, so a renamed benchmark must be
// renamed there as well.
BENCHMARK(WireCipher)->Name("cipher");
BENCHMARK(BareOpenSsl)->Name("cipher_openssl");

}  // namespace
}  // namespace varnex
