#include "engine/platform/version_check_http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/logger.h"

namespace engine::platform {
namespace {

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct transfer_state {
  std::string body;
  bool too_large = false;
  std::string reason;  // the reason phrase of the last status line
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<transfer_state*>(user);
  const std::size_t bytes = size * count;
  if (state.body.size() + bytes > version_check_http::body_limit) {
    state.too_large = true;
    return 0;  // anything short of `bytes` aborts the transfer
  }
  state.body.append(data, bytes);
  return bytes;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<transfer_state*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found": the reason follows the second space; HTTP/2 has none.
    const std::size_t code_at = line.find(' ');
    const std::size_t reason_at = code_at == std::string_view::npos ? code_at : line.find(' ', code_at + 1);
    state.reason.clear();
    if (reason_at != std::string_view::npos) {
      line = line.substr(reason_at + 1);
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
      }
      state.reason = std::string(line);
    }
  }
  return bytes;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& state = *static_cast<transfer_state*>(user);
  return state.cancel->load() ? 1 : 0;
}

std::string too_large_text() {
  return "Response body larger than " + std::to_string(version_check_http::body_limit) + " bytes";
}

// Runs on the worker thread: touches nothing but its own state.
web_result run_get(const std::string& address, bool plain_http, const std::atomic<bool>& cancel) {
  web_result result;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    result.kind = web_result_kind::connection_error;
    result.text = "Could not start the request";
    return result;
  }
  transfer_state state;
  state.cancel = &cancel;
  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plain_http ? "http" : "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, version_check_http::timeout_seconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1");
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(version_check_http::body_limit));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "haldo");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.http_status);
  curl_easy_cleanup(curl);

  if (state.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    result.kind = web_result_kind::connection_error;
    result.text = too_large_text();
  } else if (code != CURLE_OK) {
    result.kind = web_result_kind::connection_error;
    result.text = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
  } else if (result.http_status >= 400) {
    result.kind = web_result_kind::protocol_error;
    result.text =
        "HTTP " + std::to_string(result.http_status) + (state.reason.empty() ? "" : " " + state.reason);
  } else {
    result.kind = web_result_kind::success;
    result.text = std::move(state.body);
  }
  return result;
}

}  // namespace

version_check_http::version_check_http(dispatcher& main_thread, std::string address)
    : main_thread_(main_thread), address_(std::move(address)) {
  init_curl_once();
}

version_check_http::~version_check_http() {
  cancel_->store(true);
  for (worker& w : workers_) {
    w.thread.join();
  }
}

std::string version_check_http::address_from_environment() {
  const char* value = std::getenv(address_variable);
  return value == nullptr ? std::string() : std::string(value);
}

bool version_check_http::address_allowed(std::string_view address) {
  CURLU* url = curl_url();
  if (url == nullptr) {
    return false;
  }
  bool allowed = false;
  const std::string text(address);
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string_view s(scheme);
      allowed = s == "https" || (s == "http" && std::string_view(host) == "127.0.0.1");
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(url);
  return allowed;
}

void version_check_http::join_finished_workers() {
  std::erase_if(workers_, [](worker& w) {
    if (!w.finished->load()) {
      return false;
    }
    w.thread.join();
    return true;
  });
}

async_result<web_result> version_check_http::fetch() {
  async_result<web_result> result;
  if (address_.empty()) {
    record_.add("fetch", {"no address set: no request"});
    result.complete({web_result_kind::not_sent, "No version address set", 0});
    return result;
  }
  if (!address_allowed(address_)) {
    record_.add("fetch", {address_, "refused"});
    logger::error("version_check_http: refused address " + address_ + " (https only)");
    result.complete({web_result_kind::not_sent, "Address not allowed", 0});
    return result;
  }
  record_.add("fetch", {address_});
  join_finished_workers();

  auto finished = std::make_shared<std::atomic<bool>>(false);
  const bool plain_http = address_.starts_with("http:");
  std::thread thread(
      [&queue = main_thread_, address = address_, plain_http, cancel = cancel_, finished, result] {
        web_result answer = run_get(address, plain_http, *cancel);
        queue.post([result, answer = std::move(answer)]() mutable {
          if (answer.ok()) {
            logger::info("version_check_http: reply of " + std::to_string(answer.text.size()) + " bytes");
          } else {
            logger::warning("version_check_http: failed: " + answer.text);
          }
          result.complete(std::move(answer));
        });
        finished->store(true);
      });
  workers_.push_back({std::move(thread), std::move(finished)});
  return result;
}

}  // namespace engine::platform
