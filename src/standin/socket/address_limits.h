#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace varnex::standin {

class SignIns;

// What the system may hold of a connection's writes besides what the process holds, which it
// would otherwise let grow to megabytes for a client that reads nothing (and doubles, for its own
// records).
inline constexpr int kSendBufferBytes = 256 << 10;

class AddressSlot;

// One listener's connections by their client's address (without the port): a listener keeps
// kMostPerAddress of them from one address at a time, upgrading, requesting or served. One that
// keeps places for accounts (a WebSocket listener's, whose first message tells whose it is) holds
// its last kKeptPerAddress, once the rest are taken, for connections whose first message shows an
// account that signed in from the address before the rest filled, kKeptPerAccount of them an
// account (Claim): so that a neighbour on a player's address (a household behind one router, a
// café's network) who holds the others leaves the player a place. Nothing tells connections apart
// before their first message, so none gives way as another comes: one that comes while the
// address holds all its places is taken on trial, past them, and stays only if its first message
// shows such an account, which then takes the place of the address's youngest connection that has
// shown no account (its first message showed none, or has not come), or else of the youngest
// kept one of the account that holds the most of them, when that one holds two more than it, so
// that an account of before below its share takes a place from the account that keeps the most;
// any other connection on trial is closed at its first message, or once the time that its
// listener gives an upgrade has passed without one. An address has kMostOnTrial on trial at most,
// past which one more is closed as it comes, pushing out none: twice what its pace serves within
// that time (ConnectionPace), so that a neighbour holds them all only by opening connections
// faster than the pace serves them, which holds everyone's next ones back as it is.
class ConnectionsByAddress {
 public:
  static constexpr int kMostPerAddress = 64;
  static constexpr int kKeptPerAddress = 16;
  static constexpr int kKeptPerAccount = 4;
  static constexpr int kMostOnTrial = 4000;

  explicit ConnectionsByAddress(bool keepsPlaces = false) : m_keepsPlaces(keepsPlaces) {}

  // A slot that counts one connection from the address while it lives; an empty one when the
  // address has all its connections already. `moment` orders it among the sign-ins (SignIns),
  // and `giveUp` closes its connection, for a slot whose place goes to another.
  AddressSlot Take(const std::string& address, uint64_t moment = 0,
                   std::function<void()> giveUp = {});
  // Whether a slot stays its connection's, whose first message shows `userId`, 0 for nobody, who
  // first signed in from the address at the moment `signedIn`. Asked once, of the first message;
  // a slot of the places that are not kept stays anyway.
  bool Claim(const AddressSlot& slot, int userId, uint64_t signedIn);

 private:
  friend class AddressSlot;
  struct Place {
    bool isKept = false;
    bool isOnTrial = false;
    // Whether its first message has come, and the account that it showed, 0 for none.
    bool hasShown = false;
    int userId = 0;
    std::function<void()> giveUp;
  };
  struct FromAddress {
    // By the moments that they were taken at.
    std::map<uint64_t, Place> places;
    int onTrial = 0;
  };
  using Places = std::map<std::string, FromAddress>;
  using PlaceAt = std::map<uint64_t, Place>::iterator;

  // The place that gives way to a connection on trial of an account that holds `own` kept ones.
  static PlaceAt GivingWay(FromAddress& from, int own);

  bool m_keepsPlaces;
  uint64_t m_taken = 0;
  std::shared_ptr<Places> m_places = std::make_shared<Places>();
};

// Counts a connection under its address until it goes, also when its listener has gone first.
class AddressSlot {
 public:
  AddressSlot() = default;
  AddressSlot(AddressSlot&& other) noexcept = default;
  AddressSlot& operator=(AddressSlot&& other) noexcept;
  ~AddressSlot();

  explicit operator bool() const { return !m_places.expired(); }
  // Whether its connection's first message has been asked about (Claim).
  bool HasShown() const;
  // Whether it is past its address's places, until its first message makes one.
  bool IsOnTrial() const;

 private:
  friend class ConnectionsByAddress;
  void Release();
  const ConnectionsByAddress::Place* Find() const;

  std::weak_ptr<ConnectionsByAddress::Places> m_places;
  std::string m_address;
  uint64_t m_moment = 0;
};

