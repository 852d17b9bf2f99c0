// A frame of Gumbert's Slots: the machine's background and bought lines, the reels run and judged, the
// frame with its pay table, the pay-out, the win's flash, and the buttons, whose availability is settled
// before the frame's click.
#include "minigames/slots/gumberts_slots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Draws a three-reel slot machine and advances it in the same pass. A bet moves tokens from the
// balance into Bet; a spin loads three step counters, each longer than the one before, and the
// last reel's stop turns the bought lines into TokenQueue and LinesToDraw. pay_out() then drains
// the queue while flash() counts FlashTimer down, and the end of that count clears the bet for the
// next round. The order in on_draw() matters: reels, pay-out and flash run before the buttons are
// tested, so a click meets the state already settled for that frame.
constexpr const char* kSymbolsPath = "src/minigames/data/slot_symbols.json";
constexpr int kStripLength = 54, kRows = 5;
// A reel moves 5 steps of 2 px, so 10 px a frame, and 32 / 2 = 16 steps bring in one symbol. Spins
// are counted in whole symbols, which is why a reel stops with its offset back at 0.
constexpr int kStep = 2, kStepsPerFrame = 5, kSymbolHeight = 32, kStepsPerSymbol = kSymbolHeight / kStep;
constexpr double kReelX = 64, kReelWidth = 32;
constexpr int kFlashFrames = 60, kFlashBlink = 10, kTrophyQueue = 40, kStake = 10;
// The spin's symbols: the first reel's, and what each further reel adds.
constexpr int kFirstLow = 8, kFirstHigh = 16, kMoreLow = 5, kMoreHigh = 10;
// The buttons' left edges and size.
constexpr double kButtonX[3] = {48, 80, 112}, kButtonY = 128, kButtonW = 32, kButtonH = 16;
// Each line's ends as drawn.
constexpr double kLineEnds[kPayLines][4] = {
    {51, 71, 155, 71}, {51, 39, 155, 39}, {51, 103, 155, 103}, {51, 19, 155, 123}, {51, 123, 155, 19}};

