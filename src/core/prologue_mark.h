#pragma once

namespace engine {
class settings_store;
}

// INTRO_CHK: 100 once the prologue has ended, else 0. A damaged mark is judged by the rest of the store:
// a story under way or a stage past the first means the prologue was played, and replaying it would put
// the hero back to stage 1 and level 1. The mark read stands in the store from then on, so the warning
// comes once.
int read_prologue_mark(engine::settings_store& store);
