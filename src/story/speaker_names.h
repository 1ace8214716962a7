#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace story {

// The 24 speaker keys of the story, in the order the name setter tests them. A key's display name is the
// text row "speaker_<key>" of each language; "?" needs none: it is "???" in every language.
struct speaker_key {
  std::string_view key;
  bool raises_right_box;  // the four villains speak from a raised right box
};

inline constexpr std::array<speaker_key, 24> speaker_keys{{
    {"player", false}, {"king_boss", true}, {"aron", false},    {"duncan", false},      {"people", false},
    {"elisha", false}, {"robin", false},    {"soldier", false}, {"blacksmith", false},  {"pudy", false},
    {"nero", false},   {"pet_3", false},    {"dark", false},    {"kundu", false},       {"orc", false},
    {"lilith", true},  {"mammon", true},    {"ares", true},     {"ares_people", false}, {"rion", false},
    {"wolf", false},   {"ent", false},      {"?", false},       {"demon", false},
}};

inline constexpr std::string_view unnamed_speaker = "?";
inline constexpr std::string_view unnamed_speaker_name = "???";

// The row of a key (exact, case-sensitive), or null.
const speaker_key* find_speaker(std::string_view key);
// "speaker_<key>"; empty for "?".
std::string speaker_text_key(std::string_view key);

}  // namespace story
