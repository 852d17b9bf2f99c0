// The folder's leaves, its turns, its sounds, its rise and fall, and its hand-over to the monologue.
#include "run/folder/tillwick_cutscene.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/scary_grumwald.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/tables.h"
#include "run/folder/art/folder_art.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kTextsPath = "src/run/folder/data/folder_texts.json";

const rt::SoundRef sfxCreepyKidLaugh{"sfxCreepyKidLaugh"};
const rt::SoundRef sfxPaperFlip{"sfxPaperFlip"};
const rt::SoundRef sfxBump{"sfxBump"};

constexpr double kLaughPriority = 50, kTurnPriority = 10, kFlipPitch = 1.2;
constexpr double kSpine = 320;
constexpr double kTurnShare = 8;   // a turn eases an eighth of the way a frame
constexpr double kRiseShare = 10;  // the folder rises a tenth of the way a frame
constexpr double kDropStart = 0.25, kDropGrowth = 0.5;
// Leaf 0 is the front cover, 1 the letter, 2 to 4 the photographs, 5 to 8 the log sheets and 9 the
// back cover; leaf() tests them in an order that relies on this numbering.
constexpr int kLetterLeaf = 1, kFirstPictureLeaf = 2, kFirstLogLeaf = 5, kBackCover = 9;
// The letter: from 15 right of the spine, 28 below the top; the log sides from 31 (front) or 334 - 277
// (back, read as the leaf lies turned) at 45; lines wrap at 262.
// The log sides follow the letter in the table: row r (from 1) is side kLogSides0 + r.
constexpr int kLogSides = 7, kLogSides0 = 7, kLogEntries = 3;
constexpr double kLetterX = 15, kLetterY = 28, kLetterLine = 14;
constexpr double kFrontX = 31, kBackX = 334, kBackReach = 277, kLogY = 45, kLogLine = 24;
constexpr double kWrap = 262;
// The log sides' ink: the four base colours of the sheet's font mapped to blue-greys.
const PaletteRow kLogInk = {rgb(0xFFFFFF), rgb(0xB9B9CD), rgb(0x6463D6), rgb(0x000000)};

// Loaded and checked on the first call, then kept in a function-local static, so later calls
// return the same rows.
const tables::Registry<std::string>& text_rows() {
  static const tables::Registry<std::string> t = tables::load_shipped<std::string>(
      kTextsPath,
      [](tables::File& file, tables::Registry<std::string>& into) -> const std::vector<std::string>& {
        // The letter, then the seven log sides in order.
        file.expect_rows(1 + kLogSides, "sides");
        int dated = 0;
        into.fill(file, [&dated](tables::Row& row) {
          const int side = row.integer("side", 0, oTillwickCutscene::kTexts - 1);
          // Row 0 must be side 0, row 1 side 8 and row 7 side 14; folder_texts() repeats this sum
          // to place the rows.
          const int expected = row.index() == 0 ? 0 : kLogSides0 + row.index();
          if (side != expected)
            row.problem("side", "the letter comes first, then the log sides 8 to 14 in order");
          if (side == 0) {
            std::string letter;
            // Each paragraph brings its own blank line, so the signature added last stands apart
            // from the text.
            for (const std::string& p : row.texts("paragraphs")) letter += p + "\n\n";
            const std::string signature = row.text("signature");
            if (signature.empty()) row.problem("signature", "the letter is signed");
            return letter + signature;
          }
          std::string text = row.text("text");
          // Only the first log side must carry a date; a later side without one adds nothing to
          // the count of entries.
          if (side == kLogSides0 + 1 && !row.has("date"))
            row.problem("date", "the log opens with a dated entry");
          if (row.has("date")) {
            text = row.text("date") + "\n" + text;
            ++dated;
          }
          return text;
        });
        if (dated != kLogEntries) file.problem("the log holds three dated entries");
        return file.finish();
      });
  return t;
}

}  // namespace

const std::vector<std::string>& folder_texts() {
  static const std::vector<std::string> texts = [] {
    // Sized for each side number up front, so sides 1 to 7, which have no row, stay empty strings
    // and draw_page() skips them.
    std::vector<std::string> out(oTillwickCutscene::kTexts);
    const auto& rows = text_rows();
    for (int r = 0; r < rows.size(); ++r) {
      const int side = r == 0 ? 0 : kLogSides0 + r;
      if (side < oTillwickCutscene::kTexts) out[static_cast<size_t>(side)] = rows.at(r);
    }
    return out;
  }();
  return texts;
}

void oTillwickCutscene::on_create() {
  rt::audio_play_sound(sfxCreepyKidLaugh, kLaughPriority, false);
  rt::World::get().app_surface_auto_draw = true;
  rt::texturegroup_load(kDocumentFolderGroup);
  CostFont = salvage_sheet_font();
  TextArray = folder_texts();
}

