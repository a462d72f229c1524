// The fixture for tests that play the game; docs/testing.md shows how.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/Tester.h"

namespace drel {

class GameTest : public ::testing::Test, public Tester {
protected:
    explicit GameTest(Size screen = kSmallPhone) : Tester(screen) {}
};

}  // namespace drel
