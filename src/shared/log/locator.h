// Six-character Maidenhead locators: position, great-circle distance and direction.
#pragma once

#include <string_view>

namespace kotra {

// Degrees, north and east positive.
struct Coordinates {
  double Latitude = 0;
  double Longitude = 0;
};

struct Bearing {
  int Kilometres = 0;
  double Miles = 0;
  int Direction = 0;  // degrees clockwise from north
};

// The centre of the sub-square. Characters out of range are not refused; they give a position off the map.
Coordinates CoordinatesOf(std::string_view locator);

Bearing BearingFrom(Coordinates home, Coordinates target);

}  // namespace kotra