// How fast one address's new connections are served over every listener of a stand-in, on the
// machine's clock: kBurst at once, then kPerSecond for each second after, up to kBurst again. A
// client that downloads the whole game opens some 500 in a second, five at a time, and a few
// clients behind one address as many each; a flood of connections that close at once opens
// thousands, each of which costs the loop what a request does before its address has its turn.
// One past them waits for its share of a second, counted under its address as it waits, so that
// an address that opens them faster soon holds all its listener's connections, and the rest are
// closed as they are taken, which costs little. Addresses that are back at kBurst are forgotten
// once a second.
class ConnectionPace {
 public:
  static constexpr double kBurst = 2000;
  static constexpr double kPerSecond = 200;

  // How long a connection that the address opens at `now`, in seconds, waits before it is served:
  // 0 while its burst lasts.
  double Delay(const std::string& address, double now);
  size_t Addresses() const { return m_allowances.size(); }

 private:
  struct Allowance {
    // Below 0 for connections that wait.
    double left = kBurst;
    double at = 0;
  };
  static double LeftAt(const Allowance& allowance, double now);

  std::map<std::string, Allowance> m_allowances;
  double m_sweptAt = 0;
};

// Bytes that the process holds for one connection of a client address: answers waiting to be
// written, a message not yet whole, the part of a download on its way. Over every listener, one
// address holds kMostPerAddress at most, and all addresses together kMostInAll, past which only an
// address that holds less than kAlwaysHeld is given more. The last kKeptPerAddress of an address's
// are, once the rest are held, for the connections of accounts that had signed in from the address
// before the rest filled, kMostPerAccount over each account's connections (AddressBound): a
// neighbour on a player's address, with connections that show no account or accounts made after,
// leaves the player's connections room for their answers. The holder gives its bytes back as it
// goes. When what is held in all has fallen to half of its height, and by 4 MiB at least, the
// allocator is told to give its free memory back to the system, which it would otherwise keep at
// the height of the flood.
class HeldBytes {
 public:
  static constexpr size_t kMostPerAddress = 16 << 20;
  static constexpr size_t kKeptPerAddress = 8 << 20;
  static constexpr size_t kMostPerAccount = 4 << 20;
  static constexpr size_t kMostInAll = 128 << 20;
  static constexpr size_t kAlwaysHeld = 1 << 20;

  HeldBytes() = default;
  // What it takes is counted at moments of `signIns`, which orders them after the sign-ins.
  explicit HeldBytes(std::string address, SignIns* signIns = nullptr);
  ~HeldBytes() { Set(0); }
  HeldBytes(const HeldBytes&) = delete;
  HeldBytes& operator=(const HeldBytes&) = delete;

  // Holds `bytes` in place of what it held. Less is always granted; more that would pass a bound
  // is not, and false leaves what it held.
  bool Set(size_t bytes);
  size_t Bytes() const { return m_bytes; }
  // The account that the connection has shown, which takes the kept part if it had signed in from
  // the address (SignIns) before the rest filled; until then the connection holds as an account of
  // its own that signed in after every other.
  void Claim(int userId);
  bool IsClaimed() const { return m_userId > 0; }

 private:
  bool MayTakeKept(size_t more) const;

  std::string m_address;
  SignIns* m_signIns = nullptr;
  int m_userId = 0;
  // When it last took more.
  uint64_t m_at = 0;
  size_t m_bytes = 0;
};

// What the process holds for one address's connections, and for all of them.
size_t BytesHeldFrom(const std::string& address);
size_t BytesHeldInAll();
// How many times the allocator was told to give memory back.
int MemoryReturns();

// A connection has gone, with its buffers and streams. Freed memory that a fall of what is held,
// or of connections, leaves to the allocator is given back to the system later, on the
// stand-in's loop, once all that went with them has been freed too.
void NoteConnectionGone();
// Called on the stand-in's ticks: gives memory back when what is held fell by a megabyte, or some
// tens of connections went, since it was last given back, and a second has passed since then.
// Tells when it next needs a tick, in the clock's seconds; infinity when nothing waits.
double ReturnMemoryWhenDue(double now);

}  // namespace varnex::standin
