#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/web_result.h"
#include "engine/routine.h"

namespace engine::platform {

// The one stand-in that uses the network: a GET of the version address. The transfer runs on a worker
// thread and its result is completed on the main thread through the dispatcher, so a routine can await
// it without blocking the frame. Only https addresses are fetched (plain http only to 127.0.0.1, for
// tests); no address means no request.
class version_check_http {
 public:
  static constexpr std::size_t body_limit = 4'096;
  static constexpr long timeout_seconds = 10;
  static constexpr const char* address_variable = "HALDO_VERSION_URL";

  version_check_http(dispatcher& main_thread, std::string address);
  // Stops any transfer still running and waits for its thread.
  ~version_check_http();
  version_check_http(const version_check_http&) = delete;
  version_check_http& operator=(const version_check_http&) = delete;

  // The address in HALDO_VERSION_URL, or empty.
  static std::string address_from_environment();
  static bool address_allowed(std::string_view address);

  const std::string& address() const { return address_; }
  // Starts the GET. Without an address, or with one not allowed, the result is not_sent at once.
  async_result<web_result> fetch();

  const call_record& record() const { return record_; }

 private:
  struct worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void join_finished_workers();

  dispatcher& main_thread_;
  std::string address_;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<worker> workers_;
  call_record record_{"version_check_http"};
};

}  // namespace engine::platform
