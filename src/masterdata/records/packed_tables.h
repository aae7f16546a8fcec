#pragma once

#include <map>
#include <typeindex>

#include "engine/base/archive.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/table_io.h"
#include "masterdata/records/tunable.h"

namespace varnex {

// The packed tables and texts for programs without a scene, such as the stand-in servers. A table
// is read when it is first asked for. What is missing throws a ContentError.
class PackedTables {
 public:
  // `packedFolder` is where varnex-pack wrote the content.
  explicit PackedTables(const Path& packedFolder);

  template <class Row>
  const std::vector<Row>& Rows() {
    std::shared_ptr<void>& rows = m_tables[typeid(Row)];
    if (!rows)
      rows.reset(new std::vector<Row>(RowsFromListAsset<Row>(Read(Row::Table().AssetName()))));
    return *static_cast<const std::vector<Row>*>(rows.get());
  }

  // The first row with that value in that field, or null: tables.Find(&CardRow::id, 100001).
  template <class Row, class Field>
  const Row* Find(Field Row::* field, const std::type_identity_t<Field>& value) {
    const auto found = std::ranges::find(Rows<Row>(), value, field);
    return found == Rows<Row>().end() ? nullptr : &*found;
  }

  // The figure, read as TunableParam reads it; a missing key throws.
  float Figure(TunableFigure figure) { return TunableParam(Tunable(figure.key), figure.param); }
  // The figure, or the fallback where the table lacks the key.
  float FigureOr(TunableFigure figure, float fallback);
  bool HasTunable(std::string_view key);
  // Figure, for the rules that the client follows too.
  TunableReader Reader() {
    return [this](TunableFigure figure) { return Figure(figure); };
  }
  const std::vector<TextRow>& Texts(TEXT_GROUP_INDEX group);
  // The text of that key, or null where its group has none.
  const std::string* Text(TextKey key);
  // Any packed asset by its name in the bundle, such as "Stage/Stage01.scene".
  std::string_view Asset(std::string_view name) const;

 private:
  const TunableRow& Tunable(std::string_view key);
  std::string_view Read(const std::string& assetName) const;

  Archive m_archive;
  std::map<std::type_index, std::shared_ptr<void>> m_tables;
  std::map<TEXT_GROUP_INDEX, std::vector<TextRow>> m_texts;
};

}  // namespace varnex
