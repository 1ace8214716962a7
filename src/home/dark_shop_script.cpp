#include "home/dark_shop_script.h"

// Used by localization.
// The merchant's item list is not in the scene yet: no names to write and no buy buttons to copy into.
void dark_shop_script::dark_item_name_set(std::string_view /*code*/) {}
