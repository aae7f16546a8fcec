#pragma once

// What the fuzz targets of the client's readers do with an input. Each function is also the name of
// a target and of its corpus folder. A reader may refuse an input with the errors it documents;
// anything else, a crash or an unbounded allocation is a finding.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "assets/cipher.h"
#include "assets/loader/asset_catalogue.h"
#include "assets/loader/crc_cache.h"
#include "engine/base/archive.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"
#include "engine/base/data_node.h"
#include "engine/base/hash.h"
#include "engine/base/json.h"
#include "engine/base/paths.h"
#include "engine/device/save_store.h"
#include "masterdata/records/table_io.h"
#include "masterdata/story/story_script.h"
#include "net/battle/replay_feeder.h"
#include "platform/qlm/bridge/native_message.h"
#include "platform/services/url_scheme_receiver.h"
#include "platform/web/html_blocks.h"
#include "protocol/datagram/game_data.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex::fuzz {

inline constexpr std::string_view kPassPhrase = "key for fuzzing!";

inline std::string_view Text(std::span<const uint8_t> input) { return AsChars(input); }

// A profile of its own under the temporary folder, for the readers of files. Once per process;
// the folder goes when the process ends normally.
inline void UseScratchProfile() {
  struct Scratch {
    Path folder = std::filesystem::temp_directory_path() /
                  ("varnex-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    Scratch() {
      Paths::SetProfile(folder.string());
      std::filesystem::create_directories(folder / "save");
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  };
  static const Scratch scratch;
}

// The first line names the table; the rest is read as its CSV source, its list asset and its JSON.
inline void tables(std::span<const uint8_t> input) {
  const std::string_view text = Text(input);
  const size_t lineEnd = std::min(text.find('\n'), text.size());
  const std::string_view body = text.substr(std::min(lineEnd + 1, text.size()));
  const TableSchema* schema = TableSchema::Find(text.substr(0, lineEnd));
  if (!schema) {
    const std::vector<const TableSchema*> all = TableSchema::All();
    schema = all[std::hash<std::string_view>()(text.substr(0, lineEnd)) % all.size()];
  }
  std::vector<std::shared_ptr<void>> rows;
  const RowSink addRow = [&] { return rows.emplace_back(schema->makeRow()).get(); };
  try {
    ReadSheet(*schema, ParseCsv(body, schema->name), addRow);
  } catch (const ContentError&) {
  }
  try {
    ReadSheet(*schema, ParseCsv(body, schema->name, ExtraCommas::BelongToLastCell), addRow,
              UnknownColumns::Skip);
  } catch (const ContentError&) {
  }
  try {
    ReadListAsset(*schema, body, addRow);
  } catch (const ContentError&) {
  }
  try {
    ReadJsonRows(*schema, body, addRow, [] {});
  } catch (const JsonError&) {
  }
  // What was read must write out again.
  std::vector<const void*> pointers;
  for (const std::shared_ptr<void>& row : rows) pointers.push_back(row.get());
  WriteJsonRows(*schema, pointers);
  WriteListAsset(*schema, pointers);
  // A story's asset holds a list of its own for each kind of command.
  try {
    const auto script = AcMasterDataLoveVarnexScript::FromAsset(body);
    script.Merged();
    if (AcMasterDataLoveVarnexScript::FromAsset(script.ToAsset()).ToAsset() != script.ToAsset())
      throw std::logic_error("a story changed in a round trip");
  } catch (const ContentError&) {
  }
}

// The file "crc_cache.bin" as the loader finds it in the profile.
inline void crc_cache(std::span<const uint8_t> input) {
  WriteFile(CrcCache::CRCCachePath(), Text(input));
  CrcCache cache;
  cache.LoadIfNeeded();
  cache.Holds("Common", 1);
}

// A profile's "settings.yaml", and any other text of that format.
inline void settings(std::span<const uint8_t> input) {
  try {
    const DataNode node = DataNode::Parse(Text(input), "settings.yaml");
    DataNode::Parse(node.Encode());
  } catch (const ContentError&) {
  }
}

// A save file whose checksum holds, so that its body is read, as each kind of value.
inline void save(std::span<const uint8_t> input) {
  const std::string body(Text(input));
  WriteFile(Paths::Profile() / "save" / "Fuzzed", fmt::format("{:08x}", Crc32(body)) + body);
  const auto tryLoad = [](auto read) {
    try {
      read();
    } catch (const SaveError&) {
    } catch (const ContentError&) {
    }
  };
  tryLoad([] { SaveStore::Load<int>("Fuzzed"); });
  tryLoad([] { SaveStore::Load<std::string>("Fuzzed?tag=Text"); });
  tryLoad([] { SaveStore::Load<std::vector<float>>("Fuzzed?tag=List"); });
  tryLoad([] { SaveStore::Load<std::map<int, std::string>>("Fuzzed?tag=Map"); });
  tryLoad([] { SaveStore::Load<std::vector<std::vector<int64_t>>>("Fuzzed?tag=Grid"); });
  SaveStore::Exists("Fuzzed?tag=Text");
}

// An address by which the game is started or resumed.
inline void launch_address(std::span<const uint8_t> input) {
  const std::string url(Text(input));
  UrlScheme::UrlSchemeReceiver::CanParse(url, {"varnex", "varnex-dev"});
  UrlScheme::UrlSchemeReceiver::ParsedData::Parse(url);
}

// An answer of the platform's native side, read field after field as each kind.
inline void native_message(std::span<const uint8_t> input) {
  using VL::Qlm::NativePluginUtil::FormatError;
  using VL::Qlm::NativePluginUtil::MessageReader;
  MessageReader reader(Text(input));
  for (int field = 0; !reader.Rest().empty() && field < 64; ++field) {
    const std::string_view before = reader.Rest();
    try {
      switch (field % 7) {
        case 0: reader.GetIntValue(); break;
        case 1: reader.GetStringValue(); break;
        case 2: reader.GetLongValue(); break;
        case 3: reader.GetDoubleValue(); break;
        case 4: reader.GetBoolValue(); break;
        case 5: reader.Get<std::vector<std::string>>(); break;
        default: reader.Get<std::map<std::string, int>>(); break;
      }
    } catch (const FormatError&) {
    }
    if (reader.Rest() == before) reader = MessageReader(before.substr(1));
  }
}

// A page for the web view.
inline void web_page(std::span<const uint8_t> input) { ReadHtmlBlocks(Text(input)); }

// A bundle container with the entries it holds.
inline void bundle(std::span<const uint8_t> input) {
  const std::optional<Archive> archive = Archive::FromBytes(std::string(Text(input)));
  if (!archive) return;
  for (const Archive::Entry& entry : archive->Entries()) {
    archive->Find(entry.name);
    archive->StartingWith(entry.name.substr(0, entry.name.size() / 2));
  }
  Archive::Checksum(Text(input));
}

// "metadata.cbin" plain, and enciphered after deflating the input so that the paths behind the
// cipher and the inflate are reached; then the catalogue made of what was read.
inline void metadata(std::span<const uint8_t> input) {
  const auto tryParse = [](std::span<const uint8_t> file, std::string_view passPhrase) {
    try {
      const auto storage = ParseMetadata(file, "", std::string(passPhrase));
      AssetCatalogue{*storage};
    } catch (const std::runtime_error&) {
      // Refusals are CipherError, CompressionError, WireError and the catalogue's own.
    }
  };
  tryParse(input, "");
  tryParse(input, kPassPhrase);
  const std::string packed = Deflate(Text(input));
  tryParse(AesIVIncludedCrpytography::Encrypt(kPassPhrase, "0123456789abcdef", AsBytes(packed)),
           kPassPhrase);
  try {
    GZipHelper::UncompressBuffer(input);
  } catch (const CompressionError&) {
  }
}

// A replay recording, plain and as the content server sends it, played through the feeder.
inline void replay(std::span<const uint8_t> input) {
  const auto play = [](std::span<const uint8_t> plain) {
    Ptr<structure::BattleReplayDataList> list;
    try {
      list = VnxSerializer::Read<structure::BattleReplayDataList>(plain);
    } catch (const WireError&) {
      return;
    }
    ReplayFeeder feeder;
    feeder.Append(list->list);
    feeder.Rewind();
    feeder.FastForwardToFirstTeamAppearance();
    const datagram::Header room;
    for (int frame = 0; frame < 8; ++frame) feeder.Advance(frame * 0.5f, room);
  };
  play(input);
  try {
    const Bytes plain = GZipHelper::UncompressBuffer(input);
    play(plain);
  } catch (const CompressionError&) {
  }
}

}  // namespace varnex::fuzz
