// A frame of Hare Pairs and of MATCH!: the pause, the deal, Zibbet, the cards eased to their slots and
// clicked, the result and its restart, the bottom bar and the clocks; and the dead-end test after every
// removed pair.
#include "minigames/pairs/hare_pairs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_table.h"
#include "minigames/pairs/art/pairs_art.h"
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

// Plays a card-matching game in one pass per draw: play_frame deals if needed, paints, moves and
// hit-tests the cards, then advances the clocks. CardDeck and CardPositions are parallel lists
// whose first kPairsBoard entries lie on the board while the rest wait as the deck, so erasing a
// pair moves later cards up into the gaps. When no move is left, remove_pair sets Dead and
// DeathFrames counts towards the next deal. The microgame reuses this flow with its own deck, pace
// and results.
constexpr const char* kLayoutsPath = "src/minigames/data/match_layouts.json";
constexpr int kFaces = 6, kCardsPerFace = 8;
constexpr int kPayout = 45, kTrophySeconds = 25;
// A won attempt counts from here, so it deals again sooner; a lost board flies away after kFlyAway.
constexpr double kWonStart = 60, kFlyAway = 90, kDealAgain = 120;
constexpr int kBlinkEvery = 10, kBlinkStep = 5, kFirstBlinkLow = 60, kFirstBlinkHigh = 120;
constexpr int kBlinkLow = 60, kBlinkHigh = 240, kWonBeat = 15, kLostBeat = 30;
constexpr double kZibbetX = 120, kBarTop = 128, kTextY = 132, kDeckX = 4, kTimeX = 156;
constexpr int kMicroLevels = 3;

const rt::SpriteRef sHP_Cards{"sHP_Cards"};
const rt::SpriteRef sHP_Zibbet{"sHP_Zibbet"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitPlace{"sfxBitPlace"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

// One fixed board for a microgame level. The cards are face numbers 0 to 5, row after row, with no
// mark between rows.
struct Layout {
  int level = 0;
  std::vector<int> cards;
};

const tables::Registry<Layout>& layouts() {
  static const tables::Registry<Layout> r = tables::load_rows<Layout>(kLayoutsPath, [](tables::Row& row) {
    Layout l;
    l.level = row.integer("level", 0, kMicroLevels - 1);
    const std::vector<std::string> rows = row.texts("rows");
    int counts[kFaces] = {};
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string& line = rows[i];
      // Only the last row may be short. Since the rows are joined into one list, a short row
      // earlier would shift every card after it into the wrong column.
      const bool last = i + 1 == rows.size();
      if (line.empty() || line.size() > static_cast<size_t>(kPairsColumns) ||
          (!last && line.size() != static_cast<size_t>(kPairsColumns)))
        row.problem("rows", "rows of 5 cards, the last of 1 to 5");
      for (char ch : line) {
        // A letter outside the range is skipped after the report, because it would index past the
        // end of counts.
        if (ch < 'A' || ch >= 'A' + kFaces) {
          row.problem("rows", "the letters A to F");
          continue;
        }
        l.cards.push_back(ch - 'A');
        ++counts[ch - 'A'];
      }
    }
    if (l.cards.empty() || l.cards.size() > static_cast<size_t>(kPairsBoard))
      row.problem("rows", "1 to 20 cards");
    // Cards leave only in equal pairs, so a face with an odd count could never be cleared.
    for (int n : counts)
      if (n % 2 != 0) row.problem("rows", "every face an even number of times");
    return l;
  });
  return r;
}

// Lowers a time score to `score` where it is higher.
void lower_score(std::vector<double>& scores, int game, double score) {
  const size_t i = static_cast<size_t>(game);
  // New entries start at the game's no-score value. For a timed game a 0 would be lower than every
  // real time and block all records.
  if (scores.size() <= i) scores.resize(i + 1, no_score(game));
  if (scores[i] > score) scores[i] = score;
}

}  // namespace

CardSpot card_slot(int place) {
  // With five columns, place 7 is column 2, row 1.
  return {static_cast<double>(kCardWidth * (place % kPairsColumns)),
          static_cast<double>(kCardHeight * (place / kPairsColumns))};
}

