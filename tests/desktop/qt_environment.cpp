// The view tests run on Qt's offscreen platform (set by CTest): one application for the run, the
// program's own, which shows each key press to a key hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "desktop/key_hook.h"
#include "desktop/qt_text.h"

namespace {

class QtEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<desktop::KeyHookApplication>(argc, argv);
    // As the program does: the designed font names stand for installed fonts.
    desktop::installFontSubstitutes();
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<desktop::KeyHookApplication> application_;
};

const auto* const registered = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
