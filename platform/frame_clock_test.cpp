#include "platform/frame_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rt {
namespace {

constexpr double kStep = 10;

// A frame runs at 0; the loop next looks at resume_at: how many frames run there back to back, and
// when the next one is due.
struct Resume {
  double resume_at;
  int back_to_back;
  double next_due;
};

void PrintTo(const Resume& r, std::ostream* os) { *os << "resumed at " << r.resume_at << " ms"; }

class FrameClockAfterAGap : public ::testing::TestWithParam<Resume> {};

TEST_P(FrameClockAfterAGap, CatchesUpAFewFramesAtMost) {
  const Resume r = GetParam();
  FrameClock clock(kStep, 0);
  ASSERT_TRUE(clock.due(0));
  int run = 0;
  while (clock.due(r.resume_at)) ++run;
  EXPECT_EQ(run, r.back_to_back);
  EXPECT_DOUBLE_EQ(clock.wait_ms(r.resume_at), r.next_due - r.resume_at);
}

INSTANTIATE_TEST_SUITE_P(Gaps, FrameClockAfterAGap,
                         ::testing::Values(Resume{5, 0, 10},      // early: wait
                                           Resume{10, 1, 20},     // on time
                                           Resume{25, 2, 30},     // a little late: caught up, on the same beat
                                           Resume{500, 1 + FrameClock::kMaxCatchUp, 510}),  // a stall: time let go
                         [](const ::testing::TestParamInfo<Resume>& p) {
                           return "at" + std::to_string(static_cast<int>(p.param.resume_at)) + "ms";
                         });

TEST(FrameClock, KeepsTheBeatOverManyFrames) {
  FrameClock clock(kStep, 0);
  int frames = 0;
  for (double t = 0; t < 1000; t += 0.5) frames += clock.due(t) ? 1 : 0;
  EXPECT_EQ(frames, 100);
}

}  // namespace
}  // namespace rt
