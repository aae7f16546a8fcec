#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "standin/standin.h"
#include "standin/store/document_codec.h"

struct sqlite3;
struct sqlite3_stmt;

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
//
// A kind whose documents others look for by their words or in an order, such as the accounts by
// name and by their last sign-in, gives each a listing, which the store keeps beside it in an
// indexed table, written whenever the document is, so that a search reads that table and not every
// document:
//
//   Store::Listing Listed() const { return {.words = ToLower(user.name), .rank = lastLogin}; }
class Store : public Service {
 public:
  struct Listing {
    std::string words;
    int64_t rank = 0;
  };

  explicit Store(Standin& standin);
  ~Store() override;

  // Saves whatever `work` changes, or nothing if it throws. A command already runs in one. An inner
  // one is part of the outer.
  void Transaction(const std::function<void()>& work);
  // Runs once the transaction has been saved; at once outside of one.
  void AfterCommit(std::function<void()> action);

  // The rest needs a transaction, with which references end. A document that was never saved has
  // its defaults. The id 0 suits one of which there is only one.
  template <class T>
  T& Get(int64_t id = 0) {
    ++m_changes[&KindOf<T>()];
    Open& open = Opened<T>(id);
    if (!open.mayChange) {
      // Unchanged so far, so as it was stored.
      open.savedBytes = open.encode();
      open.mayChange = true;
    }
    return *static_cast<T*>(open.document.get());
  }
  // Gives the document a new value whole, as Get would to change it, but without encoding what it
  // held to compare: the new value is written when the transaction ends, unchanged or not.
  template <class T>
  T& Put(int64_t id, T value) {
    ++m_changes[&KindOf<T>()];
    Open& open = Opened<T>(id);
    T& document = *static_cast<T*>(open.document.get());
    document = std::move(value);
    open.savedBytes.clear();
    open.mayChange = true;
    open.isReplaced = true;
    return document;
  }
  // The same, to read alone. What only Read has opened is not encoded again to be compared when
  // the transaction ends, and is kept for the next transactions to take without reading it from
  // the database (1 MiB of such documents at most), which spares a request that reads many
  // documents most of its cost. A transaction that opens it with Get takes it out of those kept.
  template <class T>
  const T& Read(int64_t id = 0) {
    return *static_cast<const T*>(Opened<T>(id).document.get());
  }
  // The same, with the bytes of the stored form that it holds unchanged, and the number of its
  // reading: none for one that this transaction has opened with Get or Put, which may have changed
  // since. A document read from the database takes a number that no other reading of the store's
  // has had, and keeps it while it is kept as stored, so that what was worked out from it holds
  // while the number is the same.
  template <class T>
  struct Sized {
    const T& document;
    std::optional<size_t> storedBytes;
    std::optional<uint64_t> reading;
  };
  template <class T>
  Sized<T> ReadSized(int64_t id = 0) {
    const Open& open = Opened<T>(id);
    if (open.mayChange) return {.document = *static_cast<const T*>(open.document.get())};
    return {.document = *static_cast<const T*>(open.document.get()),
            .storedBytes = open.size,
            .reading = open.reading};
  }

  // A document exists once it has been changed.
  template <class T>
  bool Has(int64_t id) {
    Flush();
    return Load(KindOf<T>(), id).has_value();
  }
  // In ascending order.
  template <class T>
  std::vector<int64_t> Ids() {
    return Ids(KindOf<T>());
  }
  template <class T>
  void Erase(int64_t id) {
    Erase(KindOf<T>(), id);
  }
  // How many times a document of the kind may have changed: each Get, Put and Erase of one counts,
  // and so does the end of a transaction that changed one. What was worked out from the documents
  // of a kind holds while the count stays the same.
  template <class T>
  uint64_t Changes() const {
    const auto found = m_changes.find(&KindOf<T>());
    return found == m_changes.end() ? 0 : found->second;
  }

  // The ids of the listed documents of a kind, by rank from the highest and then by id, until
  // `visit` answers false.
  template <class T>
  void VisitByRank(const std::function<bool(int64_t id)>& visit) {
    Visit(KindOf<T>(), "ORDER BY rank DESC, id", "", visit);
  }
  // Those whose words hold these, by id.
  template <class T>
  void VisitHolding(const std::string& words, const std::function<bool(int64_t id)>& visit) {
    Visit(KindOf<T>(), "AND instr(words, ?3) > 0 ORDER BY id", words, visit);
  }
  // Writes the listing of each stored document of the kind, as a store from before listings needs.
  template <class T>
  void ListAll() {
    for (const int64_t id : Ids<T>()) {
      T& document = Get<T>(id);
      List(KindOf<T>(), id, document.Listed());
    }
  }

