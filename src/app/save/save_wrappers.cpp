/*
 * Saves each wrapper in the plain form of its content, a list of ints or a text holding the bytes,
 * with no node of its own around it.
 */
#include "app/save/save_wrappers.h"

#include "engine/base/byte_views.h"

namespace varnex {

DataNode SaveCodec<ListIntWrapper>::Write(const ListIntWrapper& value) {
  return SaveCodec<std::vector<int>>::Write(value.Data);
}

ListIntWrapper SaveCodec<ListIntWrapper>::Read(const DataNode& node) {
  return {SaveCodec<std::vector<int>>::Read(node)};
}

DataNode SaveCodec<ArrayByteWrapper>::Write(const ArrayByteWrapper& value) {
  return DataNode(std::string(AsChars(value.array)));
}

ArrayByteWrapper SaveCodec<ArrayByteWrapper>::Read(const DataNode& node) {
  return {CopyBytes(node.AsText())};
}

}  // namespace varnex
