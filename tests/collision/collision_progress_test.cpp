#include <gtest/gtest.h>

#include "collision/collision_progress.h"
#include "progress_recorder.h"

namespace {

using Calls = std::vector<std::string>;

class CollisionProgress : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgressCalls().clear();
        RecorderInterruptionFlag() = 0;
        CollisionSetIoAndProgress(ProgressRecorderRecord(), RecordIdle);
        CollisionResetProgressCounter();
    }
    void TearDown() override { CollisionSetIoAndProgress(S_io_and_progress{}, nullptr); }
};

TEST_F(CollisionProgress, StepsAfterAResetDeliverZeroThenOne)
{
    CollisionProgressRange(5);
    CollisionProgressStep();
    CollisionProgressStep();
    CollisionProgressEnd();
    CollisionResetProgressCounter();
    CollisionProgressStep();
    EXPECT_EQ(RecordedProgressCalls(), (Calls{"start 5", "step 0", "step 1", "end", "step 0"}));
}

TEST_F(CollisionProgress, HostFlagIsSeenByThePoll)
{
    EXPECT_FALSE(CollisionIsInterrupted());
    RecorderInterruptionFlag() = 1;
    EXPECT_TRUE(CollisionIsInterrupted());
    EXPECT_TRUE(CollisionIsInterrupted());  // the collision code never resets the flag
    EXPECT_EQ(RecordedProgressCalls(), (Calls{"idle", "idle", "idle"}));
    RecorderInterruptionFlag() = 0;
}

TEST_F(CollisionProgress, NullPeekMessageMakesThePollCallNothing)
{
    EXPECT_EQ(CollisionSetPeekMessage(nullptr), 0);
    RecorderInterruptionFlag() = 1;
    EXPECT_TRUE(CollisionIsInterrupted());
    EXPECT_TRUE(RecordedProgressCalls().empty());
    RecorderInterruptionFlag() = 0;
    EXPECT_EQ(CollisionSetPeekMessage(RecordIdle), 0);
    EXPECT_FALSE(CollisionIsInterrupted());
    EXPECT_EQ(RecordedProgressCalls(), (Calls{"idle"}));
}

TEST_F(CollisionProgress, DefaultRecordIsNeverInterrupted)
{
    EXPECT_EQ(CollisionSetIoAndProgress(S_io_and_progress{}, nullptr), 0);
    CollisionProgressRange(3);
    CollisionProgressStep();
    EXPECT_FALSE(CollisionIsInterrupted());
    EXPECT_TRUE(RecordedProgressCalls().empty());
}

}  // namespace
