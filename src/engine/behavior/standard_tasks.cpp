#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/behavior/task_schema.h"

// The composites, decorators and small actions of docs/content/trees.md.
namespace varnex {
namespace {

using enum TaskStatus;

// Runs its children in turn, for as long as they answer `goOn`.
class Chain : public Task {
 protected:
  explicit Chain(TaskStatus goOn = Success) : m_goOn(goOn) {}

  bool TakesChildren() const override { return true; }
  void OnStart() override { m_current = 0; }

  TaskStatus OnUpdate() override {
    for (; m_current < Children().size(); ++m_current) {
      const TaskStatus status = ChildAt(m_current).Tick();
      if (status != m_goOn) return status;
    }
    return m_goOn;
  }

  virtual Task& ChildAt(size_t turn) const { return *Children()[turn]; }

  size_t m_current = 0;

 private:
  TaskStatus m_goOn;
};

class Sequence final : public Chain {};

class Selector : public Chain {
 public:
  Selector() : Chain(Failure) {}
};

class RandomSelector final : public Selector {
  void OnStart() override {
    Selector::OnStart();
    m_order.resize(Children().size());
    std::iota(m_order.begin(), m_order.end(), 0);
    Random::Shuffle(m_order);
  }

  Task& ChildAt(size_t turn) const override { return *Children()[m_order[turn]]; }

  std::vector<size_t> m_order;
};

// Asks from the first child on in every tick, and aborts a later one that was running.
template <TaskStatus kGoOn>
class Reactive final : public Chain {
 public:
  Reactive() : Chain(kGoOn) {}

 private:
  TaskStatus OnUpdate() override {
    const size_t previous = std::exchange(m_current, 0);
    const TaskStatus status = Chain::OnUpdate();
    if (m_current < previous) ChildAt(previous).Abort();
    return status;
  }
};

class Parallel final : public Task {
  bool TakesChildren() const override { return true; }
  void OnStart() override { m_isFirstTick = true; }

  TaskStatus OnUpdate() override {
    const bool isFirstTick = std::exchange(m_isFirstTick, false);
    TaskStatus result = Success;
    for (const auto& child : Children()) {
      const TaskStatus status = isFirstTick || child->IsRunning() ? child->Tick() : Success;
      if (status == Failure) return Failure;
      if (status == Running) result = Running;
    }
    return result;
  }

  bool m_isFirstTick = true;
};

// Gives its own answers for its children's success and failure.
template <TaskStatus kOnSuccess, TaskStatus kOnFailure>
class Recast final : public Chain {
  TaskStatus OnUpdate() override {
    const TaskStatus status = Chain::OnUpdate();
    if (status == Running) return Running;
    return status == Success ? kOnSuccess : kOnFailure;
  }
};

class Repeat final : public Chain {
 public:
  static void Describe(Schema<Repeat>& schema) { schema.Field("times", &Repeat::m_times); }

 private:
  void OnStart() override {
    Chain::OnStart();
    m_done = 0;
  }

  TaskStatus OnUpdate() override {
    const TaskStatus status = Chain::OnUpdate();
    if (status != Success) return status;
    Chain::OnStart();
    return ++m_done == m_times.Value() ? Success : Running;
  }

  Shared<int> m_times;
  int m_done = 0;
};

// A span of scaled time: `seconds`, and a random part of `spread` more.
class Timed : public Chain {
 public:
  static void Describe(Schema<Timed>& schema) {
    schema.Field("seconds", &Timed::m_seconds).Required();
    schema.Field("spread", &Timed::m_spread);
  }

 protected:
  void Wind() { m_end = Time::Now() + m_seconds.Value() + Random::Range(0.0f, m_spread.Value()); }
  bool HasRunOut() const { return Time::Now() >= m_end; }

 private:
  Shared<float> m_seconds;
  Shared<float> m_spread;
  float m_end = 0;
};

class Delay final : public Timed {
  bool TakesChildren() const override { return false; }
  void OnStart() override { Wind(); }
  TaskStatus OnUpdate() override { return HasRunOut() ? Success : Running; }
};

class TimeLimit final : public Timed {
  void OnStart() override {
    Chain::OnStart();
    Wind();
  }

  TaskStatus OnUpdate() override { return HasRunOut() ? Failure : Chain::OnUpdate(); }
};

class Cooldown final : public Timed {
  void OnStart() override {
    Chain::OnStart();
    m_isOpen = HasRunOut();
  }

  TaskStatus OnUpdate() override { return m_isOpen ? Chain::OnUpdate() : Failure; }

  void OnEnd() override {
    if (m_isOpen) Wind();
  }

  bool m_isOpen = false;
};

class Chance final : public Task {
 public:
  static void Describe(Schema<Chance>& schema) { schema.Field("of", &Chance::m_share).Required(); }

 private:
  TaskStatus OnUpdate() override { return StatusOf(Random::Value() < m_share.Value()); }

  Shared<float> m_share;
};

template <class T>
class Compare final : public Task {
 public:
  static void Describe(Schema<Compare>& schema) {
    schema.Field("value", &Compare::m_value).Required();
    schema.Field("is", &Compare::m_equal);
    schema.Field("above", &Compare::m_above);
    schema.Field("below", &Compare::m_below);
  }

 private:
  TaskStatus OnUpdate() override {
    const T value = m_value.Value();
    return StatusOf((m_equal.IsNone() || value == m_equal.Value()) &&
                    (m_above.IsNone() || value > m_above.Value()) &&
                    (m_below.IsNone() || value < m_below.Value()));
  }

  Shared<T> m_value;
  Shared<T> m_equal;
  Shared<T> m_above;
  Shared<T> m_below;
};

template <class T>
class Assign final : public Task {
 public:
  static void Describe(Schema<Assign>& schema) {
    schema.Field("variable", &Assign::m_variable).Required();
    schema.Field("to", &Assign::m_value).Required();
  }

 private:
  TaskStatus OnUpdate() override {
    m_variable.SetValue(m_value.Value());
    return Success;
  }

  Shared<T> m_variable;
  Shared<T> m_value;
};

const bool kRegistered[] = {RegisterTask<Sequence>("sequence"),
                            RegisterTask<Selector>("selector"),
                            RegisterTask<RandomSelector>("random"),
                            RegisterTask<Reactive<Success>>("while"),
                            RegisterTask<Reactive<Failure>>("priority"),
                            RegisterTask<Parallel>("parallel"),
                            RegisterTask<Recast<Failure, Success>>("invert"),
                            RegisterTask<Recast<Success, Success>>("succeed"),
                            RegisterTask<Recast<Failure, Failure>>("fail"),
                            RegisterTask<Repeat>("repeat"),
                            RegisterTask<Delay>("wait"),
                            RegisterTask<TimeLimit>("limit"),
                            RegisterTask<Cooldown>("cooldown"),
                            RegisterTask<Chance>("chance"),
                            RegisterTask<Compare<bool>>("compare_bool"),
                            RegisterTask<Compare<int>>("compare_int"),
                            RegisterTask<Compare<float>>("compare_float"),
                            RegisterTask<Assign<bool>>("set_bool"),
                            RegisterTask<Assign<int>>("set_int"),
                            RegisterTask<Assign<float>>("set_float")};

}  // namespace
}  // namespace varnex
