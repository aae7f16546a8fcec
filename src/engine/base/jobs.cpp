/*
 * Moves work between threads: pool threads run jobs, and their results come back as actions in one
 * queue that the main thread drains. RunOnWorker gives a job to the pool, which runs its work and
 * then posts its completion to the queue. Busy tokens count what is under way, and the waits
 * deliver posted actions until the count they watch is zero, so an action that starts more such
 * work prolongs the wait.
 */
#include "engine/base/jobs.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/base/log.h"

namespace varnex {
namespace {

using Action = std::function<void()>;

// Shared with other threads, so it outlives every reset.
struct MainQueue {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Action> actions;
  std::atomic<int> busy = 0;
  // Of those, the downloads.
  std::atomic<int> downloads = 0;
  // And the worker jobs.
  std::atomic<int> jobs = 0;
};

MainQueue& Queue() {
  static MainQueue* const queue = new MainQueue;
  return *queue;
}

// Takes the whole list under the lock and leaves the caller to run it unlocked. What those actions
// post waits for the next call.
std::vector<Action> TakePosted() {
  const std::lock_guard lock(Queue().mutex);
  return std::exchange(Queue().actions, {});
}

class WorkerPool {
 public:
  void Add(Action job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_threads.size() < kThreads) {
      m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    m_added.notify_one();
  }

  // Clearing the jthreads requests a stop and joins them, so a running job finishes first. Holding
  // m_mutex here would deadlock, since Serve needs it to return.
  void Stop() {
    m_threads.clear();
    m_jobs.clear();
  }

 private:
  static constexpr size_t kThreads = 3;

  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // The wait also returns true after a stop request if jobs are queued; the second test keeps a
    // stopping pool from working through them.
    while (m_added.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
      Action job = std::move(m_jobs.front());
      m_jobs.pop_front();
      lock.unlock();
      // The exchange destroys the job, with all it captured, before the lock is taken again.
      std::exchange(job, nullptr)();
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable_any m_added;
  std::deque<Action> m_jobs;
  // Declared last, so destroyed first: the threads use the members above until they are joined.
  std::vector<std::jthread> m_threads;
};

// Main thread only.
struct IdleWait {
  Event<> looks;
};

struct Job final : Disposable {
  // Leaves `work` alone, because a pool thread may be running it.
  void OnDispose() override { done = nullptr; }

  Action work;
  Action done;
};

// Frees what `work` captured before `done` runs, and takes `done` out before disposal, since
// OnDispose clears it.
void Finish(Job& job) {
  job.work = nullptr;
  const Action done = std::exchange(job.done, nullptr);
  job.Dispose();
  if (done) done();
}

// The pool stops first, or a job that was still running could post after the queue was emptied.
const bool kStopsOnReset = BeforeGlobalReset(100, [] {
  Global<WorkerPool>().Stop();
  TakePosted();
});

// Socket threads may post until their owners have stopped them.
const bool kSweepsAfterReset = AfterGlobalReset([] { TakePosted(); });

}  // namespace

void PostToMainThread(Action action) {
  const std::lock_guard lock(Queue().mutex);
  Queue().actions.push_back(std::move(action));
  Queue().changed.notify_all();
}

Subscription RunOnWorker(Action work, Action done) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  job->done = std::move(done);
  // The posted action copies the token, so the busy count cannot touch zero between the end of
  // `work` and the end of `done`.
  Global<WorkerPool>().Add([job, busy = BusyToken(BusyToken::Kind::kJob)]() mutable {
    Guarded("worker job", job->work);
    PostToMainThread([job = std::move(job), busy] { Finish(*job); });
  });
  return Subscription(std::move(job));
}

void DeliverPostedActions() {
  for (Action& action : TakePosted()) Guarded("posted action", std::exchange(action, nullptr));
}

BusyToken::BusyToken(Kind kind) : m_kind(kind) {
  ++Queue().busy;
  if (kind == Kind::kDownload) ++Queue().downloads;
  if (kind == Kind::kJob) ++Queue().jobs;
}

BusyToken::BusyToken(const BusyToken& other) : BusyToken(other.m_kind) {}

BusyToken::~BusyToken() {
  if (m_kind == Kind::kDownload && --Queue().downloads == 0) Queue().changed.notify_all();
  if (m_kind == Kind::kJob && --Queue().jobs == 0) Queue().changed.notify_all();
  if (--Queue().busy == 0) Queue().changed.notify_all();
}

bool BusyToken::Any() { return Queue().busy > 0; }

bool BusyToken::Any(Kind kind) {
  const int downloads = Queue().downloads;
  const int jobs = Queue().jobs;
  switch (kind) {
    case Kind::kDownload: return downloads > 0;
    case Kind::kJob: return jobs > 0;
    case Kind::kWork: break;
  }
  // Plain work has no counter of its own: 5 tokens with 2 downloads and 1 job leave 5 > 3, so some
  // is under way.
  return Queue().busy > downloads + jobs;
}

namespace {

bool WaitWhile(double realSeconds, const std::function<bool()>& busy) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPollInterval = std::chrono::milliseconds(1);
  const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
  while (busy()) {
    if (Clock::now() > deadline) return false;
    std::unique_lock lock(Queue().mutex);
    // Tokens notify without holding the mutex, so a wake-up can be missed. The short timeout
    // bounds that delay and also gives the pollers their turn.
    Queue().changed.wait_for(lock, kPollInterval,
                             [&] { return !Queue().actions.empty() || !busy(); });
    lock.unlock();
    DeliverPostedActions();
    Global<IdleWait>().looks.Emit();
  }
  return true;
}

}  // namespace

bool WaitUntilIdle(double realSeconds) {
  return WaitWhile(realSeconds, [] { return BusyToken::Any(); });
}

bool WaitUntilIdle(double realSeconds, BusyToken::Kind kind) {
  return WaitWhile(realSeconds, [kind] { return BusyToken::Any(kind); });
}

Subscription WhileWaitingUntilIdle(Action look) {
  return Global<IdleWait>().looks.Subscribe(std::move(look));
}

}  // namespace varnex
