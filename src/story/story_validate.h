#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story/scene_table.h"
#include "story/story_step.h"

namespace engine {
class scene;
}

namespace story {

// Checks a scene's step table against its row and the built play scene: the step count; one next button
// a step (the story's last step presses it itself); speaker, colour, line and typewriter on the box
// shown; every line key in all 15 languages, its cells ending in two blanks unless the line lets them, and
// the cell of a language given a fixed line holding that line; speaker keys; figures, objects and actor
// operations that resolve; icon indexes within their holders; time scale 1 at each line and at each step's
// end; an even number of hero turns. Empty when sound. Keyed lines are looked up in the languages of the mask
// only (bits by language index).
std::vector<std::string> validate(const engine::scene& s, const scene_row& row, const scene_script& script,
                                  std::uint16_t languages = all_languages);

// The mask that validates the lines of the language a stored code names ("KOREA", ...) and no other:
// the others may still be in translation, and looking them up would parse every table. None for a code
// that names no language.
std::uint16_t playing_language_mask(std::string_view code_name);

// Seconds of real time from a step's start to its next button (or its own press), with the waits it
// names and its time scales; a slide counts its moves from start_y. Frames are not counted.
double seconds_to_next_button(const step& s, float slide_start_y = 400);

}  // namespace story
