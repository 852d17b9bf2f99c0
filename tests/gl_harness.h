// The start of a render test: the whole game booted with its saves in a folder of the test's own, drawing
// through GL on the offscreen driver. Call it as ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir)):
// a failed boot or a missing GL context ends the test there.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"

namespace testkit {

inline void boot_gl_game(std::unique_ptr<rt::Harness>& h, const std::string& save_dir) {
  rt::Harness::Options o;
  o.save_dir = save_dir;
  o.gl = true;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
}

}  // namespace testkit
