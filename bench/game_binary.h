// The game binary, built beside the benchmarks, for the benchmarks that run the whole program.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace bench {

// The game binary's path, or an empty string (the benchmark is then skipped with an error).
inline std::string game_binary(benchmark::State& state) {
  std::error_code ec;
  std::filesystem::path game =
      std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "night-guard";
  if (ec || !std::filesystem::exists(game)) {
    state.SkipWithError("no game binary beside the benchmarks");
    return "";
  }
  return game.string();
}

}  // namespace bench
