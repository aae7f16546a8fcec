#pragma once

#include <functional>
#include <map>

#include "standin/standin.h"
#include "standin/store/document_codec.h"

struct sqlite3;

namespace varnex::standin {

// All that the servers keep, as documents in SQLite. A document is a struct with a kind and a list
// of its members (see document_codec.h), under a number such as a user's or a guild's id:
//
//   struct Streak {
//     static constexpr const char* kKind = "streak";
//     auto Fields() { return std::tie(days); }
//     int days = 0;
//   };
//   ++store.Get<Streak>(userId).days;
class Store : public Service {
 public:
  explicit Store(Standin& standin);

  // Saves whatever `work` changes, or nothing if it throws. A command already runs in one. An inner
  // one is part of the outer.
  void Transaction(const std::function<void()>& work);
  // Runs once the transaction has been saved; at once outside of one.
  void AfterCommit(std::function<void()> action);

  // The rest needs a transaction, with which references end. A document that was never saved has
  // its defaults. The id 0 suits one of which there is only one.
  template <class T>
  T& Get(int64_t id = 0) {
    Open& open = Find(T::kKind, id);
    if (!open.document) {
      const auto loaded = std::make_shared<T>();
      if (const std::optional<std::string> bytes = Load(T::kKind, id))
        document::Decode(*loaded, *bytes);
      open = {loaded, [loaded] { return document::Encode(*loaded); }, document::Encode(*loaded)};
    }
    return *static_cast<T*>(open.document.get());
  }

  // A document exists once it has been changed.
  template <class T>
  bool Has(int64_t id) {
    Flush();
    return Load(T::kKind, id).has_value();
  }
  // In ascending order.
  template <class T>
  std::vector<int64_t> Ids() {
    return Ids(T::kKind);
  }
  template <class T>
  void Erase(int64_t id) {
    Erase(T::kKind, id);
  }

  // 1, 2, 3... for each name.
  int NextNumber(const std::string& name);

  // The bytes of documents read from the database and written to it since the store opened, which
  // tell what a request costs.
  struct Traffic {
    int64_t loaded = 0;
    int64_t saved = 0;
  };
  const Traffic& Counted() const { return m_traffic; }

 private:
  struct Open {
    std::shared_ptr<void> document;
    std::function<std::string()> encode;
    std::string savedBytes;
  };

  Open& Find(const std::string& kind, int64_t id);
  std::optional<std::string> Load(const std::string& kind, int64_t id);
  std::vector<int64_t> Ids(const std::string& kind);
  void Erase(const std::string& kind, int64_t id);
  void Flush();

  std::shared_ptr<sqlite3> m_database;
  bool m_isInTransaction = false;
  std::map<std::pair<std::string, int64_t>, Open> m_open;
  std::vector<std::function<void()>> m_afterCommit;
  Traffic m_traffic;
};

}  // namespace varnex::standin
