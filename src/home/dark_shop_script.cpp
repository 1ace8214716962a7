#include "home/dark_shop_script.h"
