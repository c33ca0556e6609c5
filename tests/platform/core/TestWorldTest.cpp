// The test fixture's own promise: an error nobody expected fails the test, and so does an expected error
// that never came; a tolerated one may come or not.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(TestWorldTest, ExpectedErrorsMustComeAndOthersMustNot) {
    EXPECT_NONFATAL_FAILURE(
        {
            testing::TestWorld w;
            w.ExpectError("the lever is stuck");
        },
        "expected an error containing 'the lever is stuck', none was logged");
    EXPECT_NONFATAL_FAILURE(
        {
            testing::TestWorld w;
            w.ExpectError("the lever is stuck");
            Log::Error("the lever is stuck");
            w.log().Clear();  // what the test clears still counts as heard
            Log::Error("the door is stuck");
        },
        "unexpected error logged: the door is stuck");
    {
        testing::TestWorld w;
        w.ExpectError("the lever is stuck");
        w.TolerateError("the door");
        Log::Error("the lever is stuck, twice");
        w.log().Clear();
    }
    {
        testing::TestWorld w;
        w.TolerateError("the door");
    }
}

}  // namespace
}  // namespace engine
