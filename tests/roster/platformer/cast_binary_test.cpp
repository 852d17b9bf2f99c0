// The game binary on route 2: night 6, the platformer boss's night, has one of each of the cast in the
// office; night 5 has none.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/harness.h"

namespace {

// Runs the game binary headless for 30 frames with a temporary save folder and returns its JSON
// dump, from which the test reads the room and the instance counts by type.
nlohmann::json office_instances(int night) {
  std::string dir = rt::make_temp_dir("ng-cast-");
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir +
                    " --room Office --set Night=" + std::to_string(night) +
                    " --set Route=2 --frames 30 --dump room,instances 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
  }
  rt::remove_tree(dir);
  // With exceptions off, empty or broken output gives a discarded value, which the test's
  // is_object check rejects.
  return nlohmann::json::parse(out, nullptr, false);
}

TEST(PlatformerCastBinary, OnlyThePlatformerBossNightHasTheCastInTheOffice) {
  struct Case {
    int night;
    int each;
  } cases[] = {{6, 1}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.night);
    nlohmann::json j = office_instances(c.night);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["room"], "Office");
    const nlohmann::json& counts = j["instances"];
    // A type absent from the dump counts as 0, the number night 5 expects.
    for (const char* type : {"oNightmareTobbin", "oNightmareZibbet"})
      EXPECT_EQ(counts.value(type, 0), c.each) << type;
    // A camera shows the office was populated, so night 5's zeros are not those of an empty room.
    EXPECT_GT(counts.value("oCamera", 0), 0);
  }
}

}  // namespace
