#include "home/shop_script.h"

void shop_script::shop_set() {}

void shop_script::shop_item_get_set(int /*n*/) {}
