/*
 * Keeps documents, their search listings and score boards in one SQLite database, with a bounded
 * number of decoded documents in memory between transactions. Inside Transaction, Find marks
 * documents as open, Flush encodes them and writes what differs from the saved bytes, and Close
 * then keeps or drops each one. Searches and lists of ids read the tables, so they flush first;
 * board scores are written at once and need no flush. Queries borrow prepared statements by their
 * text and hand them back when they end.
 */
#include "standin/store/store.h"

#include <mutex>
#include <set>

#include <sqlite3.h>

#include "engine/base/log.h"

namespace varnex::standin {
namespace {

// A committed transaction survives the death of the process.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS documents ("
    "  kind TEXT NOT NULL, id INTEGER NOT NULL, body BLOB NOT NULL, PRIMARY KEY (kind, id));"
    "CREATE TABLE IF NOT EXISTS listings ("
    "  kind TEXT NOT NULL, id INTEGER NOT NULL, words TEXT NOT NULL, rank INTEGER NOT NULL,"
    "  PRIMARY KEY (kind, id));"
    "CREATE INDEX IF NOT EXISTS listings_by_rank ON listings (kind, rank DESC, id);"
    "CREATE TABLE IF NOT EXISTS boards ("
    "  board TEXT NOT NULL, id INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (board, id));"
    "CREATE INDEX IF NOT EXISTS boards_by_score ON boards (board, score DESC, id)";

// Changed in place where it is stored, where a replacement would delete the row and insert it
// anew, and so write the pages of its index and of the free list too.
constexpr const char* kWriteDocument =
    "INSERT INTO documents (kind, id, body) VALUES (?, ?, ?)"
    " ON CONFLICT (kind, id) DO UPDATE SET body = excluded.body";

// What the kept documents may take, counted by the size of their stored forms and a little more
// for each; a larger one is not kept.
constexpr size_t kMostKeptBytes = 1 << 20;
// Charged even for a document with no stored bytes, so at most 1048576 / 256 = 4096 documents are
// kept, however small they are.
constexpr size_t kKeptOverhead = 256;
// A stored form of exactly 65536 bytes is still kept. With the overhead it counts 65792, so 15 of
// that size fit within the bound.
constexpr size_t kLargestKept = 64 << 10;

// The last number given out under each name. Being a document itself, it is saved or rolled back
// with the transaction that took the number.
struct Counters {
  static constexpr const char* kKind = "counters";
  auto Fields() { return std::tie(last); }

