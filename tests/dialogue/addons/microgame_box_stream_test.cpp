// The microgame box of an addon guard with its own talk sound frees the sound's stream when it ends,
// whether destroyed or left with its room.
#include "addon_folders.h"
#include "dialogue/box/text_box_grumwald.h"
#include "foundation/save_data.h"
#include "plain_room.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace addontest {
namespace {

using MicrogameBoxStream = AddonFolders;

TEST_F(MicrogameBoxStream, AHundredBoxesLeaveNoStreamOpen) {
  song("Mira/talksound.ogg");
  rt::Harness& h = launch();
  global::Guard = 4;
  std::vector<rt::SoundId> streams;
  for (int i = 0; i < 100; ++i) {
    auto* box = rt::instance_create_depth<game::oTextBox_Grumwald>(0, 0, 0);
    ASSERT_TRUE(box->SoundImported) << "box " << i;
    ASSERT_TRUE(rt::audio_is_stream(box->CustomTalksound)) << "box " << i;
    streams.push_back(box->CustomTalksound);
    if (i % 2)
      rt::instance_destroy(box);
    else
      h.goto_room(testkit::plain_room());
    h.run(1);
  }
  for (size_t i = 0; i < streams.size(); ++i)
    EXPECT_FALSE(rt::audio_is_stream(streams[i])) << "box " << i << (i % 2 ? " destroyed" : " left");
}

}  // namespace
}  // namespace addontest
