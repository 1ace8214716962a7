#pragma once

namespace engine {

// What a text is written in, as far as drawing it goes: the window picks the face that gives the script
// its local forms (Han characters differ between Korea, Japan, China and Taiwan) and the direction of its
// paragraphs. Latin, Cyrillic and the other left-to-right alphabets share the default face.
enum class writing_system {
  alphabetic,
  korean,
  japanese,
  simplified_chinese,
  traditional_chinese,
  arabic,
};

bool right_to_left(writing_system script);

// What the game writes its texts in now (alphabetic until it has chosen a language): a label whose text
// changes takes it, unless the writer names the text's script.
writing_system game_writing_system();
void set_game_writing_system(writing_system script);

}  // namespace engine
