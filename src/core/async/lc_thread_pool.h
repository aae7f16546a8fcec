#pragma once

#include <atomic>
#include <functional>

#include "engine/base/ptr.h"

namespace varnex {

// Tells any thread whether a queued item has run.
class LcThreadWork {
 public:
  bool IsComplete() const { return m_workflg; }

 private:
  friend class LcThreadPool;
  std::atomic<bool> m_workflg = false;
};

// A fixed set of workers behind a bounded queue, for work whose producer should be held back.
// Work that reports to the main thread uses Observe::OnWorker instead.
class LcThreadPool {
 public:
  static constexpr int kDefaultQueueSize = 128;

  // A thread count of 0 means one per processor. False if there is a pool already.
  static bool InitInstance(int queueSize = kDefaultQueueSize, int threadCount = 0);
  static Ptr<LcThreadPool> Instance();

  // Blocks while the queue is full. An item that throws is logged and counts as complete.
  static Ptr<LcThreadWork> QueueUserWorkItem(std::function<void()> callback);
  // How many producers are held back now.
  static int HeldProducers();

  // Runs what is still queued.
  ~LcThreadPool();

 private:
  struct Workers;

  LcThreadPool(int queueSize, int threadCount);
  Ptr<LcThreadWork> EnqueueTask(std::function<void()> callback);
  void ThreadFunc();

  std::unique_ptr<Workers> m_workers;
};

}  // namespace varnex
