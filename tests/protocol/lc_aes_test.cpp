#include "protocol/lc_aes.h"

#include <gtest/gtest.h>

#include "engine/base/aes.h"
#include "engine/base/settings.h"
#include "support/base/hex.h"

namespace varnex {
namespace {

TEST(LcAes, FramesArePaddedBehindAFreshIv) {
  for (const auto& [plainSize, frameSize] :
       {std::pair{0U, 32U}, {15U, 32U}, {16U, 48U}, {1000U, 1024U}}) {
    const Bytes plain(plainSize, 0x5A);
    const Bytes frame = LcAes::EncryptWithIV(plain).value();
    EXPECT_EQ(frame.size(), frameSize);
    EXPECT_NE(frame, LcAes::EncryptWithIV(plain));
    EXPECT_EQ(LcAes::DecryptWithIV(frame), plain);
  }
}

TEST(LcAes, RejectsDamagedFramesAndBadKeys) {
  Bytes frame = LcAes::EncryptWithIV(Bytes(3)).value();
  EXPECT_THROW(LcAes::DecryptWithIV(Bytes(15)), std::invalid_argument);
  EXPECT_FALSE(LcAes::DecryptWithIV(Bytes(16)));
  EXPECT_FALSE(LcAes::DecryptWithIV(Bytes(33)));
  frame[aes::kBlockSize - 1] ^= 0x40;  // Through the IV, this changes the last padding byte.
  EXPECT_FALSE(LcAes::DecryptWithIV(frame));
  Settings::Override("wire_key", "short");
  EXPECT_FALSE(LcAes::EncryptWithIV(Bytes(3)));
}

// The head of a frame of which only a part has come opens as far as its whole blocks go, and
// matches the start of the whole.
TEST(LcAes, TheHeadOfAFrameOpensAsFarAsItsWholeBlocks) {
  Bytes plain(100);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i);
  const Bytes frame = LcAes::EncryptWithIV(plain).value();
  for (const auto& [came, opened] : {std::pair{16U, 0U}, {31U, 0U}, {32U, 16U}, {70U, 48U}}) {
    const std::optional<Bytes> head = LcAes::DecryptHeadWithIV(std::span(frame).first(came));
    if (opened == 0) {
      EXPECT_FALSE(head) << came;
      continue;
    }
    ASSERT_TRUE(head) << came;
    EXPECT_EQ(*head, Bytes(plain.begin(), plain.begin() + opened)) << came;
  }
  // The whole frame, its padding block too, unchecked.
  EXPECT_EQ(LcAes::DecryptHeadWithIV(frame).value().size(), frame.size() - aes::kBlockSize);
}

// NIST SP 800-38A, F.2.1.
TEST(Aes, MatchesThePublishedVector) {
  const Bytes key = FromHex("2b 7e 15 16 28 ae d2 a6 ab f7 15 88 09 cf 4f 3c");
  const aes::Iv iv{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const Bytes plain = FromHex("6b c1 be e2 2e 40 9f 96 e9 3d 7e 11 73 93 17 2a");
  const Bytes sealed = aes::Seal(std::string(key.begin(), key.end()), iv, plain).value();
  EXPECT_EQ(Bytes(sealed.begin() + 16, sealed.begin() + 32),
            FromHex("76 49 ab ac 81 19 b2 46 ce e9 8e 9b 12 e9 19 7d"));
}

}  // namespace
}  // namespace varnex
