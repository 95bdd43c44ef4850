#include <gtest/gtest.h>

#include "foundation/distance_progress.h"
#include "progress_recorder.h"

namespace {

using Calls = std::vector<std::string>;

class DistanceProgress : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgressCalls().clear();
        RecorderInterruptionFlag() = 0;
        DistanceSetIoAndProgress(ProgressRecorderRecord(), RecordIdle);
    }
    void TearDown() override { DistanceSetIoAndProgress(S_io_and_progress{}, nullptr); }
};

TEST_F(DistanceProgress, StepsCountFromZeroAfterEachStart)
{
    DistanceProgressStart(6);
    DistanceProgressSet(0);
    DistanceProgressStep();
    DistanceProgressStep();
    DistanceProgressStep();
    DistanceProgressEnd();
    DistanceProgressStart(2);
    DistanceProgressStep();
    DistanceProgressRange(4);  // keeps the counter
    DistanceProgressStep();
    EXPECT_EQ(RecordedProgressCalls(),
              (Calls{"start 6", "reset 0", "step 0", "step 1", "step 2", "end", "start 2", "step 0", "start 4", "step 1"}));
}

TEST_F(DistanceProgress, HostFlagIsSeenAfterTheIdleCallback)
{
    EXPECT_FALSE(DistanceIsInterrupted());
    RecorderInterruptionFlag() = 1;
    EXPECT_TRUE(DistanceIsInterrupted());
    EXPECT_EQ(RecordedProgressCalls(), (Calls{"idle", "idle"}));
    RecorderInterruptionFlag() = 0;
}

TEST_F(DistanceProgress, NullIdleCallbackAndNullSlotsFallBackToDefaults)
{
    S_io_and_progress record = ProgressRecorderRecord();
    record.progressStep = nullptr;
    record.progressStart = nullptr;
    DistanceSetIoAndProgress(record, nullptr);
    DistanceProgressStart(3);
    DistanceProgressStep();
    DistanceProgressEnd();
    RecorderInterruptionFlag() = 1;
    EXPECT_TRUE(DistanceIsInterrupted());  // the record's flag still decides
    RecorderInterruptionFlag() = 0;
    EXPECT_EQ(RecordedProgressCalls(), (Calls{"end"}));

    record.interruptionFlag = nullptr;
    DistanceSetIoAndProgress(record, nullptr);
    EXPECT_FALSE(DistanceIsInterrupted());
}

TEST_F(DistanceProgress, DefaultRecordDoesNothingAndIsNeverInterrupted)
{
    DistanceSetIoAndProgress(S_io_and_progress{}, nullptr);
    DistanceProgressStart(6);
    DistanceProgressStep();
    DistanceProgressEnd();
    EXPECT_FALSE(DistanceIsInterrupted());
    EXPECT_TRUE(RecordedProgressCalls().empty());
    EXPECT_EQ(*DefaultInterruptionFlag(), 0);
}

TEST(IoAndProgressRecord, DefaultSlotsAreTheLibraryDefaults)
{
    const S_io_and_progress record;
    EXPECT_EQ(record.printMessage, &PrintMessage);
    EXPECT_EQ(record.printError, &PrintError);
    EXPECT_EQ(record.printWarning, &PrintWarning);
    EXPECT_EQ(record.spare3, &ZeroStub);
    EXPECT_EQ(record.printConsole, &PrintConsole);
    EXPECT_EQ(record.printMessage2, &PrintMessage);
    EXPECT_EQ(record.printIndented, &PrintIndented);
    EXPECT_EQ(record.changeIndent, &ChangeIndent);
    EXPECT_EQ(record.progressReset, &EmptyProgressFunction);
    EXPECT_EQ(record.progressStart, &EmptyProgressFunction);
    EXPECT_EQ(record.progressStep, &EmptyProgressFunction);
    EXPECT_EQ(record.progressEnd, &EmptyCallback);
    EXPECT_EQ(record.spare12, &EmptyCallback);
    EXPECT_EQ(record.interruptionFlag, DefaultInterruptionFlag());
    EXPECT_EQ(ZeroStub(1, 2.0, "three"), 0);
}

TEST(IoAndProgressRecord, AssignKeepsGivenSlotsAndFillsNullOnes)
{
    S_io_and_progress given;
    given.printError = nullptr;
    given.progressEnd = nullptr;
    int flag = 0;
    given.interruptionFlag = &flag;
    given.changeIndent = [](int) { return 42; };
    S_io_and_progress copy;
    AssignIoAndProgress(copy, given);
    EXPECT_EQ(copy.printError, &PrintError);
    EXPECT_EQ(copy.progressEnd, &EmptyCallback);
    EXPECT_EQ(copy.interruptionFlag, &flag);
    EXPECT_EQ(copy.changeIndent(1), 42);
}

}  // namespace
