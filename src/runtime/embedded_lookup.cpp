// Lookups over the embedded files.
#include <algorithm>

#include "runtime/embedded.h"

namespace rt {

// Finds embedded files by path prefix or by exact path, scanning the shared embedded_files() list
// and returning pointers into it, not copies.
std::vector<const EmbeddedFile*> embedded_files_under(const std::string& prefix) {
  std::vector<const EmbeddedFile*> out;
  for (const auto& f : embedded_files())
    if (std::string(f.path).rfind(prefix, 0) == 0) out.push_back(&f);
  // The elements are pointers, so the comparison has to go through their paths.
  std::sort(out.begin(), out.end(),
            [](const EmbeddedFile* a, const EmbeddedFile* b) { return std::string(a->path) < b->path; });
  return out;
}

const EmbeddedFile* embedded_file(const std::string& path) {
  for (const auto& f : embedded_files())
    if (path == f.path) return &f;
  return nullptr;
}

}  // namespace rt
