/*
 * Copies a record with all that it holds, guided by its type's field table. CopyDeep picks
 * CopyRows for a command table, and CopyList or CopySingle for each field of any other record;
 * these call CopyDeep again for sub-records, so source and copy share none of them.
 */
#include "protocol/codec/checks.h"
#include "protocol/command_table.h"
#include "protocol/serializer.h"

namespace varnex::wire {
namespace {

void CopyList(const Field& field, const void* source, void* target) {
  // Lists of plain values need no access functions and are assigned whole.
  if (field.access == nullptr) {
    VisitPlainKind(field.kind,
                   [&]<class T>() { As<std::vector<T>>(target) = As<std::vector<T>>(source); });
    return;
  }
  for (size_t index = 0; index < field.access->size(source); ++index) {
    const void* element = field.access->at(source, index);
    if (field.kind == Kind::Enum) {
      StoreEnum(field.access->emplace(target), LoadEnum(element));
    } else if (element != nullptr) {
      CopyDeep(*field.access->record, element, field.access->emplace(target));
    } else {
      // A list cannot keep a gap, as `emplace` makes a new record for each element.
      FailField(field, "the list holds an absent record");
    }
  }
}

void CopySingle(const Field& field, const void* source, void* target) {
  if (field.kind == Kind::Enum) {
    StoreEnum(target, LoadEnum(source));
  } else if (field.kind == Kind::Bytes) {
    // The optional is copied as it is, so absent bytes stay distinct from empty ones.
    As<std::optional<Bytes>>(target) = As<std::optional<Bytes>>(source);
  } else if (field.kind != Kind::Record) {
    VisitPlainKind(field.kind, [&]<class T>() { As<T>(target) = As<T>(source); });
  } else if (const void* record = field.access->at(source, 0)) {
    // An absent record gives null and leaves the target's absent too.
    CopyDeep(*field.access->record, record, field.access->emplace(target));
  }
}

void CopyRows(const RecordType& table, const CommandRows& source, CommandRows& target) {
  for (const auto& row : source.Rows()) {
    // Row throws if the table does not know the id.
    const RecordType& type = *table.Row(row.id).access->record;
    const std::shared_ptr<void> copy = type.create();
    CopyDeep(type, row.message.get(), copy.get());
    target.Store(row.id, copy);
  }
}

}  // namespace

// The target must be new: list elements that need access functions are appended, and absent
// records clear nothing.
void CopyDeep(const RecordType& type, const void* source, void* freshTarget) {
  type.UnknownFields(freshTarget) = type.UnknownFields(source);
  if (type.isCommandTable) {
    CopyRows(type, As<CommandRows>(source), As<CommandRows>(freshTarget));
    return;
  }
  for (const Field& field : type.fields) {
    const auto copy = field.repeated ? CopyList : CopySingle;
    copy(field, field.In(source), field.In(freshTarget));
  }
}

}  // namespace varnex::wire
