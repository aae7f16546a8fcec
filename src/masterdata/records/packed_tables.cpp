/*
 * Serves rows, texts and raw assets out of one archive. A table is decoded on first use and kept
 * by its row type, a text list by its group. Nothing is dropped from either store, so the rows and
 * texts handed out stay valid as long as the object does. Lists go through Read to Asset, where a
 * missing name throws.
 */
#include "masterdata/records/packed_tables.h"

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/packed_content.h"

namespace varnex {

PackedTables::PackedTables(const Path& packedFolder)
    : m_archive(Archive::FromFile(packedFolder / PackedContent::kEverything)) {}

float PackedTables::FigureOr(TunableFigure figure, float fallback) {
  // The fallback covers a missing key only; if the tunable table itself is missing, this still
  // throws.
  return HasTunable(figure.key) ? Figure(figure) : fallback;
}

bool PackedTables::HasTunable(std::string_view key) {
  return Find(&TunableRow::name, std::string(key)) != nullptr;
}

const TunableRow& PackedTables::Tunable(std::string_view key) {
  const TunableRow* tunable = Find(&TunableRow::name, std::string(key));
  if (!tunable) throw ContentError(fmt::format("there is no tunable {}", key));
  return *tunable;
}

const std::vector<TextRow>& PackedTables::Texts(TEXT_GROUP_INDEX group) {
  // Tested first because the arguments of emplace are evaluated even when the group is present,
  // which would decode the list on every call.
  if (!m_texts.contains(group)) {
    m_texts.emplace(group,
                    RowsFromListAsset<TextRow>(Read(TextAssetName(group, kBuildLanguagePostfix))));
  }
  return m_texts.at(group);
}

const std::string* PackedTables::Text(TextKey key) {
  const std::vector<TextRow>& texts = Texts(key.group);
  const auto found = std::ranges::find(texts, key.id, &TextRow::key);
  return found == texts.end() ? nullptr : &found->text;
}

std::string_view PackedTables::Read(const std::string& assetName) const {
  return Asset(fmt::format("{}.{}", assetName, kListAssetKind));
}

std::string_view PackedTables::Asset(std::string_view name) const {
  const Archive::Entry* entry = m_archive.Find(name);
  if (!entry) throw ContentError(fmt::format("{} is not in the packed content", name));
  return entry->bytes;
}

}  // namespace varnex
