#pragma once

#include <set>
#include <string>

namespace localization {

// The keys of the text groups still being translated: the group folders of data/text that hold only their
// ENGLISH file. Such a key may lack its other languages until the translations land.
const std::set<std::string>& keys_in_translation();

}  // namespace localization
