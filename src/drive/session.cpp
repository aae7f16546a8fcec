#include "drive/session.h"

#include "drive/driver.h"
#include "drive/private_standin.h"
#include "engine/base/global.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "masterdata/text/server_date_time.h"
#include "net/standin_process.h"

namespace varnex::drive {
namespace {

struct Kind {
  bool hasGameServer = false;
};

}  // namespace

std::optional<double> ServerClockSeconds(std::string_view text) {
  const std::optional<DateTime> date = DateTime::Parse(text);
  if (!date) return std::nullopt;
  return Network::WebSocket::DateTimeExt::ToUnixTime(*date);
}

bool HasGameServer() { return Global<Kind>().hasGameServer; }

Session::Session(const Options& options) {
  Global<Kind>().hasGameServer = options.scene.empty();
  EntryPoint::Configure(options);
  Random::Seed(options.seed);
  if (options.scene.empty()) {
    if (options.server.empty())
      m_standin = std::make_unique<PrivateStandin>(options.seed, options.clock);
    // The launcher's accounts are for trying things out, and go straight home.
    if (m_standin && options.boot) m_standin->Command("tutorials skip");
    EntryPoint::Start(options);
  } else {
    // With no server to stamp it, the servers' clock would be the machine's calendar, and what
    // goes by it, such as a stage's fountains, would differ from one run to the next.
    using Network::WebSocket::ServerDateTime;
    ServerDateTime::SetServerUnixTime(
        static_cast<int>(options.clock.value_or(StandinProcess::kTestStart)));
    EntryPoint::StartOffline();
    Scenes::Load(options.scene);
  }
  Step();
}

Session::~Session() { Lifecycle::Get().quitting.Emit(); }

}  // namespace varnex::drive