bool cards_touch(int a, int b) {
  if (a == b) return false;
  // Neighbours include diagonals, so places 0 and 6 touch. Places 4 and 5 do not, though
  // consecutive: they sit in columns 4 and 0.
  return std::abs(a % kPairsColumns - b % kPairsColumns) < 2 &&
         std::abs(a / kPairsColumns - b / kPairsColumns) < 2;
}

bool board_has_move(const std::vector<int>& deck) {
  // Only cards on the board count; a match still waiting in the deck does not keep the game alive.
  // An empty deck gives false.
  const int on_board = std::min(kPairsBoard, static_cast<int>(deck.size()));
  for (int i = 0; i < on_board; ++i)
    for (int j = i + 1; j < on_board; ++j)
      if (cards_touch(i, j) && deck[static_cast<size_t>(i)] == deck[static_cast<size_t>(j)]) return true;
  return false;
}

void load_match_layouts() {
  layouts();
}

const std::vector<int>& match_layout(int level) {
  // Two equal cards side by side, so even without a usable layout the board can be won.
  static const std::vector<int> fallback = {0, 0};
  level = std::clamp(level, 0, kMicroLevels - 1);
  // If two layouts share a level, the first in the file is used.
  for (const Layout& l : layouts().records())
    if (l.level == level && !l.cards.empty()) return l.cards;
  return fallback;
}

// ---- oMinigame_HarePairs ----

void oMinigame_HarePairs::on_create() {
  // The deal differs from one game to the next; a run started with a seed stays repeatable.
  rt::rng::randomize();
}

std::vector<int> oMinigame_HarePairs::new_deck() const {
  std::vector<int> deck(kFaces * kCardsPerFace);
  // Repeats the six faces in turn over 48 cards, which gives eight of each before the shuffle.
  for (size_t i = 0; i < deck.size(); ++i) deck[i] = static_cast<int>(i) % kFaces;
  rt::shuffle(deck);
  return deck;
}

void oMinigame_HarePairs::set_up() {
  CardDeck = new_deck();
  // Every card starts at the away position, and step_cards eases those on the board into their
  // slots. The list must match the deck's size because both are indexed together.
  CardPositions.assign(CardDeck.size(), CardSpot{kCardsAwayX, kCardsAwayY});
  Dead = false;
  won_ = false;
  DeathFrames = 0;
  SelectedCardPosition = -1;
  Frame = 0;
  AnimFrame = 0;
  BlinkFrame = static_cast<double>(rt::irandom_range(kFirstBlinkLow, kFirstBlinkHigh));
  // Holds the game clock until the first card is selected, so looking over a fresh deal costs no
  // time.
  WaitForClick = true;
}

void oMinigame_HarePairs::clear_won() {
  add_tokens(kPayout);
  count_game_tokens(minigame::HarePairs, kPayout);
  DeathFrames = kWonStart;
  // At 1530 frames this is 25.5 seconds: HiScores is offered 25, HiScoresOverall 25.5, and the
  // trophy is granted because its test also uses the whole 25.
  const double seconds = Frame / 60;
  lower_score(global::HiScores, minigame::HarePairs, std::floor(seconds));
  lower_score(global::HiScoresOverall, minigame::HarePairs, seconds);
  if (std::floor(seconds) <= kTrophySeconds) get_trophy(Trophy::QuickHarePairs);
}

void oMinigame_HarePairs::clear_lost() {
  play(sfxBitFail);
  DeathFrames = 0;
}

void oMinigame_HarePairs::remove_pair(int a, int b) {
  // The higher place goes first, so that erasing it does not shift the lower one. For 3 and 8,
  // erasing 3 first would move the other card to 7.
  for (int place : {std::max(a, b), std::min(a, b)}) {
    CardDeck.erase(CardDeck.begin() + place);
    CardPositions.erase(CardPositions.begin() + place);
  }
  // The places have shifted, so an old selection would now point at a different card.
  SelectedCardPosition = -1;
  play(sfxBitPlace);
  // An empty deck also has no move and passes on to the end of the game, where emptiness tells a
  // win from a dead end.
  if (board_has_move(CardDeck)) return;
  Dead = true;
  WaitForClick = true;
  won_ = CardDeck.empty();
  if (won_)
    clear_won();
  else
    clear_lost();
}

