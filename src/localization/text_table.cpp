/*
 * Reads tab-separated text files into tables sorted by key and looks texts up in them. parse
 * checks each line, copies its key and text into storage owned by the table and inserts views of
 * them in key order; merge joins two such tables and shares their storage, so the views stay good.
 * find probes hash slots over the program's own bytes when the table has them, and otherwise
 * searches the sorted entries by halves. key_slots and find must use the same hash and the same
 * stepping, or stored keys could not be found.
 */
#include "localization/text_table.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <mutex>
#include <set>

#include "engine/logger.h"
#include "localization/built_in_text_tables.h"

namespace localization {
namespace {

// Order used by std::lower_bound in parse and find; both must use the same one, since the search
// relies on the order made by the inserts.
bool key_less(const text_table::entry& e, std::string_view key) {
  return e.key < key;
}

void report_line(std::string_view source_name, int line_number, std::string_view problem) {
  engine::logger::warning(std::string(source_name) + ":" + std::to_string(line_number) + ": " +
                          std::string(problem));
}

// One lock serves all the tables. As a static inside a function it is made on first use, so it is
// ready even for calls during program start.
std::mutex& built_in_entries_lock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

text_table::entry text_table::built_in_entry(std::size_t i) const {
  // Four numbers per entry: key offset, key length, text offset, text length. Entry 2 starts at
  // number 8. The index is not checked, so i must be below the table's size.
  const std::uint32_t* span = built_in_->spans + 4 * i;
  return entry{std::string_view(built_in_->bytes + span[0], span[1]),
               std::string_view(built_in_->bytes + span[2], span[3])};
}

std::span<const text_table::entry> text_table::entries() const {
  if (built_in_ != nullptr) {
    // Held over both the test and the fill, so two threads asking first at the same time cannot
    // both add the entries. Later calls find the list filled and leave it alone.
    const std::lock_guard<std::mutex> hold(built_in_entries_lock());
    if (entries_.empty()) {
      entries_.reserve(built_in_->size);
      for (std::size_t i = 0; i < built_in_->size; ++i) {
        entries_.push_back(built_in_entry(i));
      }
    }
  }
  return entries_;
}

std::size_t text_table::size() const {
  // Takes the built-in count directly, so asking for the size does not put the entries together.
  return built_in_ != nullptr ? built_in_->size : entries_.size();
}

text_table text_table::parse(std::string_view bytes, std::string_view source_name) {
  text_table table;
  // Keys and unescaped texts are never longer than their lines, so the buffer never moves.
  auto storage = std::make_shared<std::string>();
  storage->reserve(bytes.size());
  // Copies a part into the shared storage and returns a view of the copy, because the caller's
  // bytes and the unescaped string may be gone while the table is still in use.
  const auto keep = [&storage](std::string_view part) {
    const std::size_t at = storage->size();
    storage->append(part);
    return std::string_view(storage->data() + at, part.size());
  };
  std::string_view previous_key;
  int line_number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view line = bytes.substr(start, end - start);
    // For a last line without a line break this goes one past the size, which ends the loop.
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    // Blank lines count in the line number but are not reported as bad.
    if (line.empty()) {
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      report_line(source_name, line_number, "no tab between key and text; line skipped");
      ++table.bad_line_count_;
      continue;
    }
    const std::string_view key = line.substr(0, tab);
    const std::string_view raw_text = line.substr(tab + 1);
    if (!is_valid_key(key)) {
      report_line(source_name, line_number,
                  "key \"" + std::string(key) + "\" is not lower snake case; line skipped");
      ++table.bad_line_count_;
      continue;
    }
    if (raw_text.find('\t') != std::string_view::npos) {
      report_line(source_name, line_number,
                  "unescaped tab in the text of \"" + std::string(key) + "\"; line skipped");
      ++table.bad_line_count_;
      continue;
    }
    std::optional<std::string> text = unescape(raw_text);
    if (!text) {
      report_line(source_name, line_number,
                  "bad escape in the text of \"" + std::string(key) + "\"; line skipped");
      ++table.bad_line_count_;
      continue;
    }
    // One search answers both questions: whether the key is already there, and where it belongs if
    // not.
    const auto at = std::lower_bound(table.entries_.begin(), table.entries_.end(), key, key_less);
    if (at != table.entries_.end() && at->key == key) {
      report_line(source_name, line_number, "key \"" + std::string(key) + "\" repeated; line skipped");
      ++table.bad_line_count_;
      continue;
    }
    // Compared with the last line kept, not with the largest key so far: of a, c, b, bb only b is
    // reported. Skipped lines do not move previous_key.
    if (key < previous_key) {
      report_line(source_name, line_number, "key \"" + std::string(key) + "\" out of order; kept");
      ++table.unsorted_line_count_;
    }
    previous_key = key;
    // In a sorted file each new key goes at the end, so nothing has to be shifted.
    table.entries_.insert(at, entry{keep(key), keep(*text)});
  }
  table.storage_.push_back(std::move(storage));
  return table;
}

bool text_table::is_language_file(std::string_view path, std::string_view code_name) {
  constexpr std::string_view folder = "text/";
  constexpr std::string_view extension = ".tsv";
  // The two patterns cannot overlap, so a path that passes has at least nine characters and the
  // length worked out below cannot go under zero.
  if (!path.starts_with(folder) || !path.ends_with(extension)) {
    return false;
  }
  std::string_view rest = path.substr(folder.size(), path.size() - folder.size() - extension.size());
  // text/<CODE>.tsv, or text/<group>/.../<CODE>.tsv for a group of texts kept in a folder of its own.
  for (std::size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
    // Refuses an empty folder name, as in "text//XX.tsv".
    if (slash == 0) {
      return false;
    }
    rest.remove_prefix(slash + 1);
  }
  return rest == code_name;
}

void text_table::merge(text_table&& other, std::string_view source_name) {
  // Slots name entries by position, and a merge moves positions; without them find uses the sorted
  // search.
  slots_ = {};
  bad_line_count_ += other.bad_line_count_;
  unsorted_line_count_ += other.unsorted_line_count_;
  // Shares the other table's bytes, because the entries taken over are only views into them.
  storage_.insert(storage_.end(), other.storage_.begin(), other.storage_.end());
  if (entries_.empty()) {
    entries_ = std::move(other.entries_);
    return;
  }
  std::vector<entry> merged;
  merged.reserve(entries_.size() + other.entries_.size());
  auto mine = entries_.begin();
  auto theirs = other.entries_.begin();
  while (mine != entries_.end() || theirs != other.entries_.end()) {
    // Both lists are sorted, so taking the smaller key each time keeps the result sorted without
    // another sort.
    if (theirs == other.entries_.end() || (mine != entries_.end() && mine->key < theirs->key)) {
      merged.push_back(std::move(*mine++));
    } else if (mine == entries_.end() || theirs->key < mine->key) {
      merged.push_back(std::move(*theirs++));
    } else {
      engine::logger::warning(std::string(source_name) + ": key \"" + std::string(theirs->key) +
                              "\" is already in another file of its language; skipped");
      ++bad_line_count_;
      // On equal keys this table's entry is kept and both sides move on, so the key appears once
      // in the result.
      merged.push_back(std::move(*mine++));
      ++theirs;
    }
  }
  entries_ = std::move(merged);
}

std::vector<std::uint16_t> text_table::key_slots(std::span<const entry> entries) {
  // A slot holds index + 1 in 16 bits, so larger tables get no slots.
  if (entries.empty() || entries.size() >= 0xffff) {
    return {};
  }
  // At most about half full.
  std::vector<std::uint16_t> slots(std::bit_ceil(entries.size() * 2), 0);
  // The slot count is a power of two (100 entries get 256), so the mask does the work of a
  // remainder.
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t at = key_hash(entries[i].key) & mask;
    // Keys that fall on the same slot move to the next free one, wrapping at the end. There are
    // more slots than entries, so a free one exists.
    while (slots[at] != 0) {
      at = (at + 1) & mask;
    }
    slots[at] = static_cast<std::uint16_t>(i + 1);
  }
  return slots;
}

