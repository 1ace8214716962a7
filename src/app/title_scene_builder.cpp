/*
 * Builds the title screen and hands its parts to title_script, which gets direct pointers instead
 * of looking objects up by name. The images and texts are therefore created before the script's
 * object. The log line is built apart from them, under a root and canvas of its own.
 */
#include "app/title_scene_builder.h"

#include <string>

#include "app/scene_nodes.h"
#include "core/Log.h"
#include "core/title_script.h"
#include "engine/canvas.h"
#include "engine/platform/platform_services.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace app {

namespace {

// The tint is set along with the sprite, so white, as for Image_One, leaves the picture's own
// colors.
engine::ui_image& image_object(engine::scene& s, std::string_view name, engine::game_object* parent,
                               engine::vec3 position, engine::vec2 size, std::string sprite,
                               engine::color tint) {
  engine::ui_image& image = node(s, name, parent, position, size).add_component<engine::ui_image>();
  image.set_sprite(std::move(sprite));
  image.set_color(tint);
  return image;
}

// The text is centred in its box, so position and size together decide where a line appears.
engine::ui_text& text_object(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 position, engine::vec2 size, int font_size, std::string text) {
  engine::ui_text& label = node(s, name, parent, position, size).add_component<engine::ui_text>();
  label.set_font_size(font_size);
  label.set_alignment(engine::text_alignment::middle_center);
  label.set_text(text);
  // Nothing shown here is markup.
  label.set_supports_rich_text(false);
  return label;
}

}  // namespace

void title_scene_builder::build(engine::scene& s) const {
  engine::game_object& root = s.create_object("title_canvas");
  root.add_component<engine::canvas>();

  // Larger z is drawn first: the background, then the images, then the texts.
  image_object(s, "title_bg", &root, {0, 0, 10}, {720, 1280}, "title_background", {0.25f, 0.3f, 0.45f, 1});
  // Shares its centre, (0, 440), with title_text. Its z of 5 against the text's 0 keeps the title
  // in front of the banner.
  engine::ui_image& image_two =
      image_object(s, "Image_Two", &root, {0, 440, 5}, {640, 220}, "title_banner", {0.9f, 0.7f, 0.3f, 1});
  engine::ui_image& image_one =
      image_object(s, "Image_One", &root, {0, 40, 5}, {460, 460}, "title_hero", {1, 1, 1, 1});
  engine::ui_text& title_text = text_object(s, "title_text", &root, {0, 440, 0}, {620, 140}, 76, "TAVELMOOR");
  // The note of a device language without one of its own.
  engine::ui_text& trans_text = text_object(s, "trans_text", &root, {0, -340, 0}, {660, 170}, 28,
                                            "Welcome, adventurer!\nThe journey is about to begin.");

  engine::game_object& title = s.create_object("title");
  // The links are set after the component is added, so title_script cannot rely on them in its
  // constructor.
  title_script& script = title.add_component<title_script>();
  script.title_text = &title_text;
  script.trans_text = &trans_text;
  script.Image_One = &image_one;
  script.Image_Two = &image_two;
  // Read once, while the scene is built.
  script.device_language = platform_.app_info().device_language();

  // Last, since it leaves the scene when it wakes.
  engine::game_object& log_root = s.create_object("Log");
  log_root.add_component<engine::canvas>();
  Log& log = log_root.add_component<Log>();
  // A child of log_root, not of title_canvas, so that it goes along when Log leaves the scene. Its
  // z of -5 draws it over the title's texts.
  log.logText = &text_object(s, "log_text", &log_root, {0, -615, -5}, {700, 40}, 18, "");
}

}  // namespace app
