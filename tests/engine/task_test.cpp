/*
 * Runs coroutine tasks on a clock that moves only when a test advances it, and checks when and in
 * what order they resume. The tasks write to a shared list of notes, which also receives the
 * messages the clock reports. A task group starts them, and cancelling the group or a single
 * handle unwinds them at the point where they wait.
 */
#include <gmock/gmock.h>

#include "engine/completion.h"
#include "engine/scope_exit.h"
#include "engine/tween.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskTest : public testing::Test {
protected:
    Task<> Note(Wait wait, std::string name) {
        co_await wait;
        // The clock counts in microseconds, so the division gives whole milliseconds: a wait of
        // 150ms notes @150.
        notes.push_back(name + "@" + std::to_string(clock.Now().count() / 1000));
    }
    Task<int> Throw() {
        co_await RealTime(1s);
        throw std::runtime_error("boom");
    }
    Task<> Guarded(std::string name) {
        // This runs when the coroutine ends and also when it is cancelled, so a note of leaving
        // without the name's own note means that the wait was cut short.
        const ScopeExit leave([&] { notes.push_back("left " + name); });
        co_await Note(RealTime(1s), name);
    }
    // Cancelling its own group does not stop the task on the spot. It goes on into Guarded and is
    // unwound at the next wait, so "left self" is noted but "self@" is not.
    Task<> CancelOwnGroup() {
        co_await RealTime(1s);
        tasks.CancelAll();
        co_await Guarded("self");
    }
    Task<> Await(Completion<int> result) { notes.push_back(std::to_string(co_await result)); }

    std::vector<std::string> notes;
    Clock clock{[this](std::string_view message) { notes.emplace_back(message); }};
    TaskGroup tasks{clock};
};

TEST_F(TaskTest, WaitsEndAtTheirOwnInstantAndInOrderWithinOneLongFrame) {
    tasks.Start(Note(NextFrame(), "frame"));
    tasks.Start(Note(RealTime(0.39s), "late"));
    tasks.Start(Note(GameTime(150ms), "first"));
    tasks.Start(Note(RealTime(150ms), "second"));
    // One frame spans all the waits. Each still sees its own instant, equal instants keep the
    // order of starting, and the wait for the next frame ends last, at 1000, though it was started
    // first.
    clock.Advance(1s);
    EXPECT_THAT(notes, ElementsAre("first@150", "second@150", "late@390", "frame@1000"));
}

TEST_F(TaskTest, OnlyGameTimeStandsStillDuringAPause) {
    tasks.Start(Note(GameTime(1s), "game"));
    tasks.Start(Note(RealTime(1s), "real"));
    clock.Advance(400ms);
    clock.SetPaused(true);
    clock.Advance(5s);
    clock.SetPaused(false);
    // Game time stood at 400ms when the pause began at that instant. The missing 600ms count from
    // 5400, which gives 6000.
    clock.Advance(5s);
    EXPECT_THAT(notes, ElementsAre("real@1000", "game@6000"));
}

TEST_F(TaskTest, AnExceptionEndsOnlyItsOwnTask) {
    tasks.Start(Throw());
    tasks.Start(Note(RealTime(2s), "other"));
    clock.Advance(3s);
    EXPECT_THAT(notes, ElementsAre("boom", "other@2000"));
}

TEST_F(TaskTest, CancellingUnwindsTheTaskAlsoFromWithin) {
    TaskHandle handle = tasks.Start(Guarded("outside"));
    EXPECT_TRUE(handle.Running());
    handle.Cancel();
    EXPECT_FALSE(handle.Running());
    tasks.Start(CancelOwnGroup());
    clock.Advance(5s);
    EXPECT_THAT(notes, ElementsAre("left outside", "left self"));
}

TEST_F(TaskTest, ACompletionWakesItsLiveWaitersOnceAtTheNextStep) {
    const Completion<int> result;
    // The parameter is a copy that shares its state with the original, so setting the original
    // reaches the waiters. The cancelled one must not be woken.
    tasks.Start(Await(result)).Cancel();
    tasks.Start(Await(result));
    result.Set(7);
    result.Set(8);
    EXPECT_THAT(notes, IsEmpty());
    clock.Advance(1ms);
    EXPECT_THAT(notes, ElementsAre("7"));
}

TEST_F(TaskTest, ATweenEndsExactlyOnItsTarget) {
    std::vector<float> steps;
    tasks.Start(Tween(100ms, Ease::Linear, [&](float progress) { steps.push_back(progress); }));
    // The frames fall at 40, 80 and 120ms. The third passes the end and is held to 1, and the last
    // two add no step.
    for (int frame = 0; frame < 5; ++frame) clock.Advance(40ms);
    EXPECT_THAT(steps, ElementsAre(0, 0.4f, 0.8f, 1));
}

}  // namespace
}  // namespace engine
