#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "protocol/record.h"

namespace varnex::wire {

// The row of `Table` that holds a `Message`. The table's header specialises it with `kId` and, for
// a request, the type `Response`.
template <class Table, class Message>
struct Command;

template <class Message, class Table>
concept RowOf = requires { Command<Table, Message>::kId; };

template <class Message, class Table>
concept RequestOf = requires { typename Command<Table, Message>::Response; };

std::string_view FieldName(const RecordType& type, int32_t number);

// The few rows that are present in a command table, by ascending id.
class CommandRows {
 public:
  struct Row {
    int32_t id = 0;
    std::shared_ptr<void> message;
  };

  std::span<const Row> Rows() const { return m_rows; }

  // The id of the first row, which is the command of an ordinary frame; 0 when there is none.
  int32_t CommandId() const { return m_rows.empty() ? 0 : m_rows.front().id; }

  std::shared_ptr<void> Find(int32_t id) const;

  // The message must be of the row's type; an absent one removes the row.
  void Store(int32_t id, std::shared_ptr<void> message);

 private:
  std::vector<Row> m_rows;
};

// A record of hundreds of optional messages, each reached by its type:
//   rpc.Set(MakePtr<message::ReqLogin>());
//   if (auto answer = rpc.Get<packet::Rpc::ResponseOf<message::ReqLogin>>()) ...
// The table's header only declares the messages; include the topics that you use.
template <class Table>
class CommandTable : public CommandRows {
 public:
  template <class Request>
  using ResponseOf = typename Command<Table, Request>::Response;

  template <class Message>
  static constexpr int32_t kIdOf = Command<Table, Message>::kId;

  template <class Message>
  Ptr<Message> Get() const {
    return std::static_pointer_cast<Message>(Find(kIdOf<Message>));
  }

  template <class Message>
  bool Has() const {
    return Find(kIdOf<Message>) != nullptr;
  }

  template <class Message>
  void Set(const Ptr<Message>& message) {
    Store(kIdOf<Message>, message);
  }

  // The field name of a row, such as "reqLogin"; empty when the id is no row.
  static std::string_view NameOf(int32_t id) { return FieldName(Table::kWireType, id); }
};

}  // namespace varnex::wire
