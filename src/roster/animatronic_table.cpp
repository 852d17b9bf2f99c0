// The animatronic ID table and the roster unit's start-up.
#include "roster/animatronic_table.h"

#include "runtime/gfx/sprites.h"

#include <array>

#include "foundation/save_data.h"
#include "foundation/test_objects.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/reflect.h"

#include "runtime/audio/audio.h"

namespace global {
std::vector<int> AILevels(game::anim::kRosterCount, 0);
}

namespace game {

namespace {

constexpr std::array<AnimatronicRow, anim::kCount> kTable = {{
    {"oTobbin", "Tobbin"},                              // 0
    {"oZibbet", "Zibbet"},                              // 1
    {"oVimsy", "Vimsy"},                                // 2
    {"oSkarvo", "Skarvo"},                              // 3
    {"oGoldenTobbin", "Golden Tobbin"},                 // 4
    {"oEndoskeleton", "Endoskeleton"},                  // 5
    {"oToyTobbin", "Toy Tobbin"},                       // 6
    {"oToyZibbet", "Toy Zibbet"},                       // 7
    {"oToyVimsy", "Toy Vimsy"},                         // 8
    {"oSkrindle", "Skrindle"},                          // 9
    {"oWitheredTobbin", "Withered Tobbin"},             // 10
    {"oWitheredZibbet", "Withered Zibbet"},             // 11
    {"oWitheredVimsy", "Withered Vimsy"},               // 12
    {"oWitheredSkarvo", "Withered Skarvo"},             // 13
    {"oBB", "BB"},                                      // 14
    {"oJJ", "JJ"},                                      // 15
    {"oDazuvodezo", "Dazuvodezo"},                      // 16
    {"oShadowTobbin", "Shadow Tobbin"},                 // 17
    {"oPLKMOIJNBU", "PLKMOIJNBU"},                      // 18
    {"oPhantoms", "The Phantoms"},                      // 19
    {"oCoilwick", "Coilwick"},                          // 20
    {"oMossby", "Mossby"},                              // 21
    {"oNightmareGrumwald", "Nightmare Grumwald"},       // 22
    {"oNightmareBB", "Nightmare BB"},                   // 23
    {"oVespereen", "Vespereen"},                        // 24
    {"oSnerkle", "Snerkle"},                            // 25
    {"oBaby", "Carnivelle"},                            // 26
    {"oJollockTobbin", "Jollock Tobbin"},               // 27
    {"oJollockSkarvo", "Jollock Skarvo"},               // 28
    {"oDoravel", "Doravel"},                            // 29
    {"oPippit", "Pippit"},                              // 30
    {"oMusicMan", "Rader Avo"},                         // 31
    {"oMrGorrum", "Mr. Gorrum"},                        // 32
    {"oSinnet", "Sinnet"},                              // 33
    {"oMoltenTobbin", "Molten Tobbin"},                 // 34
    {"oJunkabelle", "Junkabelle"},                      // 35
    {"oGnarlfang", "Gnarlfang"},                        // 36
    {"oVexhop", "Vexhop"},                              // 37
    {"oGrislow", "Grislow"},                            // 38
    {"oHexlark", "Hexlark"},                            // 39
    {"oCoffee", "Coffee"},                              // 40
    {"oPixbrat", "Pixbrat"},                            // 41
    {"oGnawley", "Gnawley"},                            // 42
    {"oRufflin", "Rufflin"},                            // 43
    {"oCandy", "Zidav"},                                // 44
    {"oFizzlewick", "Fizzlewick"},                      // 45
    {"oQuillon", "Quillon"},                            // 46
    {"oJollockVimsy", "Jollock Vimsy"},                 // 47
    {nullptr, "Gillick"},                               // 48 the token-debt collector
    {"oSalvage", "Salvage"},                            // 49
    {nullptr, "Nightmare"},                             // 50
    {nullptr, "Nightmare Tobbin"},                      // 51 the platformer boss's cast has its own
    {nullptr, "Nightmare Zibbet"},                      // 52 types, driven by the boss's screen and
    {nullptr, "Nightmare Vimsy"},                       // 53 never returned by the lookup
    {nullptr, "Nightmare Skarvo"},                      // 54
    {"oGrumwaldAttack_Parent", "Psycho Foe Grumwald"},  // 55
    {nullptr, "Zeduz Adis"},                            // 56
    {nullptr, "Cogwell"},                               // 57
    {nullptr, "Veridez Avovo"},                         // 58
    {nullptr, "Endo Chaser"},                           // 59
    {nullptr, "Psychic Friend Grumwald"},               // 60
    {nullptr, "The Boss"},                              // 61
    {nullptr, "Marrit"},                                // 62
    {nullptr, "Brevin Crowle"},                         // 63
    {nullptr, "The Missing Children"},                  // 64
    {nullptr, "Corabel Tessaly"},                       // 65
    {nullptr, "Jorvel Pennock"},                        // 66
    {nullptr, "Tavik Brannel"},                         // 67
    {nullptr, "Odalie Quenby"},                         // 68
    {nullptr, "Kasimo Dobbler"},                        // 69
}};

// Found types are kept; a name not yet registered is asked again next time (types register lazily).
std::array<rt::TypeInfo*, anim::kCount> g_found{};

}  // namespace

const AnimatronicRow* animatronic_row(int id) {
  if (id < 0 || id >= anim::kCount) return nullptr;
  return &kTable[static_cast<size_t>(id)];
}

std::string animatronic_table_name(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  return row ? row->name : "";
}

rt::TypeInfo& animatronic_fallback_type() {
  return oShaderTest::static_type();
}

bool is_fallback_type(const rt::TypeInfo& t) {
  return &t == &animatronic_fallback_type();
}

rt::TypeInfo& get_animatronic_object(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  if (!row || !row->object) return animatronic_fallback_type();
  rt::TypeInfo*& found = g_found[static_cast<size_t>(id)];
  if (!found) found = rt::find_type(row->object);
  return found ? *found : animatronic_fallback_type();
}

int get_total_ai_levels() {
  int sum = 0;
  for (int level : global::AILevels) sum += level;
  return sum;
}

int ai_level(int id) {
  if (id < 0 || id >= static_cast<int>(global::AILevels.size())) return 0;
  return global::AILevels[static_cast<size_t>(id)];
}

int animatronic_colour(int id) {
  if (id < 0 || id >= anim::kCount) return rt::c_gray;
  // Golden-ratio steps around the hue circle keep neighbouring IDs far apart; three brightness bands
  // separate IDs whose hues come close.
  double hue = rt::fmod_floor(id * 0.6180339887 * 256.0, 256.0);
  double saturation = 150 + (id % 2) * 80;
  double value = 255 - (id % 3) * 45;
  return rt::make_colour_hsv(hue, saturation, value);
}

void register_animatronic_data() {
  rt::reflect::global("AILevels", global::AILevels);
  // Placeholder art of a character takes its owner's colour.
  rt::gfx::set_owner_colour_hook([](int owner) { return animatronic_colour(owner); });
}

void animatronic_data_init() {
  global::AILevels.assign(anim::kRosterCount, 0);
  // In the roster unit's own order.
  for (int group : {rt::agEffects, rt::agMusic, rt::agScreams, rt::agDeathQuips, rt::agOtherLinesA,
                    rt::agEssentialLines, rt::agOtherLinesB})
    rt::audio_group_load(group);
  // The save unit runs after this one and writes this guard into a fresh run file.
  global::Guard = 0;
}

}  // namespace game
