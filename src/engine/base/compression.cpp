/*
 * Packs and unpacks strings in memory with zlib. The public functions differ only in the framing
 * they pass to Pack or Unpack. Packing is done in one call into a buffer large enough for the
 * worst case, while unpacking goes chunk by chunk, as the final size is not known ahead. Failures
 * are thrown as CompressionError.
 */
#include "engine/base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

namespace varnex {
namespace {

// zlib takes the framing as part of the window size.
constexpr int kRawFraming = -MAX_WBITS;
// Adding 16 to the window size asks zlib for a gzip header and trailer.
constexpr int kGzipFraming = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkBytes = 16384;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view bytes) {
  // Zeroed, which makes zlib use its default allocator. The stream is initialized only by the
  // caller, as zlib's state refers back to the stream's address.
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  return stream;
}

std::string Pack(std::string_view bytes, int framing) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, framing, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw CompressionError("cannot start packing");
  }
  // Made only after a successful start, and declared after the stream so that it runs while the
  // stream still exists.
  const StreamCloser closer(&stream, deflateEnd);
  // The bound holds for the framing chosen above, so a single finishing call must reach the end of
  // the stream.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CompressionError("packing failed");
  packed.resize(stream.total_out);
  return packed;
}

std::string Unpack(std::string_view packed, int framing, size_t limit) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, framing) != Z_OK) throw CompressionError("cannot start unpacking");
  const StreamCloser closer(&stream, inflateEnd);
  std::string bytes;
  std::array<char, kChunkBytes> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that runs out early ends up here as a buffer error, usually without a message of
    // zlib's own.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw CompressionError(stream.msg ? stream.msg : "the packed data is cut short");
    }
    // Checked before appending, so the result never grows past the limit and at most one chunk is
    // unpacked in excess.
    if (stream.total_out > limit) throw CompressionError("the unpacked data is too large");
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return bytes;
}

}  // namespace

std::string Deflate(std::string_view bytes) { return Pack(bytes, kRawFraming); }

std::string Inflate(std::string_view packed, size_t limit) {
  return Unpack(packed, kRawFraming, limit);
}

std::string Gzip(std::string_view bytes) { return Pack(bytes, kGzipFraming); }

std::string Gunzip(std::string_view packed, size_t limit) {
  return Unpack(packed, kGzipFraming, limit);
}

}  // namespace varnex