  std::map<std::string, int> last;
};

// Rows and the end of rows pass through, so that Step can tell them apart. The message is the
// connection's latest, so the check has to follow the failing call before another one is made.
int Checked(sqlite3* database, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  throw IoError(fmt::format("the account database failed: {}", sqlite3_errmsg(database)));
}

// Runs all the statements in the text, where preparing it would take only the first.
void Execute(sqlite3* database, const char* sql) {
  Checked(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

}  // namespace

// A statement, about the documents of one kind when that is its first parameter: one of the same
// text that the store keeps prepared, or one prepared anew, kept again as it ends.
class Store::Statement {
 public:
  Statement(Store& store, std::string_view sql, const std::string& kind) : Statement(store, sql) {
    sqlite3_bind_text(m_statement, 1, kind.c_str(), -1, SQLITE_TRANSIENT);
  }
  // If preparing throws, the destructor does not run, so no null statement reaches the idle list.
  Statement(Store& store, std::string_view sql) : m_database(store.m_database.get()) {
    auto found = store.m_idle.find(sql);
    if (found == store.m_idle.end()) found = store.m_idle.try_emplace(std::string(sql)).first;
    // Elements of a map stay in place as other texts are added, so the destructor can use this
    // pointer without a second search.
    m_idle = &found->second;
    if (m_idle->empty()) {
      Checked(m_database, sqlite3_prepare_v2(m_database, sql.data(), static_cast<int>(sql.size()),
                                             &m_statement, nullptr));
      ++store.m_traffic.prepared;
    } else {
      m_statement = m_idle->back();
      m_idle->pop_back();
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // A visit may stop halfway, and a statement left unreset would stay active on the connection.
  // Resetting keeps the bound values, so they are cleared separately, or the next user could run
  // with them.
  ~Statement() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_idle->push_back(m_statement);
  }

  Statement& WithId(int64_t id) {
    sqlite3_bind_int64(m_statement, 2, id);
    return *this;
  }
  // SQLite copies the bytes here, so the string may be moved or destroyed while the statement
  // lives. An empty string binds as a blob of no bytes and not as NULL, which the body column
  // refuses.
  Statement& WithBody(const std::string& body) {
    sqlite3_bind_blob64(m_statement, 3, body.data(), body.size(), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& WithText(int index, const std::string& text) {
    sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
    return *this;
  }
  Statement& WithNumber(int index, int64_t number) {
    sqlite3_bind_int64(m_statement, index, number);
    return *this;
  }

  // True if it gave a row.
  bool Step() { return Checked(m_database, sqlite3_step(m_statement)) == SQLITE_ROW; }

  int64_t Number(int column = 0) { return sqlite3_column_int64(m_statement, column); }
  // Copies the bytes, as the column's memory lasts only until the next step or reset. For an empty
  // blob SQLite gives a null pointer and a size of 0, which makes an empty string.
  std::string Body() {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(m_statement, 0));
    return {first, first + sqlite3_column_bytes(m_statement, 0)};
  }

 private:
  sqlite3* m_database;
  // Where it is kept when it ends.
  std::vector<sqlite3_stmt*>* m_idle = nullptr;
  sqlite3_stmt* m_statement = nullptr;
};

Store::Store(Standin& standin) {
  const Path& folder = standin.GetOptions().data;
  // Without a data folder the documents live in memory and end with the store.
  const Path file = folder.empty() ? Path(":memory:") : folder / "accounts.sqlite";
  sqlite3* database = nullptr;
  const int status = sqlite3_open(file.c_str(), &database);
  // SQLite usually gives a handle even when opening fails. It is owned before the check, so that
  // it is closed if Checked throws, and Checked reads its message from it.
  m_database.reset(database, sqlite3_close);
  Checked(database, status);
  Execute(database, kSetUp);
}

// The connection closes after this body, when its member is destroyed, and sqlite3_close refuses
// while statements remain unfinalized.
Store::~Store() {
  for (const auto& [text, statements] : m_idle) {
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
  }
}

// An inner call has no savepoint: if the outer work catches its exception, what the inner one
// changed is still saved with the rest.
void Store::Transaction(const std::function<void()>& work) {
  if (m_isInTransaction) return work();
  Statement(*this, "BEGIN").Step();
  m_isInTransaction = true;
  // Held until the end, so that success and failure both close the documents and empty the list of
  // actions.
  std::exception_ptr failure;
  try {
    work();
    Flush();
    Statement(*this, "COMMIT").Step();
  } catch (...) {
    failure = std::current_exception();
    // The result is not checked: after some errors SQLite has already rolled back, and the first
    // failure is the one to report.
    sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Cleared before the actions run, so that an action can start a transaction of its own.
  m_isInTransaction = false;
  Close();
  // Taken out of the member first, as an action's own transaction may add new ones. After a
  // failure they are dropped without running.
  const auto actions = std::exchange(m_afterCommit, {});
  if (failure) std::rethrow_exception(failure);
  for (const std::function<void()>& action : actions) Guarded("after a transaction", action);
}

void Store::AfterCommit(std::function<void()> action) {
  if (!m_isInTransaction) return action();
  m_afterCommit.push_back(std::move(action));
}

// A name not seen before starts at 0, so its first number is 1. A number taken in a transaction
// that fails is given again.
int Store::NextNumber(const std::string& name) { return ++Get<Counters>().last[name]; }

// Nothing is removed from the set and its elements do not move, so the address of a name can stand
// for the kind in keys and in the change counts.
const std::string& Store::KindNamed(std::string_view name) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> kinds;
  const std::scoped_lock lock(guard);
  auto found = kinds.find(name);
  if (found == kinds.end()) found = kinds.emplace(name).first;
  return *found;
}

Store::Open& Store::Find(const std::string& kind, int64_t id) {
  if (!m_isInTransaction) throw std::logic_error("the store is used outside a transaction");
  const auto [entry, isNew] = m_documents.try_emplace({&kind, id});
  Open& open = entry->second;
  if (open.isOpen) return open;
  if (isNew) {
    open.age = m_taken.insert(m_taken.end(), entry->first);
  } else {
    // An open document does not count against the bound; Close adds the same amount back if it is
    // kept again.
    m_keptBytes -= open.size + kKeptOverhead;
    // Splicing moves the list node itself, so the iterator in `age` stays good.
    m_taken.splice(m_taken.end(), m_ages, open.age);
    m_traffic.loaded += static_cast<int64_t>(open.size);
  }
  open.isOpen = true;
  m_opened.push_back(&*entry);
  return open;
}

void Store::Close() {
  for (auto* const entry : m_opened) {
    Open& open = entry->second;
    // What Get gave out may have changed, or share records with others, an answer's or another
    // document's, which later changes to them would change unsaved. What was only read is as the
    // database holds it, whether the transaction was saved or not.
    if (!open.document || open.mayChange || open.size > kLargestKept) {
      // Counted again because a reference from Get can be written through after the count was last
      // read: something worked out at count 5 must not still match once the document has changed.
      // An entry without a document was erased or could not be loaded.
      if (open.mayChange || !open.document) ++m_changes[entry->first.first];
      m_taken.erase(open.age);
      // A copy, as the entry's own key is destroyed by the erase that looks it up.
      const Key key = entry->first;
      m_documents.erase(key);
      continue;
    }
    open.isOpen = false;
    m_ages.splice(m_ages.end(), m_taken, open.age);
    m_keptBytes += open.size + kKeptOverhead;
  }
  m_opened.clear();
  // With 1048000 bytes kept, a document of 1000 adds 1256 and makes 1049256, above 1048576, so the
  // front of the list goes until the sum fits.
  while (m_keptBytes > kMostKeptBytes) {
    const auto oldest = m_documents.find(m_ages.front());
    m_keptBytes -= oldest->second.size + kKeptOverhead;
    m_ages.pop_front();
    m_documents.erase(oldest);
  }
}

std::optional<std::string> Store::Load(const std::string& kind, int64_t id) {
  Statement select(*this, "SELECT body FROM documents WHERE kind = ? AND id = ?", kind);
  ++m_traffic.lookups;
  if (!select.WithId(id).Step()) return std::nullopt;
  std::string body = select.Body();
  m_traffic.loaded += std::ssize(body);
  return body;
}

// The ids are collected before any is used, so a caller may open and change documents while going
// through them.
std::vector<int64_t> Store::Ids(const std::string& kind) {
  Flush();
  Statement select(*this, "SELECT id FROM documents WHERE kind = ? ORDER BY id", kind);
  std::vector<int64_t> ids;
  while (select.Step()) ids.push_back(select.Number());
  return ids;
}

void Store::Erase(const std::string& kind, int64_t id) {
  ++m_changes[&kind];
  // References to it stay good for the rest of the transaction.
  Open& open = Find(kind, id);
  AfterCommit([kept = std::move(open.document)] {});
  // Without a document Flush passes over the entry, and opening it again loads anew. The row is
  // deleted right below, so that load finds nothing and gives the defaults.
  open = {.isOpen = true, .age = open.age};
  Statement(*this, "DELETE FROM documents WHERE kind = ? AND id = ?", kind).WithId(id).Step();
  Statement(*this, "DELETE FROM listings WHERE kind = ? AND id = ?", kind).WithId(id).Step();
}

void Store::List(const std::string& kind, int64_t id, const Listing& listing) {
  Statement(*this, "REPLACE INTO listings (kind, id, words, rank) VALUES (?, ?, ?, ?)", kind)
      .WithId(id)
      .WithText(3, listing.words)
      .WithNumber(4, listing.rank)
      .Step();
}

// `rest` becomes part of the text under which the statement is kept prepared, so it should be one
// of a few fixed strings; what varies is bound as ?3. If a condition uses ?3 and the words are
// empty, it stays NULL and no row matches.
void Store::Visit(const std::string& kind, const char* rest, const std::string& words,
                  const std::function<bool(int64_t id)>& visit) {
  Flush();
  const std::string sql = fmt::format("SELECT id FROM listings WHERE kind = ?1 {}", rest);
  Statement select(*this, sql, kind);
  if (!words.empty()) select.WithText(3, words);
  while (select.Step()) {
    if (!visit(select.Number())) return;
  }
}

void Store::Score(const std::string& board, int64_t id, std::optional<int64_t> score) {
  // Boards do not pass through Find, so the check is repeated here; otherwise the write would be
  // committed on its own.
  if (!m_isInTransaction) throw std::logic_error("the store is used outside a transaction");
  if (!score) {
    Statement(*this, "DELETE FROM boards WHERE board = ? AND id = ?", board).WithId(id).Step();
    return;
  }
  Statement(*this,
            "INSERT INTO boards (board, id, score) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (board, id) DO UPDATE SET score = excluded.score",
            board)
      .WithId(id)
      .WithNumber(3, *score)
      .Step();
}

std::optional<int64_t> Store::ScoreOn(const std::string& board, int64_t id) {
  Statement select(*this, "SELECT score FROM boards WHERE board = ? AND id = ?", board);
  if (!select.WithId(id).Step()) return std::nullopt;
  return select.Number();
}

void Store::VisitBoard(const std::string& board, int64_t skip,
                       const std::function<bool(int64_t id, int64_t score)>& visit) {
  Statement select(*this,
                   "SELECT id, score FROM boards WHERE board = ?1"
                   " ORDER BY score DESC, id LIMIT -1 OFFSET ?2",
                   board);
  // A negative skip counts as 0. LIMIT -1 sets no bound and is there because SQLite takes OFFSET
  // only after a LIMIT.
  select.WithNumber(2, std::max<int64_t>(skip, 0));
  while (select.Step()) {
    if (!visit(select.Number(0), select.Number(1))) return;
  }
}

int64_t Store::CountAbove(const std::string& board, int64_t score) {
  Statement count(*this, "SELECT count(*) FROM boards WHERE board = ?1 AND score > ?2", board);
  // A count gives one row even for an empty board, so the result of Step needs no look.
  count.WithNumber(2, score).Step();
  return count.Number();
}

// Follows the order of VisitBoard. With id 7 at 50 and ids 3 and 9 at 40, id 9 has one above and
// one equal with a lower id, so 2 come before it.
int64_t Store::CountAhead(const std::string& board, int64_t score, int64_t id) {
  Statement count(*this, "SELECT count(*) FROM boards WHERE board = ?1 AND score = ?2 AND id < ?3",
                  board);
  count.WithNumber(2, score).WithNumber(3, id).Step();
  return CountAbove(board, score) + count.Number();
}

void Store::ClearBoards() { Statement(*this, "DELETE FROM boards").Step(); }

// May run several times in a transaction: each write renews the saved bytes, so the next run
// writes only what changed since.
void Store::Flush() {
  // By number: a listing may open others.
  for (size_t index = 0; index < m_opened.size(); ++index) {
    const Key& key = m_opened[index]->first;
    Open& open = m_opened[index]->second;
    if (!open.document || !open.mayChange) continue;
    std::string bytes = open.encode();
    // A document opened by Get but left as it was, even one with only its defaults, is not
    // written. One given by Put is, even if it encodes to nothing and so equals its cleared saved
    // bytes.
    if (!open.isReplaced && bytes == open.savedBytes) continue;
    open.isReplaced = false;
    Statement replace(*this, kWriteDocument, *key.first);
    replace.WithId(key.second).WithBody(bytes).Step();
    if (open.listing) List(*key.first, key.second, open.listing());
    m_traffic.saved += std::ssize(bytes);
    open.savedBytes = std::move(bytes);
  }
}

}  // namespace varnex::standin
