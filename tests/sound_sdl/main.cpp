#include <stdlib.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Run by hand, the tests stay quiet too; ctest sets the same.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
