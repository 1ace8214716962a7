/*
 * Keeps the playback state of one skeleton on a single track: the current animation, its time and
 * a queue of followers. Adding an animation works out how long the one before it must run, and
 * advance compares that with the track time to switch over. The lengths this needs come from an
 * embedded table that is parsed on first use and shared by all skeletons. Attachments are stored
 * by slot, and the drawing helpers derive a colour and a label from the current state.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/embedded_data.h"
#include "engine/game_time.h"
#include "engine/logger.h"

namespace engine {
namespace {

using length_table = std::unordered_map<std::string, double>;

// The tab keeps the pair unambiguous: "ab" with "c" and "a" with "bc" get different keys. Table
// names cannot contain one, since lines are split at tabs.
std::string table_key(std::string_view skeleton, std::string_view animation) {
  std::string key(skeleton);
  key += '\t';
  key += animation;
  return key;
}

// A malformed line is logged and skipped without giving up the rest.
length_table parse_lengths(std::string_view text) {
  length_table table;
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line may lack a newline: end is then npos and substr takes all that is left.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // Stays negative when the number is missing or malformed, so one test below rejects both.
    double seconds = -1;
    if (tab2 != std::string_view::npos) {
      const std::string_view number = line.substr(tab2 + 1);
      const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
      // The number must fill the whole field, so "1.5s" or a fourth column is refused.
      if (ec != std::errc{} || ptr != number.data() + number.size()) {
        seconds = -1;
      }
    }
    // from_chars also accepts "nan" and "inf". The negated comparison catches NaN, isfinite
    // catches infinity, and a length of 0 is allowed.
    if (tab2 == std::string_view::npos || tab1 == 0 || tab2 == tab1 + 1 || !(seconds >= 0) ||
        !std::isfinite(seconds)) {
      logger::warning("animation_lengths.tsv: line " + std::to_string(line_number) + " is not skeleton, " +
                      "animation and seconds; skipped");
      continue;
    }
    // When a pair is listed twice, the later line wins.
    table[table_key(line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1))] = seconds;
  }
  return table;
}

const length_table& lengths() {
  static const length_table table = [] {
    const auto file = find_embedded_file("animation_lengths.tsv");
    if (!file) {
      logger::error("animation_lengths.tsv is missing; every animation lasts 1 s");
      return length_table{};
    }
    return parse_lengths(*file);
  }();
  return table;
}

}  // namespace

skeleton_animation::skeleton_animation(std::string skeleton_name) : skeleton_name_(std::move(skeleton_name)) {
  rest_while_off();
}

double skeleton_animation::animation_length(std::string_view skeleton, std::string_view animation) {
  const length_table& table = lengths();
  if (auto it = table.find(table_key(skeleton, animation)); it != table.end()) {
    return it->second;
  }
  // "*" in the skeleton column serves every skeleton without a line of its own for this animation.
  if (auto it = table.find(table_key("*", animation)); it != table.end()) {
    return it->second;
  }
  // Warn once per name so that a misspelt animation shows up without flooding the log.
  static std::set<std::string> warned;
  if (warned.insert(table_key(skeleton, animation)).second) {
    logger::warning("no length for animation \"" + std::string(animation) + "\" of skeleton \"" +
                    std::string(skeleton) + "\"; using 1 s");
  }
  return default_length;
}

bool skeleton_animation::check_track(int track, std::string_view what, std::string_view name) const {
  if (track == 0) {
    return true;
  }
  logger::warning("skeleton \"" + skeleton_name_ + "\" plays track 0 only; " + std::string(what) + " \"" +
                  std::string(name) + "\" on track " + std::to_string(track) + " ignored");
  return false;
}

// Leaves the queue alone, so that advance can use it for queued entries; set_animation clears the
// queue itself.
void skeleton_animation::start(std::string_view name, bool loop) {
  current_name_ = name;
  current_loop_ = loop;
  has_current_ = true;
  track_time_ = 0;
}

void skeleton_animation::set_animation(int track, std::string_view name, bool loop) {
  if (!check_track(track, "set", name)) {
    return;
  }
  queue_.clear();
  start(name, loop);
}

void skeleton_animation::add_animation(int track, std::string_view name, bool loop, double delay) {
  if (!check_track(track, "add", name)) {
    return;
  }
  // NaN would fail every comparison below and in advance, and the entry would never start.
  if (std::isnan(delay)) {
    delay = 0;
  }
  if (!has_current_ && queue_.empty()) {
    if (delay <= 0) {
      start(name, loop);
      return;
    }
    // On an empty track the delay counts from now.
    track_time_ = 0;
    queue_.push_back({std::string(name), loop, delay, delay});
    return;
  }
  // A positive delay counts from the start of the entry before, because track_time_ restarts with
  // each animation.
  double start_after = delay;
  if (delay <= 0) {
    // The entry before this one: the last queued, else the current one (which may be part-way through).
    const bool previous_queued = !queue_.empty();
    const std::string& previous_name = previous_queued ? queue_.back().name : current_name_;
    const bool previous_loop = previous_queued ? queue_.back().loop : current_loop_;
    // A queued entry has not begun, so its whole length still lies ahead.
    const double previous_time = previous_queued || !has_current_ ? 0 : track_time_;
    const double length = length_of(previous_name);
    // Without a length there are no cycles to count, and the division below would be by zero.
    if (length <= 0) {
      start_after = previous_time;
    } else if (previous_loop) {
      // Waits for the end of the running cycle: with length 2 at time 3, floor(1.5) + 1 is 2
      // cycles, so the start is at 4. Exactly on a boundary, a full further cycle is played.
      const double cycles = std::floor((previous_time + game_time::tolerance) / length) + 1;
      start_after = cycles * length;
    } else {
      // With length 2, an animation at time 0.5 hands over at 2; one already at 5 does so at the
      // next advance.
      start_after = std::max(length, previous_time);
    }
  }
  queue_.push_back({std::string(name), loop, delay, start_after});
}

void skeleton_animation::clear_tracks() {
  queue_.clear();
  current_name_.clear();
  current_loop_ = false;
  has_current_ = false;
  track_time_ = 0;
}

void skeleton_animation::clear_track(int track) {
  if (check_track(track, "clear", "")) {
    clear_tracks();
  }
}

void skeleton_animation::advance(double game_dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(game_dt > 0)) {
    return;
  }
  // The time is not wrapped when a loop repeats; the cycle count in add_animation relies on the
  // total.
  track_time_ += game_dt;
  // Frame times summed in double land a hair short of a boundary; the tolerance keeps that frame.
  while (!queue_.empty() && track_time_ + game_time::tolerance >= queue_.front().start_after) {
    // The overshoot goes to the follower: reaching 1.25 with a start at 1 begins it at 0.25. One
    // long step can thus pass several entries. The max covers a switch made slightly early by the
    // tolerance.
    const double carried = std::max(0.0, track_time_ - queue_.front().start_after);
    start(queue_.front().name, queue_.front().loop);
    track_time_ = carried;
    // Popped last, because start reads the name from this entry.
    queue_.pop_front();
  }
}

void skeleton_animation::set_attachment(std::string slot, std::string attachment) {
  attachments_[std::move(slot)] = std::move(attachment);
}

const std::string& skeleton_animation::attachment(std::string_view slot) const {
  // The function returns a reference, so an unknown slot needs an object that outlives the call.
  static const std::string none;
  const auto it = attachments_.find(slot);
  return it == attachments_.end() ? none : it->second;
}

engine::color skeleton_animation::draw_color() const {
  constexpr engine::color box{0.55f, 0.45f, 0.8f, 1};
  // The tint's alpha is the mixing weight, not the opacity: at 0 the box colour stays, at 1 the
  // tint replaces it. Red 1 at weight 0.5 gives 0.55 + 0.45 * 0.5 = 0.775.
  const float t = std::clamp(tint_.a, 0.0f, 1.0f);
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  return {mix(box.r, tint_.r), mix(box.g, tint_.g), mix(box.b, tint_.b), alpha()};
}

// Gives for example "hero [red]: run", or "hero: -" with no skin and no animation.
std::string skeleton_animation::draw_label() const {
  std::string label = skeleton_name_;
  if (!skin_.empty()) {
    label += " [" + skin_ + "]";
  }
  label += ": " + (current_name_.empty() ? std::string("-") : current_name_);
  return label;
}

}  // namespace engine
