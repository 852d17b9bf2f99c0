// The picture worker: a job gives its maker's pictures once, a job the worker has not started is made by
// the thread that takes it, and the worker skips a cancelled job.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "runtime/gfx/picture_jobs.h"

namespace {

using rt::gfx::MadePictures;

MadePictures one_picture(uint32_t colour) {
  MadePictures made;
  made.frames.emplace_back(2, 2, colour);
  made.notes.push_back("made");
  return made;
}

// Holds the worker inside a job until release() so that the jobs queued after it wait.
struct BusyWorker {
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  std::shared_ptr<rt::gfx::PictureJob> job;
  BusyWorker() {
    auto running = std::make_shared<std::promise<void>>();
    std::future<void> entered = running->get_future();
    job = rt::gfx::make_pictures_later([r = released, running] {
      running->set_value();
      r.wait();
      return one_picture(1);
    });
    entered.wait();
  }
  void release() { go.set_value(); }
};

TEST(PictureJobs, AJobGivesItsMakersPicturesAndNotesOnce) {
  auto job = rt::gfx::make_pictures_later([] { return one_picture(0xFF00FF00u); });
  for (int k = 0; k < 200 && !rt::gfx::pictures_ready(*job); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(rt::gfx::pictures_ready(*job));
  MadePictures made = rt::gfx::take_pictures(*job);
  ASSERT_EQ(made.frames.size(), 1u);
  EXPECT_EQ(made.frames[0].at(1, 1), 0xFF00FF00u);
  EXPECT_EQ(made.notes, std::vector<std::string>{"made"});
  EXPECT_FALSE(rt::gfx::pictures_ready(*job)) << "taken";
}

TEST(PictureJobs, AJobTheWorkerHasNotStartedIsMadeByTheThreadThatTakesIt) {
  BusyWorker busy;
  std::thread::id made_on;
  auto waiting = rt::gfx::make_pictures_later([&] {
    made_on = std::this_thread::get_id();
    return one_picture(2);
  });
  EXPECT_FALSE(rt::gfx::pictures_ready(*waiting));
  MadePictures made = rt::gfx::take_pictures(*waiting);  // would hang if it waited for the worker
  EXPECT_EQ(made_on, std::this_thread::get_id());
  ASSERT_EQ(made.frames.size(), 1u);
  EXPECT_EQ(made.frames[0].at(0, 0), 2u);
  busy.release();
  EXPECT_EQ(rt::gfx::take_pictures(*busy.job).frames.at(0).at(0, 0), 1u) << "the running job is waited for";
}

TEST(PictureJobs, TheWorkerSkipsACancelledJob) {
  std::atomic<int> made{0};
  BusyWorker busy;
  auto cancelled = rt::gfx::make_pictures_later([&] {
    ++made;
    return one_picture(3);
  });
  rt::gfx::cancel_pictures(*cancelled);
  busy.release();
  rt::gfx::take_pictures(*busy.job);
  rt::gfx::stop_picture_worker();  // past the cancelled job, if the worker was to make it
  EXPECT_EQ(made.load(), 0);
}

TEST(PictureJobs, TheWorkerStartsAgainAfterAStop) {
  rt::gfx::stop_picture_worker();
  auto after = rt::gfx::make_pictures_later([] { return one_picture(5); });
  for (int k = 0; k < 200 && !rt::gfx::pictures_ready(*after); ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(rt::gfx::pictures_ready(*after)) << "made on the worker, not only when taken";
  EXPECT_EQ(rt::gfx::take_pictures(*after).frames.at(0).at(0, 0), 5u);
}

}  // namespace
