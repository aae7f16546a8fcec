#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class MasterTable;

// Gives its scene every master table and the text table, as components of its object. The tables
// start loading a frame after the scene does; text groups and hero states wait for a request.
class MasterDataTables : public Component {
 public:
  static void Describe(Schema<MasterDataTables>& schema);

  // False leaves every table to be loaded by whoever needs it.
  bool isLoadOnStart = true;

  void OnCreate() override;

  std::vector<MasterTable*> Tables() const;
  // Makes everything ready from the content that is mounted now. For tools and tests.
  void LoadImmediately();
};

}  // namespace varnex
