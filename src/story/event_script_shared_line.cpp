// The story operation of a line shared by every language.
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "story/event_script.h"

void event_script::run_shared_line_op(const story::line_all& o) {
  engine::ui_text* text = line_text(o.box);
  if (text != nullptr && localization::parse_language_code(localization::text_script::language_string)) {
    text->set_text(o.text);
  }
}