const rt::SpriteRef sGS_Symbols{"sGS_Symbols"};
const rt::SpriteRef sGS_Machine{"sGS_Machine"};
const rt::SpriteRef sGS_Buttons{"sGS_Buttons"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
const rt::SoundRef sfxBitDash{"sfxBitDash"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxTally{"sfxTally"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

const tables::Registry<SlotSymbol>& table() {
  static const tables::Registry<SlotSymbol> r =
      tables::load_rows<SlotSymbol>(kSymbolsPath, [](tables::Row& row) {
        SlotSymbol s;
        s.symbol = row.integer("symbol", 0, 5);
        // The symbol number doubles as the index into the records in is_wild() and face_value(),
        // so the rows must stand in that order.
        if (s.symbol != row.index()) row.problem("symbol", "the symbols in frame order from 0");
        s.face_value = row.integer("face_value", 0, 1000);
        s.copies = row.integer("copies", 0, kStripLength);
        s.wild = row.flag("wild");
        return s;
      });
  return r;
}

bool is_wild(int symbol) {
  const auto& all = slot_symbols();
  return symbol >= 0 && symbol < static_cast<int>(all.size()) && all[static_cast<size_t>(symbol)].wild;
}

int face_value(int symbol) {
  const auto& all = slot_symbols();
  return symbol >= 0 && symbol < static_cast<int>(all.size()) ? all[static_cast<size_t>(symbol)].face_value
                                                              : 0;
}

// Two symbols that may stand on one winning line.
bool match(int a, int b) {
  // This is not transitive: a wild matches both 1 and 2, yet 1 does not match 2.
  return a == b || is_wild(a) || is_wild(b);
}

void draw_line(const double (&e)[4]) {
  rt::draw_line_width(e[0], e[1], e[2], e[3], 2);
  rt::draw_circle(e[0], e[1], 2, false);
  rt::draw_circle(e[2], e[3], 2, false);
}

bool pointer_on(SlotButton b) {
  const double mx = minigame_mouse_x(), my = minigame_mouse_y(), left = kButtonX[static_cast<int>(b)];
  // The right and bottom edges are excluded, so x 80 belongs to the second button alone and one
  // click presses at most one.
  return mx >= left && mx < left + kButtonW && my >= kButtonY && my < kButtonY + kButtonH;
}

}  // namespace

void load_slot_symbols() {
  table();
}

const std::vector<SlotSymbol>& slot_symbols() {
  return table().records();
}

std::vector<int> slot_strip() {
  std::vector<int> strip;
  for (const SlotSymbol& s : slot_symbols())
    strip.insert(strip.end(), static_cast<size_t>(s.copies), s.symbol);
  // A table that falls short still fills the five rows the machine shows.
  while (strip.size() < static_cast<size_t>(kRows)) strip.push_back(0);
  // The filler symbols are shuffled in with the rest. judge() reads rows up to 3 without a size
  // check and relies on the padding above.
  rt::shuffle(strip);
  return strip;
}

int line_pays(int a, int b, int c) {
  // All three pairs are tested because a wild in the middle would pass the first two: 1, wild, 2
  // fails only on the outer pair.
  if (!match(a, b) || !match(b, c) || !match(a, c)) return -1;
  // The highest face is taken so that a wild does not lower the line's pay; this needs the table
  // to give wilds no higher face than the plain symbols.
  return std::max({face_value(a), face_value(b), face_value(c)});
}

// ---- oMinigame_GumbertsSlots ----

void oMinigame_GumbertsSlots::on_create() {
  for (auto& strip : Slots) strip = slot_strip();
  // Outside the office nothing won is credited: a stake to play with.
  if (rt::room_name() != "Office") global::Tokens = kStake;
}

double oMinigame_GumbertsSlots::token_floor() {
  if (rt::room_name() != "Office") return 0;
  const oCamera* c = rt::instance_first<oCamera>();
  // Without a camera in the room there is no floor, and the whole balance may be bet.
  return c ? c->MinTokens : 0;
}

bool oMinigame_GumbertsSlots::available(SlotButton b) const {
  const double spare = global::Tokens - token_floor();
  switch (b) {
    case SlotButton::BetOne:
      return spare > 0 && Bet < kPayLines;
    case SlotButton::BetMax:
      // The spare tokens must cover every line still unbought: with 2 lines bought, 3 tokens are
      // needed, the same sum press() takes.
      return spare >= kPayLines - Bet && Bet < kPayLines;
    case SlotButton::Spin:
      // The third reel's counter stands for all three, since spin() makes it the longest.
      // FlashTimer keeps a new spin out until the last win has been shown and the bet cleared.
      return FlashTimer == 0 && SpinTimer[2] == 0 && Bet > 0;
  }
  return false;
}

void oMinigame_GumbertsSlots::draw_background() const {
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kHandheldDarkest);
  rt::draw_rectangle(0, 16, 56 - 1, 128 - 1, false);
  rt::draw_rectangle(152, 16, 160 - 1, 128 - 1, false);
  rt::draw_set_colour(kHandheldLightest);
  rt::draw_rectangle(56, 24, 152 - 1, 120 - 1, false);
  rt::draw_set_colour(kHandheldLight);
  for (int n = 0; n < std::min(Bet, kPayLines); ++n) draw_line(kLineEnds[n]);
  rt::draw_set_colour(rt::c_white);
}

void oMinigame_GumbertsSlots::run_reels() {
  for (int r = 0; r < kReels; ++r) {
    std::vector<int>& strip = Slots[static_cast<size_t>(r)];
    double& offset = SlotsOffsets[static_cast<size_t>(r)];
    int& steps = SpinTimer[static_cast<size_t>(r)];
    // The strips are drawn before they move, so the screen shows the position reached in the frame
    // before.
    for (int row = 0; row < kRows && row < static_cast<int>(strip.size()); ++row)
      rt::draw_sprite(sGS_Symbols, strip[static_cast<size_t>(row)], kReelX + kReelWidth * r,
                      kSymbolHeight * row + std::floor(offset));
    // A reel at rest leaves here; otherwise its stop sound, and the judging on the last reel,
    // would repeat each frame.
    if (steps <= 0) continue;
    for (int i = 0; i < kStepsPerFrame && steps > 0; ++i) {
      --steps;
      offset += kStep;
      if (offset >= kSymbolHeight) {
        // The last entry comes round to the front, so the symbols travel down. After 8 symbols on
        // a strip of 54, row 0 shows what was entry 46.
        std::rotate(strip.rbegin(), strip.rbegin() + 1, strip.rend());
        offset = 0;
      }
    }
    if (steps == 0) {
      play(sfxBitCrunch);
      // By now the two earlier reels have stopped, so the rows judged are the ones that stay on
      // show.
      if (r == kReels - 1) judge();
    }
  }
}

void oMinigame_GumbertsSlots::judge() {
  // This length stands only if a line wins; the end of the method cuts it to 1 otherwise.
  FlashTimer = kFlashFrames;
  bool won = false;
  for (int n = 0; n < std::min(Bet, kPayLines); ++n) {
    const int(&rows)[kReels] = kLineRows[n];
    const int pays = line_pays(Slots[0][static_cast<size_t>(rows[0])], Slots[1][static_cast<size_t>(rows[1])],
                               Slots[2][static_cast<size_t>(rows[2])]);
    // Only a negative result is a loss. A line that pays 0 still counts as won and flashes.
    if (pays < 0) continue;
    won = true;
    play(sfxBitCollect);
    // Wins add up across lines, and onto tokens still waiting from an earlier spin, since a queue
    // above 60 outlasts the flash.
    TokenQueue += pays;
    LinesToDraw[static_cast<size_t>(n)] = true;
  }
  // With 1 left, flash() reaches 0 later in this same frame, so a lost bet is cleared at once and
  // the buttons open again.
  if (!won) FlashTimer = 1;
}

void oMinigame_GumbertsSlots::pay_out() {
  if (TokenQueue > 0) {
    // The test looks at what is still waiting, before this frame's token leaves: the queue has to
    // reach 40, whatever the total earned.
    if (TokenQueue >= kTrophyQueue) get_trophy(Trophy::SlotsJackpot);
    add_tokens_silently(1);
    count_game_tokens(minigame::GumbertsSlots, 1);
    // Stakes are not subtracted here, so the score is the sum of the pay-outs and not the net
    // gain.
    ++TotalEarnings;
    --TokenQueue;
    play(sfxTally);
    raise_score(global::HiScores, minigame::GumbertsSlots, TotalEarnings);
    raise_score(global::HiScoresOverall, minigame::GumbertsSlots, TotalEarnings);
  }
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  draw_handheld_text(4, 132, std::string("$").append(std::to_string(TotalEarnings)), kHandheldDarkest);
}

void oMinigame_GumbertsSlots::flash() {
  if (FlashTimer <= 0) return;
  // The lines show while FlashTimer / 10 is even: at 60, from 49 to 40, from 29 to 20 and from 9
  // down to 1.
  if ((FlashTimer / kFlashBlink) % 2 == 0) {
    rt::draw_set_alpha(1);
    rt::draw_set_colour(kHandheldDark);
    for (int n = 0; n < kPayLines; ++n)
      if (LinesToDraw[static_cast<size_t>(n)]) draw_line(kLineEnds[n]);
    rt::draw_set_colour(rt::c_white);
  }
  // The bet is kept until the count ends, so the bought lines stay drawn behind the reels during
  // the flash.
  if (--FlashTimer == 0) {
    Bet = 0;
    LinesToDraw.fill(false);
  }
}

void oMinigame_GumbertsSlots::spin() {
  play(sfxBitDash);
  // Each counter builds on the one before, so the reels stop left to right. Draws of 8, 5 and 5
  // symbols give 128, 208 and 288 steps, which end in frames 26, 42 and 58.
  SpinTimer[0] = kStepsPerSymbol * static_cast<int>(rt::irandom_range(kFirstLow, kFirstHigh));
  SpinTimer[1] = SpinTimer[0] + kStepsPerSymbol * static_cast<int>(rt::irandom_range(kMoreLow, kMoreHigh));
  SpinTimer[2] = SpinTimer[1] + kStepsPerSymbol * static_cast<int>(rt::irandom_range(kMoreLow, kMoreHigh));
  // The rows on show stay; the rest of each strip comes round in a new order.
  for (auto& strip : Slots) {
    if (strip.size() <= static_cast<size_t>(kRows)) continue;
    // Only entries from 5 on are reordered; shuffling the first five would make the symbols on
    // screen jump when the spin starts.
    std::vector<int> behind(strip.begin() + kRows, strip.end());
    rt::shuffle(behind);
    std::copy(behind.begin(), behind.end(), strip.begin() + kRows);
  }
}

void oMinigame_GumbertsSlots::press(SlotButton b) {
  switch (b) {
    case SlotButton::BetOne:
      play(sfxBump);
      global::Tokens -= 1;
      ++Bet;
      break;
    case SlotButton::BetMax:
      play(sfxBump);
      // The price is worked out from the old Bet, so it has to be taken before Bet is raised.
      global::Tokens -= kPayLines - Bet;
      Bet = kPayLines;
      break;
    case SlotButton::Spin:
      spin();
      break;
  }
}

void oMinigame_GumbertsSlots::on_draw() {
  // An office pause shuts out clicks only; reels, pay-outs and the flash run on.
  const bool open = !office_pauses_minigames();
  draw_on_minigame_screen([&] {
    draw_background();
    run_reels();
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite(sGS_Machine, 0, 0, 0);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    // The symbol's number sets its row in the pay table, 16 px apart from y 7. Wilds get no price.
    for (const SlotSymbol& s : slot_symbols())
      if (!s.wild) draw_handheld_text(30, 7 + 16 * s.symbol, std::to_string(s.face_value), kHandheldDarkest);
    pay_out();
    flash();
    bool ready[3];
    for (int i = 0; i < 3; ++i) {
      // The answer is stored once, so the frame drawn for a button (even when open, odd when not)
      // agrees with whether it takes this click.
      ready[i] = available(static_cast<SlotButton>(i));
      rt::draw_sprite(sGS_Buttons, 2 * i + (ready[i] ? 0 : 1), kButtonX[i], kButtonY);
    }
    if (open && rt::mouse_check_button_pressed(rt::mb::left))
      for (int i = 0; i < 3; ++i)
        if (ready[i] && pointer_on(static_cast<SlotButton>(i))) press(static_cast<SlotButton>(i));
  });
}

void register_gumberts_slots() {
  // Reading the table here brings up its problems at registration and not in the first game.
  load_slot_symbols();
  rt::register_type<oMinigame_GumbertsSlots>();
}

}  // namespace game
