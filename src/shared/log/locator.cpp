/*
 * Turns locators into degrees and computes the great circle between two such points on a sphere.
 * CoordinatesOf supplies the points, and BearingFrom derives first the arc between them, then the
 * distance and the starting direction from that arc.
 */
#include "shared/log/locator.h"

#include <algorithm>
#include <cmath>

#include "shared/text/number.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

// Single precision on purpose: every distance that operators have noted down came from these two values.
constexpr double Pi = 3.14159F;
constexpr double KilometresPerDegree = 111.12F;
constexpr double Radian = Pi / 180;
// Kept on purpose; the manual lists it as deliberate: "The miles of F9".
constexpr double KilometresPerMile = 1.609344;

// Rounding can push a cosine just past 1, where asin has no result, hence the clamp. This Pi is
// slightly small, so a cosine of 1 would give a tiny negative angle without the lower bound of 0.
double ArcCosine(double value) { return std::max(Pi / 2 - std::asin(std::clamp(value, -1.0, 1.0)), 0.0); }

}  // namespace

Coordinates CoordinatesOf(std::string_view locator) {
  // Padding or cutting to six characters keeps every place below readable.
  const std::string text = Fit(locator, 6);
  const auto step = [&text](int place, char first) {
    return static_cast<unsigned char>(text[place]) - first;
  };
  // JO62QM gives latitude 50 + 2 + 12.5 / 24 = 52.52 and longitude 0 + 12 + 16.5 / 12 = 13.375.
  // The 0.5 moves from the sub-square's edge to its centre.
  return {.Latitude = step(1, 'A') * 10 - 90 + step(3, '0') + (step(5, 'A') + 0.5) / 24,
          .Longitude = step(0, 'A') * 20 - 180 + step(2, '0') * 2 + (step(4, 'A') + 0.5) / 12};
}

Bearing BearingFrom(Coordinates home, Coordinates target) {
  const double from = home.Latitude * Radian;
  const double to = target.Latitude * Radian;
  // Takes the short way across the date line: from 170 to -170 is 20 degrees east, not 340 west.
  const double eastward = std::remainder(target.Longitude - home.Longitude, 360.0);
  const double cosine =
      std::sin(from) * std::sin(to) + std::cos(from) * std::cos(to) * std::cos(eastward * Radian);
  const double arc = ArcCosine(cosine);

  // Holds for points on one meridian and where the formula below would divide by zero.
  double direction = target.Latitude < home.Latitude ? 180 : 0;
  const double divisor = std::sin(arc) * std::cos(from);
  if (eastward != 0 && divisor != 0) {
    direction = ArcCosine((std::sin(to) - std::sin(from) * cosine) / divisor) / Radian;
    // The arc cosine covers only 0 to 180, the eastern half; a western target is its mirror image.
    // 359.6 rounds to 360, not to 0.
    if (eastward < 0) direction = 360 - direction;
  }
  const int kilometres = RoundHalfAway(arc / Radian * KilometresPerDegree);
  return {kilometres, kilometres / KilometresPerMile, RoundHalfAway(direction)};
}

}  // namespace kotra
