// Reads the close-up's cues and the banner's layouts; a bad row is reported and read as far as it goes.
#include "bosses/salvage/salvage_scene_tables.h"

#include <algorithm>

#include "foundation/tables.h"

namespace game::salvage {

namespace {

// Faces run from 0 to 7 and overlays from 0 to 2, so the overlay frames run from 8 to 10.
constexpr int kFaceFrames = 8, kOverlays = 3;

const tables::Registry<CloseUpCue>& cues() {
  // The rows are read on the first call and kept, so the references handed out below stay good for
  // the rest of the run.
  static const tables::Registry<CloseUpCue> rows = tables::load_rows<CloseUpCue>(
      "src/bosses/salvage/data/salvage_closeup_cues.json", [](tables::Row& row) {
        CloseUpCue c;
        c.time = row.number("time");
        c.face = row.integer("face", 0, kFaceFrames - 1);
        c.overlay = row.integer("overlay", 0, kOverlays - 1);
        c.kick = row.number("kick");
        return c;
      });
  return rows;
}

const tables::Registry<std::vector<BannerPoint>>& layouts() {
  static const tables::Registry<std::vector<BannerPoint>> rows = tables::load_rows<std::vector<BannerPoint>>(
      "src/bosses/salvage/data/salvage_banner_faces.json", [](tables::Row& row) {
        const int faces = row.integer("faces", 1, kBannerFaces);
        // banner_layout finds a layout by position alone, so the third row has to be the one for
        // three faces.
        if (faces != row.index() + 1) row.problem("faces", "rows must stand in order, one face first");
        const std::vector<double> xs = row.numbers("x"), ys = row.numbers("y");
        if (static_cast<int>(xs.size()) != faces || static_cast<int>(ys.size()) != faces)
          row.problem("x", "a row gives one x and one y for each of its faces");
        std::vector<BannerPoint> points;
        // The shorter list sets the count: a row with three x and two y still gives two points,
        // and neither list is read past its end.
        for (size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) points.push_back({xs[i], ys[i]});
        return points;
      });
  return rows;
}

}  // namespace

const std::vector<CloseUpCue>& closeup_cues() {
  return cues().records();
}

const std::vector<BannerPoint>& banner_layout(int faces) {
  static const std::vector<BannerPoint> none;
  const tables::Registry<std::vector<BannerPoint>>& rows = layouts();
  // Three faces read row 2. Any count without a row gets the shared empty list, which is static
  // because a reference to it is returned.
  return faces >= 1 && faces <= rows.size() ? rows.at(faces - 1) : none;
}

void load_salvage_scene_tables() {
  cues();
  layouts();
}

}  // namespace game::salvage
