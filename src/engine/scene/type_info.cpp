/*
 * Keeps a table of fields, operations, tests and companions for each described class, and reads,
 * copies and checks objects through untyped pointers with it. Component types register by name and
 * by C++ identity, while TypeOf builds a table when it is first asked for. Inherit merges a base's
 * table into the class's own, shifting offsets so that one table covers the whole object.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/base/diagnostics.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct Registry {
  std::map<std::string, const ComponentType*, std::less<>> byName;
  std::map<std::type_index, const ComponentType*> byIdentity;
};

// Registration runs from static initializers in many source files, in no fixed order, so the maps
// are built at the first call.
Registry& Registered() {
  static Registry registry;
  return registry;
}

// The last one, so that a class's own declaration hides its base's.
template <class Entry>
const Entry* FindLast(const std::deque<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

bool detail::RegisterComponent(const char* name, const ComponentType& type) {
  // A class registered under two names keeps its first type here, while both names stay findable.
  Registered().byIdentity.emplace(*type.identity, &type);
  if (!Registered().byName.emplace(name, &type).second) {
    throw std::logic_error(fmt::format("two component classes are named {}", name));
  }
  return true;
}

const TypeInfo& detail::DescribeRegistered(const std::type_info& identity) {
  const auto found = Registered().byIdentity.find(identity);
  // An unregistered class gets Component's table, so its own fields are not found.
  return found == Registered().byIdentity.end() ? TypeOf<Component>() : found->second->describe();
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = Registered().byName.find(name);
  return found == Registered().byName.end() ? nullptr : found->second;
}

FieldInfo& FieldInfo::Required() {
  required = true;
  return *this;
}

FieldInfo& FieldInfo::CheckWith(void (*test)(const DataNode&)) {
  check = test;
  return *this;
}

TypeInfo::TypeInfo(const std::type_info& identity) : m_identity(identity) {}
TypeInfo::~TypeInfo() = default;

std::string TypeInfo::Name() const { return ReadableName(m_identity); }

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  return FindLast(m_fields, name);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  return FindLast(m_operations, name);
}

void TypeInfo::Read(void* self, const DataNode& fields, const ReadContext& context) const {
  if (!fields.IsMap() && !fields.IsNull()) fields.Fail("expected the fields of " + Name());
  for (const DataNode& value : fields.Items()) {
    const FieldInfo* field = FindField(value.Key());
    if (!field) value.Fail(fmt::format("{} has no field \"{}\"", Name(), value.Key()));
    // Null leaves the member as it was, but counts as missing if the field is required. An unknown
    // name is refused even with null.
    if (value.IsNull()) continue;
    field->codec->read(static_cast<char*>(self) + field->offset, value, context);
    if (field->check && AssetLibrary::IsChecking()) field->check(value);
  }
  for (const FieldInfo& field : m_fields) {
    if (field.required && fields[field.name].IsNull()) {
      fields.Fail(fmt::format("{} needs its field \"{}\"", Name(), field.name));
    }
  }
}

void TypeInfo::Copy(void* to, const void* from, const CopyContext& context) const {
  // Goes by entries, not names, so a base member hidden by a later field of the same name is
  // copied too.
  for (const FieldInfo& field : m_fields) {
    field.codec->copy(static_cast<char*>(to) + field.offset,
                      static_cast<const char*>(from) + field.offset, context);
  }
}

void TypeInfo::Check(const void* self, const DataNode& place) const {
  for (const auto& [test, offset] : m_tests) {
    try {
      // An inherited test expects a pointer to its base part, hence the offset.
      test(static_cast<const char*>(self) + offset);
    } catch (const std::exception& error) {
      place.Fail(error.what());
    }
  }
}

FieldInfo& TypeInfo::AddField(std::string_view name, std::ptrdiff_t offset,
                              const ValueCodec& codec) {
  // A deque keeps this reference valid as more fields are added. The name is not copied, so its
  // characters must outlive the table.
  return m_fields.emplace_back(name, offset, &codec);
}

void TypeInfo::AddOperation(std::string_view name, OperationInfo::Call call) {
  m_operations.emplace_back(name, 0, std::move(call));
}

void TypeInfo::AddTest(Test test) { m_tests.emplace_back(std::move(test), 0); }
void TypeInfo::AddCompanion(Companion companion) { m_companions.push_back(companion); }

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
  for (const FieldInfo& field : base.m_fields) {
    // A field at 8 in a base that starts at 16 ends up at 24. Names already declared are skipped,
    // so the class's own win here too.
    if (!FindField(field.name)) m_fields.emplace_back(field).offset += offset;
  }
  for (const OperationInfo& operation : base.m_operations) {
    if (!FindOperation(operation.name)) m_operations.emplace_back(operation).offset += offset;
  }
  for (const auto& [test, inner] : base.m_tests) m_tests.emplace_back(test, inner + offset);
  m_companions.insert(m_companions.end(), base.m_companions.begin(), base.m_companions.end());
  // 0 counts as unset, so a class cannot return to 0 under a base with another order.
  if (m_order == 0) m_order = base.m_order;
}

}  // namespace varnex
