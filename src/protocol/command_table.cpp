#include "protocol/command_table.h"

#include <algorithm>

#include "protocol/codec/record_type.h"

namespace varnex::wire {

std::string_view FieldName(const RecordType& type, int32_t number) {
  const Field* field = type.Find(static_cast<uint32_t>(number));
  return field != nullptr ? field->name : "";
}

std::shared_ptr<void> CommandRows::Find(int32_t id) const {
  const auto row = std::ranges::find(m_rows, id, &Row::id);
  return row != m_rows.end() ? row->message : nullptr;
}

void CommandRows::Store(int32_t id, std::shared_ptr<void> message) {
  std::erase_if(m_rows, [id](const Row& row) { return row.id == id; });
  if (message) {
    m_rows.insert(std::ranges::lower_bound(m_rows, id, {}, &Row::id), {id, std::move(message)});
  }
}

}  // namespace varnex::wire