void oMinigame_HarePairs::click_card(int place) {
  const int selected = SelectedCardPosition;
  // A card does not touch itself, so clicking the selected card again only selects it anew. Any
  // other click that makes no pair moves the selection to the clicked card.
  if (selected >= 0 && selected < static_cast<int>(CardDeck.size()) && cards_touch(selected, place) &&
      CardDeck[static_cast<size_t>(selected)] == CardDeck[static_cast<size_t>(place)]) {
    remove_pair(selected, place);
    return;
  }
  SelectedCardPosition = place;
  // Starts the game clock; later selections leave it running.
  WaitForClick = false;
  play(sfxBitCrunch);
}

void oMinigame_HarePairs::step_cards() {
  const bool press = rt::mouse_check_button_pressed(rt::mb::left) && !Dead && !Paused;
  const double mx = minigame_mouse_x(), my = minigame_mouse_y();
  bool pressed_one = false;
  rt::draw_set_colour(rt::c_white);
  // The size is read again on each pass, because a click inside the loop can shorten the deck.
  for (int i = 0; i < std::min(kPairsBoard, static_cast<int>(CardDeck.size())); ++i) {
    CardSpot target = card_slot(i);
    // A lost board rests in place until DeathFrames passes 90, then its cards ease back to the
    // away position.
    if (Dead && DeathFrames > kFlyAway) target = {kCardsAwayX, kCardsAwayY};
    CardSpot& at = CardPositions[static_cast<size_t>(i)];
    at.x += (target.x - at.x) * easing();
    at.y += (target.y - at.y) * easing();
    // The test uses the card's eased position, so a card can be clicked while it is still on its
    // way to its slot.
    if (press && !pressed_one && mx >= at.x && mx < at.x + kCardWidth && my >= at.y &&
        my < at.y + kCardHeight) {
      // One press takes one card; a removal moves later cards, which must not see it again.
      pressed_one = true;
      click_card(i);
      // Removing the pair may leave i beyond the end, as when the last two cards go, and the
      // drawing below would then read outside both lists.
      if (i >= static_cast<int>(CardDeck.size())) break;
    }
    // Hides the selected card in every second stretch of 10 frames: shown for 0 to 9, hidden for
    // 10 to 19. It follows the game clock, so the blinking stops during a pause.
    const bool blinked_out =
        i == SelectedCardPosition && static_cast<long long>(std::floor(Frame / kBlinkEvery)) % 2;
    if (!blinked_out)
      rt::draw_sprite(sHP_Cards, CardDeck[static_cast<size_t>(i)], CardPositions[static_cast<size_t>(i)].x,
                      CardPositions[static_cast<size_t>(i)].y);
  }
}

void oMinigame_HarePairs::step_zibbet() {
  if (Dead) {
    // A win alternates frames 3 and 4 every 15 counts, a loss frames 5 and 6 every 30. A win
    // starts at 60, and 60 / 15 = 4 is even, so it opens on frame 3.
    zibbet_ = won_ ? 3 + static_cast<int>(std::floor(DeathFrames / kWonBeat)) % 2
                   : 5 + static_cast<int>(std::floor(DeathFrames / kLostBeat)) % 2;
    return;
  }
  zibbet_ = 0;
  if (AnimFrame <= BlinkFrame) return;
  const int b = static_cast<int>(std::floor((AnimFrame - BlinkFrame) / kBlinkStep));
  // Steps 0 to 3 give frames 0, 1, 2 and 1, so the eyes close and open again. At step 4 the blink
  // is over, and the next is set 60 to 240 counts after the start of this one.
  if (b >= 4)
    BlinkFrame += static_cast<double>(rt::irandom_range(kBlinkLow, kBlinkHigh));
  else
    zibbet_ = 2 - std::abs(b - 2);
}

