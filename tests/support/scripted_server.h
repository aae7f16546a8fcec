/*
 * Puts the test in the server's place by replacing the function that opens web sockets. Each
 * connection the client opens becomes a Link, which decodes what the client sends into `sent`,
 * while Tell seals a frame and hands it to the client's handlers. Only the connection opened last
 * is spoken to. A test usually acts on the client, then calls Next or Answer to step frames until
 * the request arrives.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/base/time.h"
#include "engine/io/web_socket.h"
#include "engine/scene/stepped_run.h"
#include "net/server/server_hooks.h"
#include "protocol/wire_frame.h"
#include "support/engine/frames.h"

namespace varnex {

// A fixture in which the test itself plays the server, frame by frame.
template <class Packet>
class ScriptedServer : public testing::Test, public Owner {
 protected:
  using Session = typename decltype(Packet::session)::element_type;
  using Rpc = typename decltype(Packet::rpc)::element_type;

  ScriptedServer() {
    EntryPoint::StartOffline();
    // Frames must not wait for answers, since these come only from the test between its steps.
    SteppedRun::SetLongestHold(0);
    Global<WebSocketNetwork>().open = [this](const std::string& url,
                                             WebSocketLink::Handlers handlers) {
      urls.push_back(url);
      openedAt.push_back(Time::UnscaledNow());
      // Set before the Link is made, whose constructor reads the opened handler from it.
      m_client = std::make_shared<WebSocketLink::Handlers>(std::move(handlers));
      return std::make_unique<Link>(*this);
    };
    Global<Network::WebSocket::ServerHooks>().failed.Subscribe(
        this, [this](const auto& failure) { dialogs.push_back(failure); });
  }

  // Waits for the client's next frame.
  Ptr<Packet> Next() {
    // Only a frame sent after this call counts; one already in `sent` does not end the wait.
    const size_t count = sent.size();
    if (!StepUntil([&] { return sent.size() > count; }))
      throw std::runtime_error("nothing was sent");
    return sent.back();
  }

  // Needs a connection opened before, as m_client is null until then. The handler runs within this
  // call, not in a later frame.
  void Tell(const Bytes& frame) { m_client->received(frame); }

  template <class... Messages>
  void Tell(Session header, Messages... messages) {
    const Packet frame{.session = MakePtr<Session>(header), .rpc = MakePtr<Rpc>()};
    (frame.rpc->Set(MakePtr<Messages>(messages)), ...);
    Tell(SealFrame(frame));
  }

  // Answers the client's next frame, and gives that frame.
  template <class... Messages>
  Ptr<Packet> Answer(Session header, Messages... messages) {
    const Ptr<Packet> request = Next();
    // Whatever id the caller's header held, the reply carries that of the request it answers.
    header.reqestId = request->session->reqestId;
    Tell(header, messages...);
    return request;
  }

  // Notes "ok" or the error.
  template <class Outcome>
  void Hear(const Outcome& outcome) {
    outcome.Subscribe(
        this, [this] { heard.emplace_back("ok"); },
        [this](const auto& error) { heard.push_back(error.Message()); });
  }

  // When false, pings get no answer, though the connection stays open and frames still pass.
  bool answersPings = true;
  std::vector<std::string> urls;
  // When each connection was opened and closed, on the unscaled clock. A connection may be closed
  // after the fixture has gone.
  std::vector<float> openedAt;
  const std::vector<float>& ClosedAt() const { return *m_closedAt; }
  std::vector<Ptr<Packet>> sent;
  std::vector<std::string> heard;
  std::vector<Network::WebSocket::ConnectionFailure> dialogs;

 private:
  class Link final : public WebSocketLink {
   public:
    explicit Link(ScriptedServer& server) : m_server(server) { Later(server.m_client->opened); }
    ~Link() override { m_closedAt->push_back(Time::UnscaledNow()); }

    void Send(Bytes message, std::function<void(bool)> done) override {
      m_server.sent.push_back(OpenFrame<Packet>(message));
      if (done) Later([done] { done(true); });
    }

    void Ping(std::function<void()> answered) override {
      if (m_server.answersPings) Later(answered);
    }

   private:
    // Posting lets the caller return first, so `opened` does not run while the client is still
    // inside its call to open. The weak pointer drops the action if the link has gone by the time
    // it would run.
    void Later(const std::function<void()>& action) {
      PostToMainThread([alive = std::weak_ptr(m_alive), action] {
        if (!alive.expired()) action();
      });
    }

    ScriptedServer& m_server;
    // Shared with the fixture, because the destructor may run after the fixture has gone, when
    // m_server must no longer be used.
    std::shared_ptr<std::vector<float>> m_closedAt = m_server.m_closedAt;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
  };

  std::shared_ptr<WebSocketLink::Handlers> m_client;
  std::shared_ptr<std::vector<float>> m_closedAt = std::make_shared<std::vector<float>>();
};

}  // namespace varnex
