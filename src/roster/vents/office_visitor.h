// The crawlers that come into the office instead of attacking at once (BB, JJ, Mr. Gorrum): their body,
// an upright picture beside the guard that rises into view while they are inside and drops away after.
#pragma once

#include <array>

#include "roster/vents/vent_crawler.h"
#include "runtime/assets.h"

namespace game {

// Where a body stands and what it shows.
struct OfficeBody {
  double angle = 0;  // degrees around the guard, 0 straight ahead
  double half_width = 64;
  const rt::SpriteRef* sprite = nullptr;
};

// One corner of the body's picture in the office's 3D space.
struct BodyCorner {
  double x, y, z, u, v;
};
// The body's four corners for a guard at (cx, cy) and a body sunk by y_offset: its left edge as the guard
// sees it (u 0), then its right edge (u 1), each top (v 0) then bottom (v 1).
std::array<BodyCorner, 4> office_body_corners(const OfficeBody& body, double cx, double cy, double y_offset);
// The sink after a draw: an eighth of the way up while inside, else dropping away faster and faster.
double next_body_offset(double y_offset, bool inside);

class OfficeVisitor : public VentCrawler {
 public:
  using Parent = VentCrawler;

  double YOffset = 512;  // how far below its place the body is sunk; 0 shows it whole
  NG_FIELDS(YOffset)

 protected:
  OfficeVisitor(int id, const OfficeBody& body);
  void set_up() override;
  void draw_art() override;
  // What the child draws besides the body (camera art).
  virtual void draw_more() {}

 private:
  OfficeBody body_;
};

}  // namespace game
