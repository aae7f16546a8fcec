/*
 * Rates a device and decides which features are switched off on it, by holding its facts and
 * graphics name against table rows. The score comes from the first rule that is met, whereas
 * blocked features are gathered from every row that applies. That set is kept in a global
 * BlockState and read through DisabledFeatures(), which works it out again when the graphics name
 * changes and has no value until the block table has loaded.
 */
#include "masterdata/device/device_tables.h"

#include <regex>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"

namespace varnex {
namespace {

constexpr float kUnratedScore = 0.5f;
constexpr int kNeedsHdr = 2;

// The blocked features are worked out for the graphics device that was known at the time, none
// before the first picture, and again once another is known.
struct BlockState {
  std::optional<std::set<std::string>> disabledFeatures;
  std::string deviceName;
};

// An empty pattern matches any text; a faulty one is logged and matches nothing instead of
// throwing into the caller. The pattern may be found anywhere in the text unless it is anchored.
bool Matches(const std::string& pattern, const std::string& text) {
  try {
    return pattern.empty() || std::regex_search(text, std::regex(pattern));
  } catch (const std::regex_error&) {
    LogWarning("The device pattern \"{}\" is faulty.", pattern);
    return false;
  }
}

bool MatchesIfReported(const std::string& pattern, const std::string& text) {
  return text.empty() || Matches(pattern, text);
}

// A value of 0 fails here once a minimum is set: Reaches(4, 0) is false, while
// ReachesIfReported(4, 0) is true.
bool Reaches(int minimum, int value) { return minimum < 1 || value >= minimum; }

bool ReachesIfReported(int minimum, int value) { return value < 1 || value >= minimum; }

// Model and system are searched as one text joined by a colon. With hdr_support 0 the rule takes
// any device, with 2 only one with HDR, with 1 only one without.
bool Meets(const DeviceRow& rule, const Device::Facts& device, const std::string& graphicsName) {
  return Matches(rule.device_os_pattern, device.model + ":" + device.operatingSystem) &&
         MatchesIfReported(rule.cpu_pattern, device.processorType) &&
         Reaches(rule.cpu_frequency, device.processorMegahertz) &&
         Reaches(rule.cpu_core, device.processorCount) &&
         MatchesIfReported(rule.gpu_pattern, graphicsName) &&
         ReachesIfReported(rule.gpu_sm, device.shaderLevel) &&
         ReachesIfReported(rule.system_memory, device.systemMemoryMegabytes) &&
         ReachesIfReported(rule.graphic_memory, device.graphicsMemoryMegabytes) &&
         (rule.hdr_support < 1 || device.supportsHdr == (rule.hdr_support == kNeedsHdr));
}

bool Applies(const DeviceBlockRow& block, const Device::Facts& device,
             const std::string& graphicsName) {
  // Empty patterns match any text, so without this check a row with all three empty would block
  // its feature on every device.
  const bool hasPattern = !block.device_model_pattern.empty() ||
                          !block.graphics_device_name_pattern.empty() ||
                          !block.operating_system_pattern.empty();
  return hasPattern && Matches(block.device_model_pattern, device.model) &&
         Matches(block.graphics_device_name_pattern, graphicsName) &&
         Matches(block.operating_system_pattern, device.operatingSystem);
}

const std::optional<std::set<std::string>>& DisabledFeatures() {
  BlockState& state = Global<BlockState>();
  std::string deviceName = Graphics::DeviceName();
  if (state.deviceName != deviceName) state.disabledFeatures.reset();
  // While the table is not loaded nothing is stored, so the next call tries again.
  if (!state.disabledFeatures && AcMasterDataDeviceBlock::IsLoaded()) {
    state.disabledFeatures =
        AcMasterDataDeviceBlock::FeaturesBlockedOn(Device::GetFacts(), deviceName);
    state.deviceName = std::move(deviceName);
  }
  return state.disabledFeatures;
}

}  // namespace

float AcMasterDataDevice::GetScore() { return ScoreOf(Device::GetFacts(), Graphics::DeviceName()); }

float AcMasterDataDevice::ScoreOf(const Device::Facts& device, const std::string& graphicsName) {
  // Table order decides when a device meets several rules.
  const RecordPtr rule = records::First(
      Records(), [&](const Record& row) { return Meets(row, device, graphicsName); });
  return rule ? rule->score : kUnratedScore;
}

bool AcMasterDataDeviceBlock::IsImageEffectDisabled() {
  return !DisabledFeatures() || IsDisabledFeature("ImageEffect");
}

bool AcMasterDataDeviceBlock::IsDisabledFeature(const std::string& featureName) {
  const auto& features = DisabledFeatures();
  return features && features->contains(featureName);
}

std::set<std::string> AcMasterDataDeviceBlock::FeaturesBlockedOn(const Device::Facts& device,
                                                                 const std::string& graphicsName) {
  std::set<std::string> features;
  for (const RecordPtr& block : Records()) {
    if (Applies(*block, device, graphicsName)) features.insert(block->disable_feature);
  }
  return features;
}

void AcMasterDataDeviceBlock::_onCompleteLoad(bool isSuccess) {
  // A failed load leaves the subject unfinished, so subscribers go on waiting for a successful
  // one.
  if (isSuccess) m_onLoadCompleteSubject.Finish();
}

}  // namespace varnex
