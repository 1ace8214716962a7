/*
 * Clamps an image's fill amount: 1.5 is stored as 1, -0.2 as 0.
 */
#include "engine/ui_image.h"

namespace engine {

void ui_image::set_fill_amount(float amount) {
  if (!(amount > 0)) {  // also NaN
    fill_amount_ = 0;
  } else if (amount > 1) {
    fill_amount_ = 1;
  } else {
    fill_amount_ = amount;
  }
}

}  // namespace engine
