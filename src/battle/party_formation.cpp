/*
 * Picks each companion's distance behind the hero from fixed defaults, adjusted for which others
 * are owned.
 */
#include "battle/party_formation.h"

std::array<int, party_formation::companions> party_formation::distances(
    const std::array<int, companions + 1>& owned) {
  const bool robin = owned[1] == 1;
  const bool elisha = owned[2] == 1;
  const bool duncan = owned[3] == 1;
  const bool aron = owned[4] == 1;
  const bool kundu = owned[5] == 1;
  std::array<int, companions> d{180, 120, 180, 180, 140};
  int& robin_d = d[0];
  int& duncan_d = d[2];
  int& aron_d = d[3];
  // With all five owned the result is 250, 120, 120, 250, 140; robin and aron alone give 250 and
  // 130.
  if (robin) {
    if (elisha || duncan || aron || kundu) {
      robin_d = 250;
    }
    if (duncan) {
      duncan_d = 120;
      if (aron) {
        aron_d = 250;
      }
    } else if (aron) {
      aron_d = 130;
    }
  } else if (duncan && aron) {
    duncan_d = 120;
    aron_d = 250;
  }
  return d;
}
