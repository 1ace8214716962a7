/*
 * Scans the speaker rows for an exact key and turns a key, known or not, into its text-row key.
 */
#include "story/speaker_names.h"

namespace story {

const speaker_key* find_speaker(std::string_view key) {
  for (const speaker_key& s : speaker_keys) {
    if (s.key == key) {
      return &s;
    }
  }
  return nullptr;
}

std::string speaker_text_key(std::string_view key) {
  if (key == unnamed_speaker) {
    return {};
  }
  return "speaker_" + std::string(key);
}

}  // namespace story
