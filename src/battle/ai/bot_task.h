#pragma once

#include <algorithm>
#include <array>

#include "battle/ai/bot.h"
#include "engine/behavior/task_schema.h"

namespace varnex::bots {

// The base of the actions and conditions that concern a hero. It fails without one.
class BotTask : public Task {
 public:
  static void Describe(Schema<BotTask>& schema);

 protected:
  virtual TaskStatus Evaluate(Bot& bot) = 0;

  // Unless the tree binds it otherwise, it is the variable of the same name.
  Shared<Ptr<BtVarBattleAiParam>> BattleAiParamLink;

  void OnAwake(TreeVariables& variables) override;
  TaskStatus OnUpdate() override;

 private:
  Scratch m_scratch;
};

template <size_t N>
struct FieldName {
  constexpr FieldName(const char (&name)[N]) { std::copy_n(name, N, text); }

  char text[N];
};

// A parameter of a task's function, which a tree sets or binds under that name.
template <FieldName kName, class T, int kDefault = 0>
struct Field {
  static constexpr std::string_view Name() { return kName.text; }

  operator T() const { return shared.Value(); }
  void Set(T value) const { shared.SetValue(value); }

  Shared<T> shared{static_cast<T>(kDefault)};
};

using Count = Field<"Count", int>;
using GroupId = Field<"GroupId", int>;
using LifeRatio = Field<"LifeRatio", float>;
using No = Field<"No", int>;
using Range = Field<"Range", float>;

// A task that is one function of a bot and some fields, and succeeds if that returns true.
template <class... Fields>
class FunctionTask final : public BotTask, public Fields... {
 public:
  using Function = std::function<bool(Bot&, Fields...)>;

  explicit FunctionTask(Function function = {}) : m_function(std::move(function)) {}

  static void Describe(Schema<FunctionTask>& schema) {
    schema.template Extends<BotTask>();
    (schema.Field(Fields::Name(), &Fields::shared), ...);
  }

 private:
  TaskStatus Evaluate(Bot& bot) override {
    return StatusOf(m_function(bot, static_cast<const Fields&>(*this)...));
  }

  Function m_function;
};

// The same for a function that needs no hero.
template <class... Fields>
class GameTask final : public Task, public Fields... {
 public:
  using Function = std::function<bool(Fields...)>;

  explicit GameTask(Function function = {}) : m_function(std::move(function)) {}

  static void Describe([[maybe_unused]] Schema<GameTask>& schema) {
    (schema.Field(Fields::Name(), &Fields::shared), ...);
  }

 private:
  TaskStatus OnUpdate() override {
    return StatusOf(m_function(static_cast<const Fields&>(*this)...));
  }

  Function m_function;
};

template <class Class>
void AddTaskAs(const char* name, typename Class::Function function) {
  RegisterTaskType(name, {[function]() -> Task* { return new Class(function); }, &TypeOf<Class>});
}

// Only their result types are used.
template <class... Fields>
FunctionTask<Fields...> ClassFor(std::function<bool(Bot&, Fields...)>);
template <FieldName kName, class T, int kDefault, class... More>
GameTask<Field<kName, T, kDefault>, More...> ClassFor(
    std::function<bool(Field<kName, T, kDefault>, More...)>);
GameTask<> ClassFor(std::function<bool()>);

// Lets trees name a function, whose parameters are a Bot if it needs one, and its fields.
template <class Function>
void AddTask(const char* name, Function function) {
  AddTaskAs<decltype(ClassFor(std::function(function)))>(name, function);
}

// Adds one task for each base, from what `make` returns for its number.
template <class Make>
void AddBaseTasks(const std::array<const char*, AcAIUtility::kBaseCount>& names, Make make) {
  int baseNo = 0;
  for (const char* name : names) AddTask(name, make(++baseNo));
}

// Runs a file's registrations. Returns true so that it can initialise a namespace-scope constant.
bool AddTaskGroups(std::initializer_list<void (*)()> groups);

}  // namespace varnex::bots
