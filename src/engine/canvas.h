#pragma once

#include "engine/component.h"

namespace engine {

// Marks the root of a UI tree. Its children are laid out in canvas units: a 720 x 1280 portrait screen
// with the origin at its centre and y up, drawn over the world whatever the camera does.
class canvas : public component {};

}  // namespace engine
