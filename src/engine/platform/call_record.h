#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::platform {

// One call a stand-in received, with its arguments as text.
struct recorded_call {
  std::string name;
  std::vector<std::string> args;
  friend bool operator==(const recorded_call&, const recorded_call&) = default;
};

// The calls one stand-in received, in order. Each is also written to the log as
// "<service>: <call>(<args>)" unless the call asks to stay quiet.
class call_record {
 public:
  explicit call_record(std::string service) : service_(std::move(service)) {}

  void add(std::string name, std::vector<std::string> args = {});
  // Recorded but not logged: calls that must end silently.
  void add_quiet(std::string name, std::vector<std::string> args = {});

  const std::string& service() const { return service_; }
  const std::vector<recorded_call>& calls() const { return calls_; }
  std::size_t count(std::string_view name) const;
  // The last call of that name, or null.
  const recorded_call* last(std::string_view name) const;
  void clear() { calls_.clear(); }

 private:
  std::string service_;
  std::vector<recorded_call> calls_;
};

}  // namespace engine::platform
