/*
 * Tests the version check over real sockets on the loopback address. A one-shot server thread
 * sends a canned reply, while the test thread keeps emptying the dispatcher's queue until the
 * result is delivered. The cases cover bodies, HTTP errors, the size limit and a refused
 * connection. Addresses that are not allowed must finish at once, with no request and nothing
 * queued.
 */
#include "engine/platform/version_check_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/logger.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/local_http_server.h"

namespace engine::platform {
namespace {

// Empties the queue the way frames would until the result is in, or gives up after a while.
web_result wait_for(dispatcher& queue, const async_result<web_result>& result) {
  // The deadline keeps a lost answer from hanging the test. It is longer than the server's
  // 10-second wait for a connection.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!result.done() && std::chrono::steady_clock::now() < give_up) {
    queue.run_pending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(result.done());
  return result.value();
}

// For a success, text is the body; otherwise it is the error message. The status is that of the
// reply, so an oversize body is a connection error that still carries 200.
struct reply_case {
  const char* name;
  std::string reply;
  web_result_kind kind;
  std::string text;
  long status;
};

TEST(version_check_http, delivers_the_body_or_the_error_on_the_main_thread) {
  // Above the limit of 4096 bytes. It is sent once with a Content-Length and once without, where
  // the excess shows only as the bytes come in. The last case has exactly 4096 bytes and must
  // pass.
  const std::string big(5'000, 'x');
  const reply_case cases[] = {
      {"body", local_http_server::reply("200 OK", "0.1.0\n"), web_result_kind::success, "0.1.0\n", 200},
      {"not found", local_http_server::reply("404 Not Found", "missing"), web_result_kind::protocol_error,
       "HTTP 404 Not Found", 404},
      {"server error", local_http_server::reply("500 Internal Server Error", ""),
       web_result_kind::protocol_error, "HTTP 500 Internal Server Error", 500},
      {"oversize with length", local_http_server::reply("200 OK", big), web_result_kind::connection_error,
       "Response body larger than 4096 bytes", 200},
      {"oversize streamed", local_http_server::reply("200 OK", big, false), web_result_kind::connection_error,
       "Response body larger than 4096 bytes", 200},
      {"at the limit", local_http_server::reply("200 OK", std::string(4'096, 'y')), web_result_kind::success,
       std::string(4'096, 'y'), 200},
  };
  for (const reply_case& c : cases) {
    SCOPED_TRACE(c.name);
    logger::capture log;
    // The server takes a single connection, so each case needs a new one. Its destructor joins the
    // serving thread.
    local_http_server server(c.reply);
    dispatcher queue;
    version_check_http check(queue, server.url());
    const async_result<web_result> result = check.fetch();
    const web_result answer = wait_for(queue, result);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.text, c.text);
    EXPECT_EQ(answer.http_status, c.status);
    // The request can be read here because the server stops adding to it before it sends the
    // reply, and the reply has arrived by now.
    EXPECT_TRUE(server.request().starts_with("GET /version HTTP/1.1\r\n")) << server.request();
    EXPECT_EQ(check.record().calls()[0], (recorded_call{"fetch", {server.url()}}));
  }
}

TEST(version_check_http, a_refused_connection_is_a_connection_error) {
  logger::capture log;
  // A bound socket that never listens: connecting to its port is refused, and no one else can take it.
  const int blocker = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which is then read back to build the address.
  ASSERT_EQ(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);

  dispatcher queue;
  version_check_http check(queue, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/v");
  const async_result<web_result> result = check.fetch();
  EXPECT_FALSE(result.done());  // the frame goes on while the transfer runs
  const web_result answer = wait_for(queue, result);
  ::close(blocker);
  EXPECT_EQ(answer.kind, web_result_kind::connection_error);
  EXPECT_FALSE(answer.text.empty());
  // No reply came, so there is no status to report.
  EXPECT_EQ(answer.http_status, 0);
}

TEST(version_check_http, sends_nothing_without_an_allowed_address) {
  logger::capture log;
  dispatcher queue;
  version_check_http none(queue, "");
  const async_result<web_result> result = none.fetch();
  // The result is complete when fetch returns, without a run of the queue.
  ASSERT_TRUE(result.done());
  EXPECT_EQ(result.value().kind, web_result_kind::not_sent);
  EXPECT_EQ(none.record().calls()[0].args[0], "no address set: no request");
  EXPECT_TRUE(log.contains("no request"));

  // Plain http is refused for a host other than the loopback address, and so are other schemes. In
  // the two addresses with an @, what stands before it is user information, so the host is
  // example.invalid even though the text begins with 127.0.0.1.
  for (const char* address :
       {"http://example.invalid/v", "ftp://127.0.0.1/v", "file:///etc/passwd",
        "http://127.0.0.1@example.invalid/", "http://127.0.0.1:80@example.invalid/", "not an address"}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(version_check_http::address_allowed(address));
    version_check_http refused(queue, address);
    const async_result<web_result> r = refused.fetch();
    ASSERT_TRUE(r.done());
    EXPECT_EQ(r.value().kind, web_result_kind::not_sent);
    EXPECT_TRUE(log.contains(log_level::error, "refused address"));
  }
  // The same host that was refused over http is allowed over https.
  EXPECT_TRUE(version_check_http::address_allowed("https://example.invalid/version.txt"));
  EXPECT_TRUE(version_check_http::address_allowed("http://127.0.0.1:8080/v"));
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace engine::platform
