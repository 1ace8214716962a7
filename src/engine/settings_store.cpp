// Memory-only store; the SQLite file backend replaces this.
#include "engine/settings_store.h"
namespace engine {
struct settings_store::database {};
settings_store::settings_store() = default;
settings_store::~settings_store() = default;
std::unique_ptr<settings_store> settings_store::open(const std::filesystem::path&) {
  return std::make_unique<settings_store>();
}
int settings_store::get_int(std::string_view key, int f) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return f;
  if (auto* v = std::get_if<int>(&it->second))
    return *v;
  return f;
}
float settings_store::get_float(std::string_view key, float f) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return f;
  if (auto* v = std::get_if<float>(&it->second))
    return *v;
  return f;
}
std::string settings_store::get_string(std::string_view key, std::string_view f) const {
  auto it = entries_.find(key);
  if (it == entries_.end())
    return std::string(f);
  if (auto* v = std::get_if<std::string>(&it->second))
    return *v;
  return std::string(f);
}
void settings_store::set_int(std::string_view k, int v) {
  entries_[std::string(k)] = v;
  dirty_ = true;
}
void settings_store::set_float(std::string_view k, float v) {
  entries_[std::string(k)] = v;
  dirty_ = true;
}
void settings_store::set_string(std::string_view k, std::string_view v) {
  entries_[std::string(k)] = std::string(v);
  dirty_ = true;
}
bool settings_store::has_key(std::string_view k) const {
  return entries_.find(k) != entries_.end();
}
void settings_store::delete_key(std::string_view k) {
  auto it = entries_.find(k);
  if (it != entries_.end())
    entries_.erase(it);
  dirty_ = true;
}
void settings_store::delete_all() {
  entries_.clear();
  dirty_ = true;
}
void settings_store::flush() {
  dirty_ = false;
}
}  // namespace engine
