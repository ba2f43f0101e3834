/*
 * Runs the engine's HTTP client against a real server on a local port, with further TLS servers
 * for the certificate checks. The server listens on its own thread, while requests are sent and
 * their answers received on the test's thread, within a stage frame. The tests cover redirects,
 * refused addresses, certificate checks and targets that die before the answer.
 */
#include "engine/core/Http.h"

#include <httplib.h>

#include <thread>

#include "tests/harness/StageTest.h"
#include "tests/harness/TlsSite.h"

using namespace engine;

namespace {

class Http : public StageTest {
protected:
  // Binding comes before the thread starts, so the port is known and m_root is complete before a
  // request is made. The wait keeps a test from sending, or the destructor from stopping the
  // server, before it listens.
  Http() {
    m_server.Get("/text", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
    m_server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/text"); });
    m_server.Get("/file", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
    m_server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    m_root = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }
  // Stopping the server makes the listening call return, without which joining the thread would
  // hang. The thread is declared last, so it is destroyed, and joined, before the server it uses.
  ~Http() override {
    http::cancelAll();
    m_server.stop();
  }

  // The callback writes to a local variable, so it has to run within the frame, before this
  // returns. Without an answer the caller gets a default response.
  http::Response fetch(http::Request request) {
    http::Response result;
    http::send(std::move(request), nullptr, [&](const http::Response& response) { result = response; });
    frame();
    return result;
  }

  httplib::Server m_server;
  std::string m_root;
  std::jthread m_thread;
};

TEST_F(Http, AnswersCarryTheirTagStatusAndBody) {
  const http::Response moved = fetch({.url = m_root + "/moved", .tag = "list"});
  EXPECT_TRUE(moved.succeeded());
  EXPECT_EQ(moved.tag, "list");
  EXPECT_EQ(moved.body, "hello");
  // The echo route exists for POST only, so a body coming back shows that a form turns the request
  // into one.
  EXPECT_EQ(fetch({.url = m_root + "/echo", .form = "a=1"}).body, "a=1");
  EXPECT_EQ(fetch({.url = m_root + "/absent"}).status, 404);
}

// The filter lets "/moved" through and refuses "/text", so the refusal can only come from checking
// the redirect's target as well as the first address.
TEST_F(Http, RefusedAddressesFailEvenBehindARedirect) {
  const auto notText = [](const std::string& url) { return !url.ends_with("/text"); };
  EXPECT_EQ(fetch({.url = m_root + "/moved", .allows = notText}).error, "address refused");
  for (const std::string& url : {m_root + "/file", std::string("file:///etc/passwd")}) {
    const http::Response response = fetch({.url = url});
    EXPECT_NE(response.error, "") << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Http, HttpsNeedsACertificateThatChainsToATrustedAuthorityAndNamesTheHost) {
  const auto text = [](httplib::Server& server) {
    server.Get("/text", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
  };
  const auto authority = certificates::make({.isAuthority = true});
  const TlsSite site(certificates::forThisMachine(authority), text);
  EXPECT_FALSE(fetch({.url = site.url("/text")}).succeeded()) << "the test's authority is trusted by default";
  const TrustedAuthority trust(authority);
  EXPECT_EQ(fetch({.url = site.url("/text")}).body, "hello");

  // The authority is still trusted in this loop, so each failure comes from the certificate's own
  // fault. Status 0 means that no HTTP answer was accepted.
  for (const auto& [fault, credentials] : certificates::untrustworthy(authority)) {
    const TlsSite untrustworthy(credentials, text);
    const http::Response response = fetch({.url = untrustworthy.url("/text")});
    EXPECT_EQ(response.status, 0) << fault;
    EXPECT_NE(response.error, "") << fault;
    EXPECT_EQ(response.body, "") << fault;
  }
}

// The target is held by the inner pool alone and is gone before the frame delivers answers. The
// request must still come to its end, or the client would stay busy.
TEST_F(Http, ATargetThatHasGoneIsNotCalled) {
  {
    const AutoreleasePool pool;
    http::send({.url = m_root + "/text"}, Node::create(), [](const http::Response&) { ADD_FAILURE(); });
  }
  frame();
  EXPECT_FALSE(http::isBusy());
}

}  // namespace
