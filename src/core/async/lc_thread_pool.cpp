/*
 * Runs queued callbacks on a fixed set of threads. A producer adds its item under the mutex,
 * waiting while the queue is full; a worker takes the front item, runs it unlocked and then marks
 * it complete. Workers sleep on itemPut and producers on itemTaken, so each side wakes the other.
 * InitInstance has to come before QueueUserWorkItem and HeldProducers, which use the pool
 * directly.
 */
#include "core/async/lc_thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

// The caller holds the same work object, through which it sees the item complete.
struct TaskInfo {
  std::function<void()> callback;
  Ptr<LcThreadWork> work;
};

Ptr<LcThreadPool>& ThePool() { return Global<Ptr<LcThreadPool>>(); }

}  // namespace

struct LcThreadPool::Workers {
  size_t queueSize = 0;
  std::mutex mutex;
  std::condition_variable itemPut;
  std::condition_variable itemTaken;
  std::deque<TaskInfo> queue;
  bool isClosing = false;
  int heldProducers = 0;
  std::vector<std::thread> threads;
};

bool LcThreadPool::InitInstance(int queueSize, int threadCount) {
  if (ThePool()) {
    LogWarning("TreadPool instance is already created.");
    return false;
  }
  if (threadCount == 0) threadCount = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0, which becomes one worker here. A queue size of 0 would
  // leave every producer waiting, so it is at least 1.
  ThePool().reset(new LcThreadPool(std::max(queueSize, 1), std::max(threadCount, 1)));
  return true;
}

Ptr<LcThreadPool> LcThreadPool::Instance() { return ThePool(); }

int LcThreadPool::HeldProducers() {
  Workers& workers = *ThePool()->m_workers;
  const std::lock_guard lock(workers.mutex);
  return workers.heldProducers;
}

Ptr<LcThreadWork> LcThreadPool::QueueUserWorkItem(std::function<void()> callback) {
  return ThePool()->EnqueueTask(std::move(callback));
}

LcThreadPool::LcThreadPool(int queueSize, int threadCount) : m_workers(new Workers) {
  m_workers->queueSize = queueSize;
  for (int i = 0; i < threadCount; ++i) m_workers->threads.emplace_back([this] { ThreadFunc(); });
}

LcThreadPool::~LcThreadPool() {
  {
    // Setting the flag under the lock keeps a worker from missing it between testing its condition
    // and falling asleep.
    const std::lock_guard lock(m_workers->mutex);
    m_workers->isClosing = true;
  }
  m_workers->itemPut.notify_all();
  for (std::thread& thread : m_workers->threads) thread.join();
}

Ptr<LcThreadWork> LcThreadPool::EnqueueTask(std::function<void()> callback) {
  Workers& workers = *m_workers;
  const auto work = MakePtr<LcThreadWork>();
  std::unique_lock lock(workers.mutex);
  const auto hasRoom = [&] { return workers.queue.size() < workers.queueSize; };
  if (!hasRoom()) {
    // The wait releases the mutex, so HeldProducers can read this count meanwhile.
    ++workers.heldProducers;
    workers.itemTaken.wait(lock, hasRoom);
    --workers.heldProducers;
  }
  workers.queue.push_back({std::move(callback), work});
  workers.itemPut.notify_one();
  return work;
}

void LcThreadPool::ThreadFunc() {
  Workers& workers = *m_workers;
  while (true) {
    std::unique_lock lock(workers.mutex);
    workers.itemPut.wait(lock, [&] { return workers.isClosing || !workers.queue.empty(); });
    // Empty here means closing. While items remain, workers go on taking them, so the destructor's
    // joins wait for the whole queue.
    if (workers.queue.empty()) return;
    const TaskInfo task = std::move(workers.queue.front());
    workers.queue.pop_front();
    // Unlocked before the callback, so that other workers and producers can go on while it runs.
    lock.unlock();
    workers.itemTaken.notify_one();
    Guarded("thread pool", task.callback);
    task.work->m_workflg = true;
  }
}

}  // namespace varnex
