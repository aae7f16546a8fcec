/*
 * Converts between clips and the bytes of mono 16-bit WAV files. One header struct serves both
 * ways: ToWav writes it whole, and FromWav compares it whole with the one ToWav would write.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>

#include "engine/base/data_node.h"

namespace varnex {
namespace {

constexpr uint32_t kHighestRate = 192'000;

// The header of a plain mono WAV file, as it lies in the file.
struct WavHeader {
  WavHeader(uint32_t rate, size_t sampleCount)
      : riffSize(sizeof(WavHeader) - 8 + sampleCount * sizeof(int16_t)),
        sampleRate(rate),
        byteRate(rate * sizeof(int16_t)),
        dataSize(sampleCount * sizeof(int16_t)) {}
  bool operator==(const WavHeader&) const = default;

  char riff[4] = {'R', 'I', 'F', 'F'};
  uint32_t riffSize;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatSize = 16;
  uint16_t encoding = 1;
  uint16_t channels = 1;
  uint32_t sampleRate;
  uint32_t byteRate;
  uint16_t frameSize = sizeof(int16_t);
  uint16_t sampleBits = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  uint32_t dataSize;
};
// The header is copied as raw memory, so it must have no padding and the machine must store
// numbers low byte first, as WAV does.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

const bool kRegistered = AssetLibrary::RegisterKind(
    "wav", [](const AssetFile& file) -> Ptr<Asset> { return AudioClip::FromWav(file.bytes); });

}  // namespace

Ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  if (bytes.size() <= sizeof(WavHeader)) throw ContentError("a sound has no samples");
  WavHeader header(0, 0);
  std::memcpy(&header, bytes.data(), sizeof(header));
  // The count comes from the real size of the file, not from the header's claim.
  std::vector<int16_t> samples((bytes.size() - sizeof(header)) / sizeof(int16_t));
  const bool isRateSound = header.sampleRate > 0 && header.sampleRate <= kHighestRate;
  // Rebuilding the header from the rate and the count checks all fields at once. Stereo sound,
  // extra chunks before the samples or a wrong length make it differ.
  if (!isRateSound || samples.empty() || header != WavHeader(header.sampleRate, samples.size())) {
    throw ContentError("a sound is not a plain mono 16-bit WAV file");
  }
  // The comparison has shown that dataSize equals the size of the vector, so the copy stays within
  // both buffers.
  std::memcpy(samples.data(), bytes.data() + sizeof(header), header.dataSize);
  return MakePtr<AudioClip>(std::move(samples), static_cast<int>(header.sampleRate));
}

std::string AudioClip::ToWav() const {
  const WavHeader header(m_sampleRate, m_samples.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
  return bytes.append(reinterpret_cast<const char*>(m_samples.data()), header.dataSize);
}

}  // namespace varnex
