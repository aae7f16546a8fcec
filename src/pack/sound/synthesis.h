#pragma once

#include "engine/base/data_node.h"
#include "pack/sound/tone.h"

// Makes sounds from the descriptions in docs/content/sound.md. Each throws ContentError.
namespace varnex::pack {

// Any `*.sound.yaml`, as a WAV file.
std::string SynthesiseSound(const DataNode& sound);

Signal SynthesiseEffect(const DataNode& sound);
Signal SynthesiseVoice(const DataNode& sound);
Signal SynthesiseMusic(const DataNode& sound);

// What the three share.
void RefuseOtherKeys(const DataNode& node, std::initializer_list<std::string_view> keys);
float NumberIn(const DataNode& node, std::string_view key, float fallback, float min, float max);
RandomStream SeededNoise(const DataNode& sound);

}  // namespace varnex::pack
