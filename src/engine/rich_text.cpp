/*
 * Turns markup into runs of text that share a colour and size. One scanner finds the tags and
 * hands text and tags to callbacks; the constructor and strip both use it, so they agree on what
 * counts as a tag. The constructor keeps separate stacks for colours and sizes, so tags nest and
 * the two kinds may overlap without being closed in order.
 */
#include "engine/rich_text.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

enum class tag_kind { none, open_color, close_color, open_size, close_size };

// The length runs from '<' through '>'. It is also set for an unrecognised tag, so check kind
// before using it.
struct tag {
  tag_kind kind = tag_kind::none;
  std::size_t length = 0;
  engine::color color;
  int size = 0;
};

// Only text is folded to lower case, so prefix must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The cast matters: tolower is undefined for the negative values a plain char can hold in
    // UTF-8 text.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
      return false;
    }
  }
  return true;
}

// Strips one pair of matching quotes, which the markup allows around a value.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The tag that starts at text[0] ('<'), or kind none.
tag read_tag(std::string_view text) {
  // The first '>' ends the tag, even one inside quotes.
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos) {
    return {};
  }
  const std::string_view body = text.substr(1, close - 1);
  tag result;
  result.length = close + 1;
  if (starts_with_nocase(body, "color=")) {
    if (rich_text::parse_hex_color(unquote(body.substr(6)), result.color)) {
      result.kind = tag_kind::open_color;
    }
  } else if (starts_with_nocase(body, "size=")) {
    const std::string_view value = unquote(body.substr(5));
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "20" passes, while "20px", an empty value or one too
    // large for int leaves kind at none, and the tag is drawn as text.
    if (error == std::errc{} && end == value.data() + value.size() && size >= 0) {
      result.kind = tag_kind::open_size;
      result.size = size;
    }
  } else if (body.size() == 6 && starts_with_nocase(body, "/color")) {
    result.kind = tag_kind::close_color;
  } else if (body.size() == 5 && starts_with_nocase(body, "/size")) {
    result.kind = tag_kind::close_size;
  }
  return result;
}

// Walks the markup, handing each plain stretch and each recognised tag to the callbacks.
template <typename OnText, typename OnTag>
void scan(std::string_view raw, OnText on_text, OnTag on_tag) {
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] != '<') {
      ++i;
      continue;
    }
    const tag t = read_tag(raw.substr(i));
    if (t.kind == tag_kind::none) {
      // Steps over the '<' alone, not to the next '>', so a real tag further on is still found. In
      // "a<b<size=20>" the first '<' fails, the second opens the size, and "a<b" comes out as one
      // stretch because start has not moved.
      ++i;
      continue;
    }
    if (i > start) {
      on_text(raw.substr(start, i - start));
    }
    on_tag(t);
    i += t.length;
    start = i;
  }
  if (start < raw.size()) {
    on_text(raw.substr(start));
  }
}

}  // namespace

bool rich_text::parse_hex_color(std::string_view text, engine::color& out) {
  if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
    return false;
  }
  float channels[4] = {0, 0, 0, 1};
  // Seven characters give three passes and leave alpha at 1; nine give four. "#FF8000" becomes 1,
  // 128/255, 0, 1.
  for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
    const int high = hex_digit(text[1 + c * 2]);
    const int low = hex_digit(text[2 + c * 2]);
    if (high < 0 || low < 0) {
      return false;
    }
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Written only after every digit has passed, which keeps out unchanged on failure.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

rich_text::rich_text(std::string_view raw, engine::color base_color, int base_size) {
  std::vector<engine::color> colors;
  std::vector<int> sizes;
  auto on_text = [&](std::string_view text) {
    const engine::color c = colors.empty() ? base_color : colors.back();
    const int s = sizes.empty() ? base_size : sizes.back();
    // Extends the last run when the style is the same, so "a<size=20></size>b" gives one run,
    // "ab".
    if (!runs_.empty() && runs_.back().color == c && runs_.back().size == s) {
      runs_.back().text.append(text);
    } else {
      runs_.push_back({std::string(text), c, s});
    }
  };
  auto on_tag = [&](const tag& t) {
    switch (t.kind) {
      case tag_kind::open_color:
        colors.push_back(t.color);
        break;
      case tag_kind::close_color:
        if (!colors.empty()) {
          colors.pop_back();
        }
        break;
      case tag_kind::open_size:
        sizes.push_back(t.size);
        break;
      case tag_kind::close_size:
        if (!sizes.empty()) {
          sizes.pop_back();
        }
        break;
      case tag_kind::none:
        break;
    }
  };
  scan(raw, on_text, on_tag);
}

std::string rich_text::plain() const {
  std::string out;
  for (const text_run& run : runs_) {
    out += run.text;
  }
  return out;
}

std::string rich_text::strip(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  scan(
      raw, [&](std::string_view text) { out.append(text); }, [](const tag&) {});
  return out;
}

}  // namespace engine
