// The extras tests' rig: the game booted with a save folder of its own, the extras room entered with
// the records a test sets, and clicks on the hub's tiles and the pages' buttons where they stand once
// open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "extras/hub/extras_hub.h"
#include "runtime/harness.h"

namespace extras_test {

class ExtrasRoom : public ::testing::Test {
 protected:
  void SetUp() override;
  // True for a rig that renders through a real GL context (the offscreen driver).
  virtual bool want_gl() const { return false; }
  void TearDown() override;

  // Enters the extras room and runs until the hub's tiles are fully grown.
  void enter();
  // Runs n frames.
  void run(long n = 1) { h->run(n); }
  // Clicks the middle of tile i (scrolling the grid to its row first) in the next frame.
  void click_tile(int i);
  // Clicks (x, y) in the next frame and runs it (after the frames that release an earlier click).
  void click(double x, double y);
  // Taps the key of an input slot in the next frame and runs it.
  void tap_slot(int slot);
  // How many times a sound started since the test began.
  static size_t starts_of(const std::string& name);
  static bool stopped(const std::string& name);

  static game::oExtras* hub() { return rt::instance_first<game::oExtras>(); }

  std::string dir;
  std::unique_ptr<rt::Harness> h;

 private:
  long last_click_ = -100;
};

}  // namespace extras_test
