// The vent map: the cells, the audio lure, the crawler marks and the salvage boss's wires.
#include "office/monitor/vents.h"

#include <algorithm>
#include <cmath>

#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "roster/vents/bb.h"
#include "roster/vents/jj.h"
#include "roster/vents/mr_gorrum.h"
#include "roster/vents/plain_crawlers.h"
#include "roster/vents/sinnet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {
int AudioLureX = game::kNoLureX;
int AudioLureY = game::kNoLureY;
}  // namespace global

namespace game {

namespace {

const rt::SpriteRef sVentButton{"sVentButton"};
const rt::SpriteRef sVentAnimatronic{"sVentAnimatronic"};
const rt::SpriteRef sBossSalvage_Wires{"sBossSalvage_Wires"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};

constexpr int kFramesPerSecond = 60;
// Column 0, row 0 stands at (320, 164). With a step of 80 the columns run from x 160 to 480 and
// the rows from y 84 to 244.
constexpr double kCellCentreX = 320, kCellCentreY = 164, kCellStep = 80;

// Gives each crawler type a plain function of the same signature, which is what a slot stores. The
// copy turns each T pointer into a VentCrawler pointer, so T must derive from VentCrawler.
template <class T>
std::vector<VentCrawler*> crawlers_of() {
  std::vector<T*> all = rt::instances_of<T>();
  return {all.begin(), all.end()};
}

// The position in this list is both the sixth of the second a crawler gets and the frame of its
// mark in the sheet. Reordering it swaps the pictures as well as the times, and a seventh entry
// would need the timer arithmetic in vent_crawler_marks changed too.
const std::array<VentCrawlerSlot, 6> kCrawlerSlots = {{{anim::BB, crawlers_of<oBB>},
                                                       {anim::JJ, crawlers_of<oJJ>},
                                                       {anim::ToyZibbet, crawlers_of<oToyZibbet>},
                                                       {anim::WitheredVimsy, crawlers_of<oWitheredVimsy>},
                                                       {anim::Sinnet, crawlers_of<oSinnet>},
                                                       {anim::MrGorrum, crawlers_of<oMrGorrum>}}};

// Directions as the map turns its pieces: 0 right, 90 up, 180 left, 270 down (y grows downward).
int direction(const std::array<int, 2>& from, const std::array<int, 2>& to) {
  // A sideways difference decides first, so a diagonal step counts as left or right. Two equal
  // cells come out as 270.
  int dx = to[0] - from[0], dy = to[1] - from[1];
  if (dx > 0) return 0;
  if (dx < 0) return 180;
  return dy < 0 ? 90 : 270;
}

// A corner's turn, by the way the wire came in and the way it goes on.
int corner_rotation(int entered, int leaves) {
  struct Turn {
    int entered, leaves, rotation;
  };
  // Each rotation stands twice because a bend can be walked both ways: down then right and left
  // then up both join the top and right edges, rotation 180. Only right-angle turns are listed; a
  // pair such as right then left falls through to 0.
  static constexpr Turn kTurns[] = {{270, 180, 270}, {270, 0, 180},  {90, 180, 0}, {90, 0, 90},
                                    {180, 90, 180},  {180, 270, 90}, {0, 90, 270}, {0, 270, 0}};
  for (const Turn& t : kTurns)
    if (t.entered == entered && t.leaves == leaves) return t.rotation;
  return 0;
}

// A vanishing wire blinks: shown during the even runs of four frames of its vanishing.
bool wire_shown(const oSalvage_VentCrawler& wire) {
  if (!wire.Vanishing) return true;
  // VanishFrame 0 to 3 shows the wire, 4 to 7 hides it, 8 to 11 shows it again.
  return rt::imod_floor(wire.VanishFrame / 4, 2) == 0;
}

bool lure_on(int vx, int vy) {
  return global::AudioLureX == vx && global::AudioLureY == vy;
}

}  // namespace

VentSpot vent_cell_spot(int vx, int vy) {
  return {kCellCentreX + kCellStep * vx, kCellCentreY + kCellStep * vy};
}

const std::array<VentCrawlerSlot, 6>& vent_crawler_slots() {
  return kCrawlerSlots;
}

std::vector<WirePiece> wire_pieces(const std::vector<std::array<int, 2>>& path, bool vanishing) {
  std::vector<WirePiece> out;
  // Starts at the second cell: the first only tells which way the wire came in, so a path of one
  // cell or none gives no pieces. For (0, -2), (0, -1), (1, -1) the result is a corner in (0, -1)
  // with rotation 180 and frame 5, then a head in (1, -1) with rotation 0 and frame 1.
  for (size_t i = 1; i < path.size(); ++i) {
    const auto& p = path[i - 1];
    const auto& c = path[i];
    bool head = i + 1 == path.size();
    WirePiece w;
    w.cell_x = c[0];
    w.cell_y = c[1];
    int in = direction(p, c);
    if (head) {
      w.kind = 0;
      w.rotation = in;
    } else {
      int on = direction(c, path[i + 1]);
      w.kind = on == in ? 1 : 2;
      w.rotation = w.kind == 1 ? in : corner_rotation(in, on);
    }
    // Kinds 0, 1 and 2 give frames 1, 3 and 5. Only the head has a vanishing picture, frame 0; the
    // rest of the wire keeps its frames.
    w.frame = w.kind * 2 + 1;
    if (head && vanishing) w.frame = 0;
    out.push_back(w);
  }
  return out;
}

void build_vent_grid(const oCameraUI& monitor) {
  global::AudioLureX = kNoLureX;
  global::AudioLureY = kNoLureY;
  // Rows outside, columns inside, so cell (2, 1) is created last. draw_crawler_marks counts on
  // that cell being drawn over the others, so keep this order.
  for (int vy = kVentMinY; vy <= kVentMaxY; ++vy)
    for (int vx = kVentMinX; vx <= kVentMaxX; ++vx) {
      VentSpot s = vent_cell_spot(vx, vy);
      auto* cell = rt::instance_create_depth<oVentButton>(monitor.x + s.x, monitor.y + s.y, -1);
      cell->ButtonID = {vx, vy};
    }
}

// ---- oVentButton ----

void oVentButton::on_create() {
  sprite_index = sVentButton;
  image_speed = 0;
  // The cell's shown height, kept because y itself moves when the vent map is hidden.
  BaseY = y;
  Timer = 0;
  frames_ = 0;
}

void oVentButton::on_step() {
  // Placed before the click test below, so the test sees the cell where it stands this frame.
  place_for_system(*this, BaseY, monitor_system::kVents);
  // Counting whole frames keeps Timer from gathering rounding errors. It runs from 0 to 59/60 and
  // starts again, never reaching 1.
  frames_ = (frames_ + 1) % kFramesPerSecond;
  Timer = static_cast<double>(frames_) / kFramesPerSecond;
  if (global::CamUp && system_shown(monitor_system::kVents) && clicked_on_monitor(*this)) clicked();
}

void oVentButton::clicked() {
  // A wire's head on this cell is ensnared, and then the lure stays where it is.
  bool wire_here = false;
  // Does not stop at the first match: every wire with its head in this cell is destroyed by one
  // click.
  for (oSalvage_VentCrawler* wire : rt::instances_of<oSalvage_VentCrawler>()) {
    if (wire->VentX != cell_x() || wire->VentY != cell_y()) continue;
    wire_here = true;
    wire->destroy_crawler();
  }
  if (wire_here) return;
  global::AudioLureX = cell_x();
  global::AudioLureY = cell_y();
  if (sfxCamSwitch >= 0) rt::audio_play_sound(sfxCamSwitch, 10, false);
}

void oVentButton::on_draw() {
  rt::shader_set(TransparencyShader);
  rt::draw_sprite(sVentButton, lure_on(cell_x(), cell_y()) ? 1 : 0, x, y);
  draw_wires();
  draw_crawler_marks();
  rt::shader_reset();
}

// Each cell goes through all wires but paints only the pieces lying in it, at its own position, so
// the pieces move away with the cell when the map is hidden. A piece outside the grid is painted
// by no cell.
void oVentButton::draw_wires() {
  for (const oSalvage_VentCrawler* wire : rt::instances_of<oSalvage_VentCrawler>())
    for (const WirePiece& p : shown_wire_pieces(*wire)) {
      if (p.cell_x != cell_x() || p.cell_y != cell_y()) continue;
      rt::draw_sprite_ext(sBossSalvage_Wires, p.frame, x, y, 1, 1, p.rotation, rt::c_white, 1);
    }
}

void oVentButton::draw_crawler_marks() {
  // Every cell would paint the same mark at the crawler's cell; the last cell of the grid, drawn over
  // all the others, paints it once.
  if (cell_x() != kVentMaxX || cell_y() != kVentMaxY || !system_shown(monitor_system::kVents)) return;
  VentSpot here = vent_cell_spot(cell_x(), cell_y());
  // Works back to the monitor origin from this cell's place: x 1120 less 480 gives 640 for a
  // monitor at x 640. BaseY is used because y may hold the hidden position.
  double ox = x - here.x, oy = BaseY - here.y;
  for (const VentMark& m : vent_crawler_marks(Timer))
    rt::draw_sprite(sVentAnimatronic, m.slot, ox + m.x, oy + m.y);
}

std::vector<WirePiece> shown_wire_pieces(const oSalvage_VentCrawler& wire) {
  if (!wire_shown(wire)) return {};
  return wire_pieces(wire.Path, wire.Vanishing);
}

std::vector<VentMark> vent_crawler_marks(double timer) {
  // Frame 10 of the second gives 10/60 * 6, which floating point may leave just under 1; the small
  // addition keeps it in slot 1. The clamp puts a timer of exactly 1 in slot 5 instead of past the
  // list.
  int slot = std::clamp(static_cast<int>(std::floor(timer * 6 + 1e-9)), 0, 5);
  const VentCrawlerSlot& c = kCrawlerSlots[static_cast<size_t>(slot)];
  std::vector<VentMark> out;
  // A crawler without a level leaves its sixth of the second empty; the turn does not pass to the
  // next one, so the rhythm of the others stays the same.
  if (ai_level(c.id) <= 0) return out;
  for (const VentCrawler* crawler : c.instances()) {
    int vy = crawler->VentY;
    if (vy > kVentMaxY) continue;  // at the office
    VentSpot s = vent_cell_spot(crawler->VentX, vy);
    out.push_back({slot, s.x, s.y});
  }
  return out;
}

void register_vents() {
  rt::register_type<oVentButton>();
  NG_GLOBAL(AudioLureX);
  NG_GLOBAL(AudioLureY);
}

}  // namespace game
