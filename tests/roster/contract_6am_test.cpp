// 6 AM and the roster: the three strikers asked in order, the beartraps they use up, the win or its
// block, the token debt before them; and the one-timers' activation times handed to their objects.
#include "contract_fixture.h"
#include "named_ids.h"
#include "office/night/office_actions.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_catalogue.h"
#include "roster/strikers/carnivelle.h"
#include "roster/strikers/gnawley.h"
#include "roster/strikers/toy_tobbin.h"
#include "roster/suitspot/shadow_tobbin.h"

namespace rostertest {
namespace {

constexpr int kStrikerIds[3] = {anim::Gnawley, anim::Carnivelle, anim::ToyTobbin};  // asked in this order

// A one-timer: the controller hands it its time.
template <int N>
class Onetimer : public game::RosterObject {
  ROSTERTEST_ADOPTED(game::RosterObject)
 public:
  static constexpr int kIds[4] = {anim::ShadowTobbin, anim::Doravel, anim::Coffee, anim::Pixbrat};
  Onetimer() : game::RosterObject(kIds[N]) {}
  double ActivationTime = -1;

 protected:
  void tick() override {}
};

template <class T>
bool adopt_as(int id) {
  return adopt<T>(game::animatronic_row(id)->object);
}

class SixAM : public RosterNight {
 protected:
  // A numbered night one frame before 6 AM, with the strikers at these levels (0: not taking part), each
  // with its task undone: the lumber for sale, minions out, no target beaten.
  void night_at_5_59(std::array<int, 3> levels, int beartraps) {
    NightSetup s;
    s.night = game::NightValue(3);
    start(s);
    for (int n = 0; n < 3; ++n)
      global::AILevels[static_cast<size_t>(kStrikerIds[n])] = levels[static_cast<size_t>(n)];
    run(1);
    for (int i = 0; i < beartraps; ++i) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    global::Timer = 359.99;
  }
  // Each striker's task done: the lumber bought, the minions clicked away, a target beaten.
  void settle(int id) {
    if (id == anim::Gnawley) {
      if (auto* lumber = first<game::oGnawley>()->lumber()) rt::instance_destroy(lumber);
    } else if (id == anim::Carnivelle) {
      rt::instance_destroy_all<game::oWumbit>();
      first<game::oBaby>()->WumbitsLeft = 0;
    } else {
      first<game::oToyTobbin>()->Active = false;
    }
  }
  std::vector<int> attackers() const {
    std::vector<int> out;
    for (const Outcome& a : attacks()) out.push_back(a.id);
    return out;
  }
};

TEST_F(SixAM, EveryRosterTypeIncludingTheStrikersIsPlacedOnce) {
  night_at_5_59({5, 5, 5}, 0);
  EXPECT_EQ(count<game::oGnawley>(), 1);
  EXPECT_EQ(count<game::oBaby>(), 1);
  EXPECT_EQ(count<game::oToyTobbin>(), 1);
}

TEST_F(SixAM, TwoBeartrapsBlockTwoStrikersAndTheNightIsWon) {
  night_at_5_59({5, 5, 0}, 2);
  run(1);
  ASSERT_EQ(attackers(), (std::vector<int>{anim::Gnawley, anim::Carnivelle}));
  EXPECT_TRUE(attacks()[0].blocked);
  EXPECT_TRUE(attacks()[1].blocked);
  EXPECT_EQ(global::Jumpscare, 0);
  EXPECT_EQ(h->room(), "NightClear") << "won in the same frame";
}

TEST_F(SixAM, OneBeartrapAndTwoStrikersTheSecondKills) {
  night_at_5_59({0, 5, 5}, 1);
  run(1);
  ASSERT_EQ(attackers(), (std::vector<int>{anim::Carnivelle, anim::ToyTobbin}));
  EXPECT_TRUE(attacks()[0].blocked);
  EXPECT_FALSE(attacks()[1].blocked);
  EXPECT_EQ(global::Jumpscare, anim::ToyTobbin);
  EXPECT_TRUE(cam()->Block6AMTransition);
  run(10);
  EXPECT_EQ(h->room(), "Office");
}

TEST_F(SixAM, AStrikerWithoutItsLevelOrItsTaskDoesNotStrike) {
  night_at_5_59({0, 5, 0}, 0);
  settle(anim::Carnivelle);
  run(1);
  EXPECT_TRUE(attacks().empty());
  EXPECT_EQ(h->room(), "NightClear");
}

TEST_F(SixAM, TheTokenDebtComesFirstAndNoStrikerActsAfterIt) {
  night_at_5_59({5, 5, 5}, 3);
  global::Tokens = -0.5;
  run(1);
  EXPECT_EQ(global::Jumpscare, anim::Gillick);
  EXPECT_TRUE(attacks().empty()) << "a jumpscare runs: every striker answers no";
  EXPECT_TRUE(cam()->Block6AMTransition);
}

TEST_F(SixAM, AStrikerAnswersNoWhileAJumpscareShows) {
  night_at_5_59({5, 0, 0}, 0);
  auto* gnawley = first<game::oGnawley>();
  ASSERT_NE(gnawley->lumber(), nullptr);
  game::jumpscare(anim::Skarvo);
  EXPECT_FALSE(gnawley->jumpscare_at_6AM());
}

class OneTimers : public RosterNight {
 protected:
  void SetUp() override {
    RosterNight::SetUp();
    boot();
    // Shadow Tobbin is the game's own; the other three are stand-ins until they are.
    bool ok = adopt_as<Onetimer<1>>(29) && adopt_as<Onetimer<2>>(40) && adopt_as<Onetimer<3>>(41);
    if (!ok) GTEST_SKIP() << "the one-timers have their own objects now";
    register_fields<1>();
    register_fields<2>();
    register_fields<3>();
  }
  template <int N>
  static void register_fields() {
    Onetimer<N>::static_type().field("ActivationTime", &Onetimer<N>::ActivationTime);
  }
};

TEST_F(OneTimers, EachGetsItsTimeInTheFirstFrame) {
  NightSetup s;
  s.night = game::NightValue(5);
  start(s);
  EXPECT_EQ(first<Onetimer<1>>()->ActivationTime, -1);
  run(1);
  const std::vector<double>& times = cam()->OnetimerTimes;
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(first<game::oShadowTobbin>()->ActivationTime, times[0]);
  EXPECT_EQ(first<Onetimer<1>>()->ActivationTime, times[1]);
  EXPECT_EQ(first<Onetimer<2>>()->ActivationTime, times[2]);
  EXPECT_EQ(first<Onetimer<3>>()->ActivationTime, times[3]);
}

}  // namespace
}  // namespace rostertest
