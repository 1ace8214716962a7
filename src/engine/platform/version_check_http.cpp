/*
 * Fetches a short text with libcurl on a worker thread and delivers the outcome on the main
 * thread. fetch checks the address and starts a thread on run_get; that thread posts the answer to
 * the dispatcher, where the async_result is completed. A worker shares two atomic flags with the
 * object, one to cancel and one to say it has finished, and the destructor uses the first before
 * it joins. The dispatcher is held by reference and has to outlive the workers.
 */
#include "engine/platform/version_check_http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdlib>
#include <type_traits>
#include <utility>

#include "engine/logger.h"

namespace engine::platform {
namespace {

// libcurl is opened on the first request, so that a run without a version address never loads it and
// its TLS, Kerberos and LDAP libraries.
struct curl_calls {
  // decltype takes only the types from curl's header, so these pointers create no link dependency
  // on the library.
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
  decltype(&curl_free) free = nullptr;
};

// The calls, or null with why when the library cannot be loaded. Loaded once, on the main thread (the
// first fetch or address check), before any worker runs.
const curl_calls* curl_library(std::string& why) {
  // Static like the result: a failed load is not tried again, and later callers get the same
  // reason.
  static std::string error;
  static const curl_calls* const loaded = []() -> const curl_calls* {
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a transfer. The
    // handle is never closed, so the pointers stay valid until the process ends.
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
      error = std::string("cannot load libcurl: ") + ::dlerror();
      return nullptr;
    }
    static curl_calls calls;
    bool complete = true;
    const auto find = [&](auto& call, const char* name) {
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(::dlsym(lib, name));
      complete = complete && call != nullptr;
    };
    find(calls.easy_init, "curl_easy_init");
    find(calls.easy_setopt, "curl_easy_setopt");
    find(calls.easy_perform, "curl_easy_perform");
    find(calls.easy_getinfo, "curl_easy_getinfo");
    find(calls.easy_cleanup, "curl_easy_cleanup");
    find(calls.easy_strerror, "curl_easy_strerror");
    find(calls.url, "curl_url");
    find(calls.url_set, "curl_url_set");
    find(calls.url_get, "curl_url_get");
    find(calls.url_cleanup, "curl_url_cleanup");
    find(calls.free, "curl_free");
    decltype(&curl_global_init) global_init = nullptr;
    find(global_init, "curl_global_init");
    if (!complete) {
      error = "libcurl lacks a call the version check needs";
      return nullptr;
    }
    // Has to come before any easy handle exists. curl_easy_init would otherwise do it itself, on a
    // worker thread, which not every libcurl build allows.
    global_init(CURL_GLOBAL_DEFAULT);
    return &calls;
  }();
  why = error;
  return loaded;
}

// Lives on the stack of run_get and reaches the curl callbacks as their user pointer, so it must
// outlast easy_perform.
struct transfer_state {
  std::string body;
  bool too_large = false;
  std::string reason;  // the reason phrase of the last status line
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<transfer_state*>(user);
  const std::size_t bytes = size * count;
  // curl delivers the body in pieces, so the limit applies to the running total. With 4,000 bytes
  // held, 96 more make 4,096 and are kept; 97 would make 4,097 and end the transfer.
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
    // In the example the spaces are at 8 and 12, so the reason starts at 13.
    const std::size_t reason_at = code_at == std::string_view::npos ? code_at : line.find(' ', code_at + 1);
    // Each redirect brings its own status line; clearing keeps an earlier reason from sticking to
    // the final status.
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
  // Non-zero makes curl abort. This is how the destructor's cancel flag reaches a running
  // transfer.
  return state.cancel->load() ? 1 : 0;
}

std::string too_large_text() {
  return "Response body larger than " + std::to_string(version_check_http::body_limit) + " bytes";
}

// Runs on the worker thread: touches nothing but its own state.
web_result run_get(const curl_calls& lib, const std::string& address, bool plain_http,
                   const std::atomic<bool>& cancel) {
  web_result result;
  CURL* curl = lib.easy_init();
  if (curl == nullptr) {
    result.kind = web_result_kind::connection_error;
    result.text = "Could not start the request";
    return result;
  }
  transfer_state state;
  state.cancel = &cancel;
  // curl may write here until the handle is cleaned up. Zeroed, so an empty text means curl gave
  // no detail.
  char error_text[CURL_ERROR_SIZE] = {};
  lib.easy_setopt(curl, CURLOPT_URL, address.c_str());
  lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plain_http ? "http" : "https");
  // Redirects must lead to https even when the first request was plain http.
  lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // setopt is variadic and reads these options as long, hence the L suffix here and the cast for
  // the size limit.
  lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  lib.easy_setopt(curl, CURLOPT_TIMEOUT, version_check_http::timeout_seconds);
  // Without this curl may use signals for its timeouts, which does not work reliably with several
  // threads.
  lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Keeps the local test address direct when the environment sets a proxy.
  lib.easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1");
  // Stops early when the server announces its size; on_body catches a body whose size was not
  // announced.
  lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(version_check_http::body_limit));
  lib.easy_setopt(curl, CURLOPT_USERAGENT, "haldo");
  lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  lib.easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  lib.easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header);
  lib.easy_setopt(curl, CURLOPT_HEADERDATA, &state);
  lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  lib.easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  // Progress calls are off by default; without this on_progress would never run.
  lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = lib.easy_perform(curl);
  // Must precede the cleanup, which frees the handle. The status stays 0 if no response came.
  lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.http_status);
  lib.easy_cleanup(curl);

  // Tested first because the abort from on_body comes back as a plain write error, whose text
  // would hide the real cause.
  if (state.too_large || code == CURLE_FILESIZE_EXCEEDED) {
    result.kind = web_result_kind::connection_error;
    result.text = too_large_text();
  } else if (code != CURLE_OK) {
    result.kind = web_result_kind::connection_error;
    result.text = error_text[0] != '\0' ? error_text : lib.easy_strerror(code);
  } else if (result.http_status >= 400) {
    result.kind = web_result_kind::protocol_error;
    // Gives "HTTP 404 Not Found", or just "HTTP 404" without a reason phrase.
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
    : main_thread_(main_thread), address_(std::move(address)) {}

version_check_http::~version_check_http() {
  // Raised before the first join so that all transfers stop together, instead of each join waiting
  // for a timeout.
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
  std::string why;
  const curl_calls* lib = curl_library(why);
  if (lib == nullptr) {
    return false;
  }
  CURLU* url = lib->url();
  if (url == nullptr) {
    return false;
  }
  bool allowed = false;
  const std::string text(address);
  // With flags 0 a text without a scheme is an error; curl does not guess one.
  if (lib->url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (lib->url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        lib->url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      const std::string_view s(scheme);
      allowed = s == "https" || (s == "http" && std::string_view(host) == "127.0.0.1");
    }
    // Both start as null, which curl_free accepts, so this also holds when a lookup failed.
    lib->free(scheme);
    lib->free(host);
  }
  lib->url_cleanup(url);
  return allowed;
}

// Joins only workers that have raised their flag, so the main thread hardly waits. Without it,
// finished threads would pile up until destruction.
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
  std::string why;
  // Checked before the address, because address_allowed also says false without the library and
  // the wrong reason would be reported.
  const curl_calls* lib = curl_library(why);
  if (lib == nullptr) {
    record_.add("fetch", {address_, "no network library"});
    logger::error("version_check_http: " + why + "; no request");
    result.complete({web_result_kind::not_sent, "No network library", 0});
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

  // Shared, because the worker entry may move inside the vector while the thread still holds the
  // flag.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  const bool plain_http = address_.starts_with("http:");
  std::thread thread(
      [&queue = main_thread_, lib, address = address_, plain_http, cancel = cancel_, finished, result] {
        web_result answer = run_get(*lib, address, plain_http, *cancel);
        queue.post([result, answer = std::move(answer)]() mutable {
          if (answer.ok()) {
            logger::info("version_check_http: reply of " + std::to_string(answer.text.size()) + " bytes");
          } else {
            logger::warning("version_check_http: failed: " + answer.text);
          }
          result.complete(std::move(answer));
        });
        // The thread's last step, after the post, so a raised flag means the join returns almost
        // at once.
        finished->store(true);
      });
  workers_.push_back({std::move(thread), std::move(finished)});
  return result;
}

}  // namespace engine::platform