void oMinigame_HarePairs::draw_bar() const {
  rt::draw_set_colour(kHandheldDarkest);
  rt::draw_rectangle(0, kBarTop, kMinigameScreenWidth - 1, kMinigameScreenHeight - 1, false);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_halign(rt::fa_right);
  draw_handheld_text(kTimeX, kTextY, format_as_timer(Frame / 60), kHandheldLightest);
  rt::draw_set_halign(rt::fa_left);
  // A full deck of 48 shows 28 waiting; once 20 or fewer cards are left it shows 0.
  const int in_deck = std::max(0, static_cast<int>(CardDeck.size()) - kPairsBoard);
  draw_handheld_text(kDeckX, kTextY, "Deck: " + std::to_string(in_deck), kHandheldLightest);
}

void oMinigame_HarePairs::play_frame() {
  Paused = office_pauses_minigames();
  // The first deal waits for the first drawn frame and must come before anything that reads the
  // deck.
  if (Initialize) {
    set_up();
    Initialize = false;
  }
  rt::draw_set_alpha(1);
  rt::draw_set_colour(kHandheldDarkest);
  rt::draw_rectangle(0, 0, kMinigameScreenWidth - 1, kMinigameScreenHeight - 1, false);
  step_zibbet();
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sHP_Zibbet, zibbet_, kZibbetX, 0);
  step_cards();
  if (Dead) {
    WaitForClick = true;
    if (DeathFrames >= kDealAgain && deals_again()) set_up();
    // Dead is tested again because set_up clears it; without this a new deal would start with
    // DeathFrames already advanced.
    if (Dead) DeathFrames += tick();
  }
  draw_bar();
  // The game clock stops for the wait before the first selection, the end of a board and a pause.
  // AnimFrame below runs through all three, so the blinking of Zibbet goes on.
  if (!WaitForClick && !Dead && !Paused) Frame += tick();
  AnimFrame += tick();
  rt::draw_set_colour(rt::c_white);
}

void oMinigame_HarePairs::on_draw() {
  draw_on_minigame_screen([this] { play_frame(); });
}

// ---- oMicrogame_HarePairs ----

void oMicrogame_HarePairs::on_create() {
  // Must come before any deal, since new_deck reads the level that begin stores.
  turn_.begin(object_name());
  oMinigame_HarePairs::on_create();
}

void oMicrogame_HarePairs::on_step() {
  // The boss's chain holds the level for the whole turn, so the restart key is a developer's only.
  if (global::DevMode && rt::keyboard_check_pressed('R')) {
    global::MicrogameLevel = (global::MicrogameLevel + 1) % kMicroLevels;
    rt::room_restart();
  }
}

std::vector<int> oMicrogame_HarePairs::new_deck() const {
  // Assigns the six faces to the layout's letters at random. Equal letters stay equal, so the
  // layout's matches are kept while its pictures change from deal to deal.
  std::vector<int> order(kFaces);
  for (int f = 0; f < kFaces; ++f) order[static_cast<size_t>(f)] = f;
  rt::shuffle(order);
  std::vector<int> deck;
  for (int letter : match_layout(turn_.level())) deck.push_back(order[static_cast<size_t>(letter)]);
  return deck;
}

double oMicrogame_HarePairs::easing() const {
  return pace::ease(0.2);
}

double oMicrogame_HarePairs::tick() const {
  return pace::frames();
}

void oMicrogame_HarePairs::clear_won() {
  DeathFrames = kWonStart;
  // Only the decision that counts pays tokens and records a time. DeathFrames is set before it, so
  // the cheer plays either way.
  if (!turn_.decide(true)) return;
  add_tokens(kPayout);
  lower_score(global::HiScores, minigame::HarePairs, std::floor(Frame / 60));
}

void oMicrogame_HarePairs::clear_lost() {
  play(sfxBitFail);
  DeathFrames = 0;
  turn_.decide(false);
}

void register_hare_pairs() {
  register_pairs_art();
  // Reads the layouts at registration, so a bad file is reported before a turn is played.
  load_match_layouts();
  rt::register_type<oMinigame_HarePairs>();
  rt::register_type<oMicrogame_HarePairs>();
}

}  // namespace game
