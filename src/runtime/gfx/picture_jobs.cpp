// One worker thread and its queue of picture jobs. The main thread never waits for a job the worker has
// not started: it takes the job and makes the pictures itself, so a draw is never slower than before.
#include "runtime/gfx/picture_jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace rt::gfx {

// Holds one maker and its result while a single background thread and the calling thread compete
// to run it. The state field decides who does: whoever moves it out of Queued under the worker's
// mutex owns the maker, and the other side leaves it alone. Makers run with the mutex released,
// and a finished result is published under it before waiting callers are woken. Stopping joins the
// thread, and a later push starts a new one.
class PictureJob {
 public:
  enum class State { Queued, Running, Done, Taken, Cancelled };
  explicit PictureJob(PictureMaker m) : make(std::move(m)) {}
  PictureMaker make;
  State state = State::Queued;
  MadePictures result;
};

namespace {

class Worker {
 public:
  // A std::thread destroyed while still joinable terminates the program, so the thread is joined
  // first.
  ~Worker() { stop(); }

  void push(std::shared_ptr<PictureJob> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) {
      // Left true by an earlier stop; without the reset the new thread would return at once.
      stopping_ = false;
      thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
  }

  MadePictures take(PictureJob& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A cancelled job still has its maker, so it can be taken after all and is made here.
    if (job.state == PictureJob::State::Queued || job.state == PictureJob::State::Cancelled) {
      job.state = PictureJob::State::Taken;  // the worker skips it
      PictureMaker make = std::move(job.make);
      // Making pictures can be slow; releasing the lock lets the worker and other callers go on
      // meanwhile.
      lock.unlock();
      return make ? make() : MadePictures{};
    }
    done_.wait(lock, [&] { return job.state != PictureJob::State::Running; });
    job.state = PictureJob::State::Taken;
    // The result is moved out, so a job is good for one take.
    return std::move(job.result);
  }

  bool ready(PictureJob& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    return job.state == PictureJob::State::Done;
  }

  void cancel(PictureJob& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job.state == PictureJob::State::Queued) job.state = PictureJob::State::Cancelled;
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (auto& job : queue_)
        if (job->state == PictureJob::State::Queued) job->state = PictureJob::State::Cancelled;
      queue_.clear();
      stopping_ = true;
      wake_.notify_all();
    }
    // Joined outside the lock, because a running job needs the mutex to store its result before
    // the thread can exit.
    if (thread_.joinable()) thread_.join();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      // The shared pointer keeps the job alive while it runs, even if the caller drops its own.
      std::shared_ptr<PictureJob> job = std::move(queue_.front());
      queue_.pop_front();
      // Taken and cancelled jobs stay in the queue until they reach the front, and are discarded
      // here.
      if (job->state != PictureJob::State::Queued) continue;
      job->state = PictureJob::State::Running;
      PictureMaker make = std::move(job->make);
      lock.unlock();
      MadePictures made = make();
      lock.lock();
      job->result = std::move(made);
      job->state = PictureJob::State::Done;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::shared_ptr<PictureJob>> queue_;
  std::thread thread_;
  bool stopping_ = false;
};

Worker& worker() {
  static Worker w;
  return w;
}

}  // namespace

std::shared_ptr<PictureJob> make_pictures_later(PictureMaker make) {
  auto job = std::make_shared<PictureJob>(std::move(make));
  worker().push(job);
  return job;
}

MadePictures take_pictures(PictureJob& job) {
  return worker().take(job);
}

bool pictures_ready(PictureJob& job) {
  return worker().ready(job);
}

void cancel_pictures(PictureJob& job) {
  worker().cancel(job);
}

void stop_picture_worker() {
  worker().stop();
}

}  // namespace rt::gfx
