/*
 * Checks hashes against known digests, and Base64 and compression by round trips and by input that
 * they must refuse.
 */
#include <gtest/gtest.h>

#include "engine/base/compression.h"
#include "engine/base/hash.h"

namespace varnex {
namespace {

TEST(Hash, MatchesPublishedVectors) {
  EXPECT_EQ(Crc32("123456789"), 0xcbf43926u);
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
  EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
  for (const char* bytes : {"", "f", "fo", "foo", "\xff\xfe"}) {
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  }
  EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
  // In turn: a length that is no multiple of four, too much padding, padding before a letter, and
  // a foreign character. Only line breaks are skipped.
  for (const char* text : {"Zm9", "Z===", "Zm=v", "Zm9*"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Compression, RoundTripsAndRefusesDamagedOrOversizedData) {
  const std::string large(100'000, 'x');
  for (const std::string& bytes : {std::string(), large}) {
    EXPECT_EQ(Inflate(Deflate(bytes)), bytes);
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
  // The limit is inclusive: exactly 100,000 bytes pass, and a limit one lower throws.
  EXPECT_EQ(Gunzip(Gzip(large), large.size()), large);
  EXPECT_THROW(Gunzip(Gzip(large), large.size() - 1), CompressionError);
  // Deflate's output has no gzip header, so Gunzip must refuse it.
  EXPECT_THROW(Gunzip(Deflate(large)), CompressionError);
  EXPECT_THROW(Inflate(Deflate(large).substr(0, 20)), CompressionError);
}

}  // namespace
}  // namespace varnex
