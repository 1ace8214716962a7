#include "effects/effect_script.h"

// Used by localization.
// The boss-warning animation is not in the scene yet; the stage banner only needs the call to exist.
void effect_script::boss_effect_show() {}
