#pragma once

#include <string>
#include <string_view>

#include "engine/linked_calls.h"
#include "engine/routine.h"

class sprite_script;

namespace engine {
class ui_image;
}  // namespace engine

// What the collection menus share.
namespace home_menu {

// The flash of a menu's purchase or claim: the image turns opaque white and shows the holder's pictures
// one per wait; reaching the last one makes it transparent at once.
engine::routine menu_effect_play(engine::ui_image& image, const sprite_script& holder,
                                 engine::wait_seconds wait);

// A bonus or percentage as the game writes it: the shortest text that reads back as the same float.
std::string float_text(float value);

// A collection's share of count out of total, one decimal and "%", with "100%" and "0%" written short.
std::string collection_percent_text(int count, int total);

// Scene links a menu writes through; a link that is missing was reported when the scene was built.
using engine::linked::set_text;
using engine::linked::show;

}  // namespace home_menu
