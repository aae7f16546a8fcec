/*
 * Helpers for hashes, masking, skill effect names and digits, all stateless but for the masking.
 * That one goes through a single global slot which refers to the filter without owning it, so the
 * supplier's Subscription decides how long it works.
 */
#include "core/text/text_extensions.h"

#include "engine/base/global.h"
#include "engine/base/hash.h"

namespace varnex {
namespace {

using TextFilter = std::function<std::string(std::string_view)>;

struct NgwordFilter {
  std::weak_ptr<TextFilter> current;
};

}  // namespace

std::string String_Extensions::ToSHA256(std::string_view source, std::string_view key) {
  return ToHex(HmacSha256(key, source));
}

std::string String_Extensions::ApplyNgword(std::string_view source) {
  // The lock keeps the filter alive during the call, even if its subscription ends meanwhile.
  const auto filter = Global<NgwordFilter>().current.lock();
  return filter ? (*filter)(source) : std::string(source);
}

Subscription String_Extensions::SupplyNgwordFilter(TextFilter filter) {
  const auto held = std::make_shared<TextFilter>(std::move(filter));
  // A newer filter replaces the older one. Ending the newer one does not bring the older back.
  Global<NgwordFilter>().current = held;
  // The empty callback matters for its capture: it holds the filter once this function returns.
  return Subscription([held] {});
}

bool String_Extensions::IsSkillEffectName(std::string_view assetName) {
  // One name lacks the common prefix and is matched whole.
  return assetName == "fx_reflect_invincible" || assetName.starts_with("fx_skill_");
}

std::string String_Extensions::ToSkillPackagePath(std::string_view assetName) {
  return IsSkillEffectName(assetName) ? "Fx/fx_skill_pack/" + std::string(assetName) : "";
}

std::string Byte_Extensions::GetSHA1Hash(std::string_view bytes) { return ToHex(Sha1(bytes)); }

char Byte_Extensions::ToChar(uint8_t value, bool isLower) {
  const std::string_view digits = isLower ? "0123456789abcdef" : "0123456789ABCDEF";
  return value < digits.size() ? digits[value] : '?';
}

int Int_Extensions::GetDigit(int number) {
  // Zero counts as one digit, and -120 as three.
  return static_cast<int>(std::to_string(std::abs(int64_t{number})).size());
}

char Int_Extensions::ToChar(int number) {
  return number >= 0 && number <= 9 ? static_cast<char>('0' + number) : '?';
}

}  // namespace varnex
