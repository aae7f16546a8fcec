#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/subscription.h"

namespace varnex {

namespace String_Extensions {

// HMAC-SHA-256 in lower-case hexadecimal.
std::string ToSHA256(std::string_view source, std::string_view key);

// The text with its NG words masked; unchanged while there is no NG-word table.
std::string ApplyNgword(std::string_view source);
// The NG-word table supplies that masking for as long as it lives.
Subscription SupplyNgwordFilter(std::function<std::string(std::string_view)> filter);

bool IsSkillEffectName(std::string_view assetName);
// Empty for a name that is no skill effect.
std::string ToSkillPackagePath(std::string_view assetName);

}  // namespace String_Extensions

namespace Byte_Extensions {

// In lower-case hexadecimal. Safe on any thread.
std::string GetSHA1Hash(std::string_view bytes);
// The hexadecimal digit, or '?'.
char ToChar(uint8_t value, bool isLower);

}  // namespace Byte_Extensions

namespace Int_Extensions {

// The number of decimal digits, without the sign.
int GetDigit(int number);
// The decimal digit, or '?'.
char ToChar(int number);

}  // namespace Int_Extensions
}  // namespace varnex