  // A kept order of ids by their scores under a board's name, such as one season's ranking, in an
  // indexed table of its own, so that a page of it, or an id's place in it, reads no document and
  // costs the same however many ids it holds. No score takes the id off the board.
  void Score(const std::string& board, int64_t id, std::optional<int64_t> score);
  std::optional<int64_t> ScoreOn(const std::string& board, int64_t id);
  // From the highest score, and by id among equal ones, past the first `skip`, until `visit`
  // answers false.
  void VisitBoard(const std::string& board, int64_t skip,
                  const std::function<bool(int64_t id, int64_t score)>& visit);
  // How many ids score higher; and how many come before this one, by a higher score or by a lower
  // id among equal ones.
  int64_t CountAbove(const std::string& board, int64_t score);
  int64_t CountAhead(const std::string& board, int64_t score, int64_t id);
  // Takes every id off every board.
  void ClearBoards();

  // 1, 2, 3... for each name.
  int NextNumber(const std::string& name);

  // What the store has done since it opened, which tells what a request costs: the bytes of the
  // documents that it gave out, read from the database or kept from an earlier transaction, and of
  // those that it wrote; how many times it looked for a document in the database; and the
  // statements that it had to prepare (each text once, as each is kept for the next use).
  struct Traffic {
    int64_t loaded = 0;
    int64_t saved = 0;
    int64_t lookups = 0;
    int64_t prepared = 0;
  };
  const Traffic& Counted() const { return m_traffic; }

 private:
  // A document's kind is one string of the process for each name, so that a key compares as two
  // numbers however many documents are open.
  using Key = std::pair<const std::string*, int64_t>;
  struct KeyHash {
    size_t operator()(const Key& key) const {
      constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;
      return std::hash<const void*>()(key.first) ^ (static_cast<uint64_t>(key.second) * kSpread);
    }
  };
  // A document that the transaction has opened, or that one before it only read, kept for the next
  // to take.
  struct Open {
    std::shared_ptr<void> document;
    std::function<std::string()> encode;
    std::string savedBytes;
    // Set for a kind that is listed.
    std::function<Listing()> listing;
    // Of its stored form.
    size_t size = 0;
    // Its number among the readings of the store's documents.
    uint64_t reading = 0;
    // Opened by Get, and so with its saved bytes.
    bool mayChange = false;
    // Given a new value by Put since it was last written, and so to be written whatever it holds.
    bool isReplaced = false;
    bool isOpen = false;
    // Its place among the kept ones, or the open ones.
    std::list<Key>::iterator age;
  };
  class Statement;

  static const std::string& KindNamed(std::string_view name);
  template <class T>
  static const std::string& KindOf() {
    static const std::string& kind = KindNamed(T::kKind);
    return kind;
  }

  template <class T>
  Open& Opened(int64_t id) {
    Open& open = Find(KindOf<T>(), id);
    if (!open.document) {
      const auto loaded = std::make_shared<T>();
      const std::optional<std::string> bytes = Load(KindOf<T>(), id);
      if (bytes) document::Decode(*loaded, *bytes);
      open.document = loaded;
      open.encode = [loaded] { return document::Encode(*loaded); };
      open.size = bytes ? bytes->size() : 0;
      open.reading = ++m_readings;
      if constexpr (requires { loaded->Listed(); }) {
        open.listing = [loaded] { return loaded->Listed(); };
      }
    }
    return open;
  }
  // Keeps what the transaction that has just ended only read, the least recently used going first
  // past the bound, and lets the rest go.
  void Close();
  // Of a kind as KindNamed gives it.
  Open& Find(const std::string& kind, int64_t id);
  std::optional<std::string> Load(const std::string& kind, int64_t id);
  std::vector<int64_t> Ids(const std::string& kind);
  void Erase(const std::string& kind, int64_t id);
  void Flush();
  void List(const std::string& kind, int64_t id, const Listing& listing);
  void Visit(const std::string& kind, const char* rest, const std::string& words,
             const std::function<bool(int64_t id)>& visit);

  std::shared_ptr<sqlite3> m_database;
  // Prepared statements not in use, by their text: a statement running (a visit) while another of
  // its text is asked for takes one more.
  std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> m_idle;
  bool m_isInTransaction = false;
  // Its elements stay where they are as others come and go.
  std::unordered_map<Key, Open, KeyHash> m_documents;
  // Those that the transaction opened.
  std::vector<std::pair<const Key, Open>*> m_opened;
  // Those kept, the least recently used first, and the places of the open ones, which move between
  // the two lists as they are opened and kept again.
  std::list<Key> m_ages;
  std::list<Key> m_taken;
  size_t m_keptBytes = 0;
  uint64_t m_readings = 0;
  // By kind.
  std::unordered_map<const std::string*, uint64_t> m_changes;
  std::vector<std::function<void()>> m_afterCommit;
  Traffic m_traffic;
};

}  // namespace varnex::standin