std::optional<std::string_view> text_table::find(std::string_view key) const {
  if (!slots_.empty()) {
    const std::size_t mask = slots_.size() - 1;
    // An empty slot ends the search: key_slots would have put the key there or earlier.
    for (std::size_t at = key_hash(key) & mask; slots_[at] != 0; at = (at + 1) & mask) {
      const entry e = built_in_entry(slots_[at] - 1u);
      if (e.key == key) {
        return e.text;
      }
    }
    return std::nullopt;
  }
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), key, key_less);
  if (at == entries_.end() || at->key != key) {
    return std::nullopt;
  }
  return std::string_view(at->text);
}

std::string_view text_table::get(std::string_view key, std::string_view fallback) const {
  // The fallback comes back as a view, so its characters must outlive the result.
  return find(key).value_or(fallback);
}

std::string text_table::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      // The backslash itself is doubled; otherwise a backslash followed by n in a text would come
      // back as a line break.
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> text_table::unescape(std::string_view escaped) {
  std::string out;
  out.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    if (c == '\n' || c == '\r') {
      return std::nullopt;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 == escaped.size()) {
      return std::nullopt;
    }
    // Takes the character after the backslash in the same step, so two backslashes and an n give
    // one backslash and the letter n.
    switch (escaped[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

bool text_table::is_valid_key(std::string_view key) {
  if (key.empty()) {
    return false;
  }
  // Digits and underscores may stand anywhere, even first; capitals, spaces and bytes outside
  // ASCII are refused.
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace localization
