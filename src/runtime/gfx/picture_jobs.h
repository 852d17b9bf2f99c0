// Pictures made on a worker thread ahead of their first draw. A job's maker must be a pure function of
// what it was given (a sprite's manifest entry, its maker, the owner colours): it runs beside the game.
// Textures are still made on the main thread, which holds the GL context.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt::gfx {

// What a maker gives: the frames, and the debug lines the main thread shows when it takes them.
struct MadePictures {
  std::vector<Image> frames;
  std::vector<std::string> notes;
};
using PictureMaker = std::function<MadePictures()>;

class PictureJob;

// Queues a maker on the worker thread, which starts on first use.
std::shared_ptr<PictureJob> make_pictures_later(PictureMaker make);
// The job's pictures, once: made on the calling thread when the worker has not started on them yet,
// otherwise waited for.
MadePictures take_pictures(PictureJob& job);
// Whether taking the pictures would not have to make or wait for them.
bool pictures_ready(PictureJob& job);
// The job's pictures are not wanted: a queued job is dropped, a running one finishes unread.
void cancel_pictures(PictureJob& job);
// Drops every queued job and waits for the one running (before drawing shuts down); the worker starts
// again on the next job.
void stop_picture_worker();

}  // namespace rt::gfx
