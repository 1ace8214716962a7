#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

// A one-shot HTTP server on 127.0.0.1 for tests: it accepts one connection, reads the request head,
// sends the canned reply and closes.
class local_http_server {
 public:
  explicit local_http_server(std::string reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~local_http_server() {
    thread_.join();
    ::close(listener_);
  }
  local_http_server(const local_http_server&) = delete;
  local_http_server& operator=(const local_http_server&) = delete;

  std::string url(const std::string& path = "/version") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The request head as received; read it only after the reply arrived.
  const std::string& request() const { return request_; }

  static std::string reply(const std::string& status, const std::string& body, bool with_length = true) {
    std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
    if (with_length) {
      head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    return head + "\r\n" + body;
  }

 private:
  void serve() {
    pollfd wait{listener_, POLLIN, 0};
    if (::poll(&wait, 1, 10'000) <= 0) {
      return;  // nobody came: the test fails on its own
    }
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      return;
    }
    char buffer[1'024];
    while (request_.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 10'000) <= 0) {
        break;
      }
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) {
        break;
      }
      request_.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t sent = 0;
    while (sent < reply_.size()) {
      const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) {
        break;  // the client hung up, as it does on an oversize body
      }
      sent += static_cast<std::size_t>(n);
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
  }

  std::string reply_;
  std::string request_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};