// Works out one leaf's pose, picture and texts from its PageTurn without drawing. An index outside
// the folder gives back an untouched Leaf.
oTillwickCutscene::Leaf oTillwickCutscene::leaf(int i) const {
  Leaf l;
  if (i < 0 || i >= kLeaves) return l;
  // The turn becomes a horizontal scale about the spine: 0 gives 1 (flat on the right), 0.5 gives
  // 0 (edge on), 1 gives -1 (flat on the left, mirrored). The sign of f therefore picks the side
  // that shows.
  const double f = std::cos(PageTurn[static_cast<size_t>(i)] * M_PI);
  l.xscale = f;
  const auto text = [&](int index, double x, double xscale, bool log) {
    // The last log leaf, 8, asks for side 15 on its back, which no row fills; an index past the
    // array must be dropped here because draw_page() indexes without a check.
    if (index < static_cast<int>(TextArray.size()))
      l.texts.push_back({index, x, Offset + (log ? kLogY : kLetterY), xscale, log});
  };
  if (i == 0) {
    l.sprite = sTillwick_Folder;
    l.frame = f > 0 ? 2 : 0;
  } else if (i == kBackCover) {
    l.sprite = sTillwick_Folder;
    l.frame = f > 0 ? 1 : 3;
  } else if (i == kLetterLeaf) {
    l.sprite = sTillwick_Paper;
    l.frame = 1;
    if (f > 0) text(0, kSpine + kLetterX * f, f, false);
  } else if (i < kFirstLogLeaf) {
    l.sprite = sTillwick_Paper;
    // Leaf 2 shows frame 2 in front and 3 behind, leaf 4 shows 6 and 7.
    l.frame = 2 * (i - kFirstPictureLeaf) + (f > 0 ? 2 : 3);
  } else {
    l.sprite = sTillwick_Paper;
    l.frame = 0;
    // Leaf 5 carries sides 8 and 9, leaf 6 sides 10 and 11. The inset shrinks with f, so the text
    // stays fixed to the narrowing paper.
    if (f > 0) text(2 * i - 2, kSpine + kFrontX * f, f, true);
    // The scale is -f, which is positive here, so the writing is not mirrored with the leaf. Fully
    // turned, it starts at 334 - 277 = 57 and wraps at 262, ending at 319, just short of the
    // spine.
    if (f < 0) text(2 * i - 1, kBackX + kBackReach * f, -f, true);
  }
  return l;
}

void oTillwickCutscene::draw_page(int i) const {
  const Leaf l = leaf(i);
  if (l.sprite < 0) return;
  rt::draw_sprite_ext(l.sprite, l.frame, kSpine, Offset, l.xscale, 1, 0, rt::c_white, 1);
  // The font and alignment are read first and put back at the end, so whatever draws next keeps
  // its own settings.
  const int font = rt::draw_get_font();
  const int halign = rt::draw_get_halign(), valign = rt::draw_get_valign();
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  for (const LeafText& t : l.texts) {
    const std::string& s = TextArray[static_cast<size_t>(t.index)];
    if (s.empty()) continue;
    if (t.log) {
      rt::draw_set_font(CostFont);
      set_recolour(kLogInk);
      rt::draw_text_ext_transformed(t.x, t.y, s, kLogLine, kWrap, t.xscale, 1, 0);
      // Without this reset the ink recolouring would carry over to the leaves drawn after this
      // one.
      rt::shader_reset();
    } else {
      rt::draw_set_font(global::FontW97Black);
      rt::draw_text_ext_transformed(t.x, t.y, s, kLetterLine, kWrap, t.xscale, 1, 0);
    }
  }
  rt::draw_set_font(font);
  rt::draw_set_halign(halign);
  rt::draw_set_valign(valign);
}

void oTillwickCutscene::on_draw() {
  // The unturned leaves go from the back cover down to CurrentPage, leaving the current one on
  // top. Each is drawn before its turn is eased towards 0.
  for (int i = kLeaves - 1; i >= CurrentPage; --i) {
    draw_page(i);
    PageTurn[static_cast<size_t>(i)] += (0 - PageTurn[static_cast<size_t>(i)]) / kTurnShare;
  }
  // The turned leaves go upwards, so the latest turned lies on top. They ease towards 1: 0, 0.125,
  // 0.234 and so on. The second bound keeps the index valid should CurrentPage exceed the number
  // of leaves.
  for (int i = 0; i < CurrentPage && i < kLeaves; ++i) {
    draw_page(i);
    PageTurn[static_cast<size_t>(i)] += (1 - PageTurn[static_cast<size_t>(i)]) / kTurnShare;
  }
  // Right and left pressed together cancel out.
  int flip = int(input_check_pressed(slot::Right)) - int(input_check_pressed(slot::Left));
  if (Frame < kCoverOpens) flip = 0;
  // Opens the cover without the player, whatever was pressed in this frame; earlier presses are
  // dropped by the line above.
  if (Frame == kCoverOpens) flip = 1;
  // Leaving is final: once CurrentPage is kLeaving, no press brings the folder back.
  if (CurrentPage != kLeaving) CurrentPage += flip;
  CurrentPage = std::clamp(CurrentPage, 0, kLeaving);
  // Closing the folder back to page 0 is silent, as is pressing left when it is already there.
  if (flip != 0 && CurrentPage != 0) {
    if (CurrentPage == kLeaving)
      rt::audio_play_sound(sfxBump, kTurnPriority, false);
    else
      rt::audio_play_sound(sfxPaperFlip, kTurnPriority, false, 1, 0, kFlipPitch);
  }
  // While Frame is negative the folder keeps its Offset.
  if (Frame >= 0) {
    if (CurrentPage != kLeaving) {
      Offset -= Offset / kRiseShare;
    } else {
      // The fixed part gets the fall going from rest, where growth alone would add nothing: 0,
      // 0.25, 0.625, 1.1875.
      Offset += kDropStart + Offset * kDropGrowth;
      if (Offset > kBelowScreen) {
        // The monologue's instance is created before this one goes, and the return leaves the
        // method at once after the destruction.
        rt::instance_create_depth<oScaryGrumwald>(0, 0, 0);
        rt::instance_destroy(this);
        return;
      }
    }
  }
  Frame += 1;
}

void register_tillwick_cutscene() {
  // Fills the text cache at registration, so the table is read and checked then and not when the
  // folder first opens.
  folder_texts();
  rt::register_type<oTillwickCutscene>();
}

}  // namespace game
