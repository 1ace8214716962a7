/*
 * Finds a name's first object through a hash table with linear probing; objects sharing the name
 * are linked by next_named_ in listed_ order. Adding, removing and looking up all go through
 * find_slot, which compares the stored hash before the name. An object must be removed while it
 * still has the name it was added under.
 */
#include "engine/scene_name_index.h"

#include <cstdint>
#include <cstring>

#include "engine/game_object.h"

namespace engine {
namespace {

// Eight bytes a step, each mixed in by a multiply (the last eight overlapping the step before); names are
// short, and a look-up hashes one per call.
std::size_t hash_of(std::string_view name) {
  const auto mixed = [](std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
  };
  const auto word_at = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  };
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
  if (n >= 8) {
    // For 11 bytes, last is p + 3: the loop mixes bytes 0-7 and the final step bytes 3-10. For
    // exactly 8, the loop is skipped.
    const char* last = p + n - 8;
    for (; p < last; p += 8) {
      h = mixed(h, word_at(p));
    }
    h = mixed(h, word_at(last));
  } else {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Without the unsigned cast, a byte of 0x80 or more would sign-extend over the higher bytes.
      word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    h = mixed(h, word);
  }
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

// A power of two, and grow multiplies by four, so size - 1 works as a mask.
constexpr std::size_t first_size = 4096;

}  // namespace

// Needs a non-empty table with at least one free slot, or the probe for an absent name would never
// end.
std::size_t scene_name_index::find_slot(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const slot& s = slots_[i];
    if (s.first == nullptr || (s.hash == hash && s.first->name() == name)) {
      return i;
    }
  }
}

game_object* scene_name_index::first(std::string_view name) const {
  if (slots_.empty()) {
    return nullptr;
  }
  return slots_[find_slot(name, hash_of(name))].first;
}

void scene_name_index::add(game_object& object) {
  object.next_named_ = nullptr;
  // At most three quarters full, so that a probe ends soon.
  if ((used_ + 1) * 4 > slots_.size() * 3) {
    // An empty table grows here too. With 4096 slots, the 3073rd name triggers it: 12292 > 12288.
    grow();
  }
  const std::string_view name = object.name();
  const std::size_t hash = hash_of(name);
  slot& s = slots_[find_slot(name, hash)];
  if (s.first == nullptr) {
    s = {hash, &object};
    ++used_;
    return;
  }
  if (object.listed_ < s.first->listed_) {
    object.next_named_ = s.first;
    s.first = &object;
    return;
  }
  game_object* before = s.first;
  while (before->next_named_ != nullptr && before->next_named_->listed_ < object.listed_) {
    before = before->next_named_;
  }
  object.next_named_ = before->next_named_;
  before->next_named_ = &object;
}

void scene_name_index::remove(game_object& object) {
  if (slots_.empty()) {
    return;
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = find_slot(object.name(), hash_of(object.name()));
  slot& s = slots_[hole];
  if (s.first == nullptr) {
    return;
  }
  if (s.first != &object) {
    for (game_object* o = s.first; o->next_named_ != nullptr; o = o->next_named_) {
      if (o->next_named_ == &object) {
        o->next_named_ = object.next_named_;
        break;
      }
    }
    object.next_named_ = nullptr;
    return;
  }
  s.first = object.next_named_;
  object.next_named_ = nullptr;
  if (s.first != nullptr) {
    return;
  }
  // The name is gone: the slots after it that probed past it move back, so no probe stops short.
  --used_;
  for (std::size_t i = (hole + 1) & mask; slots_[i].first != nullptr; i = (i + 1) & mask) {
    const std::size_t home = slots_[i].hash & mask;
    // With the hole at 5 and i at 7, home 6 stays but home 5 moves back. The second case handles
    // wrapping: hole 4095, i 1, home 0 stays.
    const bool reachable_from_i = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (!reachable_from_i) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = slot{};
}

void scene_name_index::clear() {
  slots_.clear();
  used_ = 0;
}

void scene_name_index::grow() {
  std::vector<slot> old = std::move(slots_);
  slots_.assign(old.empty() ? first_size : old.size() * 4, slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const slot& s : old) {
    if (s.first == nullptr) {
      continue;
    }
    std::size_t i = s.hash & mask;
    // Names in the old table are distinct, so any free slot will do without comparing them.
    while (slots_[i].first != nullptr) {
      i = (i + 1) & mask;
    }
    slots_[i] = s;
  }
}

}  // namespace engine
