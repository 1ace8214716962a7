/*
 * Asks a web service for the published version text, cleans it and shows it beside the installed
 * one. start launches CheckForUpdate, which waits for the reply and leaves early with a log line
 * when there is no service, nothing was sent or the request failed. A good reply goes through
 * plain_version_text, which decodes it with take_code_point, drops what should not be shown and
 * encodes the rest with append_utf8. OpenStorePage works independently of the check.
 */
#include "core/VersionController.h"

#include <optional>

#include "engine/logger.h"
#include "engine/platform/browser.h"
#include "engine/platform/version_check_http.h"
#include "engine/ui_text.h"

namespace {

bool is_blank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0 ||
         c == 0x3000 || (c >= 0x2000 && c <= 0x200B) || c == 0xFEFF;
}

// Besides the ASCII and C1 controls this covers zero-width and text-direction characters, which
// are invisible or reorder the text around them. U+200B and U+FEFF also count as blanks, an
// overlap plain_version_text handles on its own.
bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// One code point from the front of text; nothing for a broken sequence (one byte is then skipped).
std::optional<char32_t> take_code_point(std::string_view& text) {
  // The caller must pass text that is not empty. Each path removes at least one byte, which is
  // what lets the caller's loop end.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || length > text.size()) {
    text.remove_prefix(1);
    return std::nullopt;
  }
  char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next >> 6) != 0x2) {
      text.remove_prefix(1);
      return std::nullopt;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // An overlong form spends more bytes than the value needs: C0 AF decodes to 0x2F, which is below
  // 0x80 and so is refused. The sequence is well formed as bytes, so it is skipped whole, unlike
  // the broken ones above.
  const bool overlong =
      (length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  text.remove_prefix(length);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return std::nullopt;
  }
  return c;
}

// Expects valid code points, as take_code_point yields them. U+20AC takes the three-byte branch
// and becomes E2 82 AC.
void append_utf8(std::u32string_view from, std::string& out) {
  for (const char32_t c : from) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

}  // namespace

std::string VersionController::plain_version_text(std::string_view reply) {
  // The cut counts bytes and may split a character; the leftover bytes then fail to decode and are
  // dropped one at a time.
  std::string_view rest = reply.substr(0, reply_bytes);
  std::u32string kept;
  bool in_tag = false;
  while (!rest.empty()) {
    const std::optional<char32_t> c = take_code_point(rest);
    if (!c) {
      continue;
    }
    // Markup goes whole: "<color=#FF0000>2.0</color>" shows as "2.0".
    if (*c == '<') {
      in_tag = true;
      continue;
    }
    // Everything up to the next '>' is dropped, so a '<' that is never closed removes the rest of
    // the reply.
    if (in_tag) {
      in_tag = *c != '>';
      continue;
    }
    if (*c == '>') {
      continue;
    }
    // Inner blanks stay (a reply with extra blanks is a different version); other controls go.
    if (is_control(*c) && !is_blank(*c)) {
      continue;
    }
    // Tabs, line breaks and other characters that are both blank and control become one ordinary
    // space each, so words on two lines do not run together.
    kept += is_blank(*c) && is_control(*c) ? U' ' : *c;
  }
  std::size_t first = 0;
  while (first < kept.size() && is_blank(kept[first])) {
    ++first;
  }
  std::size_t end = kept.size();
  while (end > first && is_blank(kept[end - 1])) {
    --end;
  }
  std::u32string_view trimmed = std::u32string_view(kept).substr(first, end - first);
  // Counts code points, not bytes, so the cut cannot split a character.
  trimmed = trimmed.substr(0, shown_characters);
  std::string out;
  append_utf8(trimmed, out);
  return out;
}

void VersionController::start() {
  start_routine(CheckForUpdate());
}

engine::routine VersionController::CheckForUpdate() {
  if (http == nullptr) {
    engine::logger::error("VersionController: no web request service");
    co_return;
  }
  const engine::async_result<engine::platform::web_result> request = http->fetch();
  co_await request.wait();
  const engine::platform::web_result& answer = request.value();
  // Tested before ok() so that a request that was never sent is logged as information, not as a
  // failed check.
  if (answer.kind == engine::platform::web_result_kind::not_sent) {
    engine::logger::info("VersionController: no version check (" + answer.text + ")");
    co_return;
  }
  if (!answer.ok()) {
    engine::logger::warning("Sürüm kontrolü yapılırken hata oluştu: " + answer.text);
    co_return;
  }
  const std::string store_version = plain_version_text(answer.text);
  engine::logger::info("Sunucudaki sürüm: " + store_version);
  engine::logger::info("Uygulamanın mevcut sürümü: " + current_version);
  if (storeversionText != nullptr) {
    storeversionText->set_text("Store version: " + store_version, engine::writing_system::alphabetic);
  }
  if (currentversionText != nullptr) {
    currentversionText->set_text("Current version: " + current_version, engine::writing_system::alphabetic);
  }
  // An exact text comparison: "2.0" and "2.0.0" are different. Only the reply has been cleaned;
  // current_version is compared as it was set.
  if (store_version == current_version) {
    engine::logger::info("Uygulama güncel.");
  }
}

void VersionController::OpenStorePage() {
  if (browser != nullptr && !versionInfoUrl.empty()) {
    browser->open_url(versionInfoUrl);
  }
}
