/*
 * Counts the outstanding requests to block and keeps the object active while the count is above
 * zero. SetBlock and SetBlockByTween both go through Add, which alone changes the count, so count
 * and active state stay in step.
 */
#include "outgame/home/block_input.h"

#include "engine/base/log.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/home/main_events.h"

namespace varnex {

VARNEX_COMPONENT(BlockInput);

void BlockInput::OnCreate() {
  Object().SetActive(m_blockCnt > 0);
  MessageBroker::Default().Receive<Main::Events::RequestPrintBlonkInputCount>().Subscribe(
      this, [](const Main::Events::RequestPrintBlonkInputCount&) {});
}

void BlockInput::OnStart() {
  if (UiButton* button = GetComponent<UiButton>()) {
    button->Clicked().Subscribe(this, [this] { ClickOnBlock.OnNext(); });
  }
}

void BlockInput::SetBlock(bool isBlocked) {
  Add(isBlocked ? 1 : -1, isBlocked ? "block" : "unblock");
}

void BlockInput::SetBlockByTween(float blocktime) {
  Add(1, "block by tweener");
  Observe::Timer(blocktime).Subscribe(this, [this] { Add(-1, "unblock by tweener"); });
}

void BlockInput::Add(int step, std::string_view verb) {
  LogDebug("{} {}. cnt = {}", Object().Name(), verb, m_blockCnt + step);
  // With the count at 0 a release gives max(-1, 0) = 0, so the next request still reaches 1 and
  // blocks.
  m_blockCnt = std::max(m_blockCnt + step, 0);
  Object().SetActive(m_blockCnt > 0);
}

}  // namespace varnex
