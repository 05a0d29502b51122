#pragma once
// Quiet stand-ins for the ports the model is built on (error box, screen, players, cue rule,
// random draws), shared by the fuzzers and benchmarks. Header only: the fuzz scripts compile the
// sources without CMake.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/random_source.h"
#include "toolkit/dialogs.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/platform.h"

namespace harness {

/// An error box that shows nothing.
class NoBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string&, const std::string&) override {}
};

/// An error box that stops the run: where no error is expected, one must not go unseen.
class ThrowingBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string&, const std::string& message) override {
    throw std::runtime_error("error box: " + message);
  }
};

class NoScreen final : public toolkit::Screen {
 public:
  int desktopWidth() const override { return 1024; }
  int desktopHeight() const override { return 768; }
  void setCursor(toolkit::Cursor) override {}
};

class NoPlayer final : public toolkit::Player {
 public:
  void open(const std::string&) override {}
  void play() override {}
  void stop() override {}
  bool hasFile() const override { return false; }
};

class NoCues final : public toolkit::CueRule {
 public:
  void PlayCue(toolkit::Player&, const std::string&) const override {}
};

/// The colour and font dialogs, always cancelled.
class NoDialogs final : public toolkit::DialogShower {
 public:
  bool execute(toolkit::ColorDialog&) override { return false; }
  bool execute(toolkit::FontDialog&) override { return false; }
};

/// Draws from a generator seeded by the input, so that every alternative can be taken.
class SeededDraws final : public base::RandomSource {
 public:
  explicit SeededDraws(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  void reseed() override {}
  int uniform(int lo, int hi) override {
    state_ = state_ * 1103515245u + 12345u;
    const auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    return lo + static_cast<int>((state_ >> 8) % span);
  }

 private:
  std::uint32_t state_;
};

}  // namespace harness
