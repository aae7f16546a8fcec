#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace varnex {

// A surface that stops touches. Its object is active while any request to block is outstanding.
class BlockInput final : public Component {
 public:
  // A release without a request is absorbed.
  void SetBlock(bool isBlocked);
  // A request that releases itself after that many seconds.
  void SetBlockByTween(float blocktime);
  bool IsBlocking() const { return Object().IsActiveSelf(); }
  int Count() const { return m_blockCnt; }

  void OnCreate() override;
  void OnStart() override;

  // Needs a button on the object.
  Subject<> ClickOnBlock;

 private:
  void Add(int step, std::string_view verb);

  int m_blockCnt = 0;
};

}  // namespace varnex
