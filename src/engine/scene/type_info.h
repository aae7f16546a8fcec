#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/scene/scene_object.h"

namespace varnex {

// Where a value is being read: object names are looked up starting from `scope`.
struct ReadContext {
  SceneObject* scope = nullptr;
};

// The copy of each entity of a subtree that is being copied.
struct CopyContext {
  std::unordered_map<const Entity*, Entity*> twins;
};

// How one C++ type is read from content and copied.
struct ValueCodec {
  void (*read)(void* value, const DataNode& node, const ReadContext& context);
  void (*copy)(void* to, const void* from, const CopyContext& context);
  bool isList;
};

// A member that content can set.
struct FieldInfo {
  // Content that leaves it out is refused.
  FieldInfo& Required();
  // An extra test of the written value, run when packing. It calls node.Fail() to refuse.
  FieldInfo& CheckWith(void (*test)(const DataNode& node));

  std::string_view name;
  std::ptrdiff_t offset;
  const ValueCodec* codec;
  bool required = false;
  void (*check)(const DataNode& node) = nullptr;
};

// A member function that content can call by name, with at most one argument.
struct OperationInfo {
  // Calls it on the object that starts at `self`. With a null `self` it only reads the argument.
  using Call = std::function<void(void* self, const DataNode& argument, const ReadContext&)>;

  std::string_view name;
  std::ptrdiff_t offset;
  Call call;
};

// What a class declared through its Schema, base classes included.
class TypeInfo {
 public:
  struct Companion {
    const ComponentType* type;
    SceneObject::Cast cast;
  };
  using Test = std::function<void(const void* self)>;

  explicit TypeInfo(const std::type_info& identity);
  ~TypeInfo();

  std::string Name() const;
  int Order() const { return m_order; }
  const std::vector<Companion>& Companions() const { return m_companions; }
  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;

  // Sets the fields that a map names. Refuses unknown fields and missing required ones.
  void Read(void* self, const DataNode& fields, const ReadContext& context) const;
  void Copy(void* to, const void* from, const CopyContext& context) const;
  // Runs the class's own tests, and blames `place` for a failure.
  void Check(const void* self, const DataNode& place) const;

  // Schema's side.
  FieldInfo& AddField(std::string_view name, std::ptrdiff_t offset, const ValueCodec& codec);
  void AddOperation(std::string_view name, OperationInfo::Call call);
  void AddTest(Test test);
  void AddCompanion(Companion companion);
  void Inherit(const TypeInfo& base, std::ptrdiff_t offset);
  void SetOrder(int order) { m_order = order; }

 private:
  const std::type_info& m_identity;
  int m_order = 0;
  std::deque<FieldInfo> m_fields;
  std::deque<OperationInfo> m_operations;
  std::vector<std::pair<Test, std::ptrdiff_t>> m_tests;
  std::vector<Companion> m_companions;
};

}  // namespace varnex
