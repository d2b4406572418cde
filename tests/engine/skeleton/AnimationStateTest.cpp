/*
 * Plays animations on numbered tracks and compares the exact order of start, event, complete and
 * end callbacks with an expected list. The fixture registers its recorders before a test adds
 * listeners of its own, so a callback is written down before a test listener reacts to it and
 * causes further ones. Tests then set, queue or clear entries and step time in quarter seconds,
 * which match the key times and durations of the shared skeleton exactly. Several tests call back
 * into the state from inside a callback, where the order of ending, dropping the queue and
 * starting matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

namespace engine {
namespace {

using Seq = std::vector<std::string>;

// Records every callback as "kind:track:animation[:detail]", the animation being the track's
// current one at the moment of the call.
class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(test::testSkeleton()), state(data) {
        keep(state.addStartListener([this](AnimationState& s, int t) { record("start", s, t); }));
        keep(state.addEndListener([this](AnimationState& s, int t) { record("end", s, t); }));
        keep(state.addCompleteListener([this](AnimationState& s, int t, int loops) {
            record("complete", s, t, std::to_string(loops));
        }));
        keep(state.addEventListener([this](AnimationState& s, int t, const SkeletonData::Event& e) {
            record("event", s, t, e.name);
        }));
    }

    void record(const char* kind, AnimationState& s, int track, const std::string& detail = "") {
        const TrackEntry* e = s.getCurrent(track);
        std::string line = std::string(kind) + ":" + std::to_string(track) + ":" +
                           (e ? e->animationName() : "<none>");
        if (!detail.empty()) line += ":" + detail;
        seq.push_back(line);
    }

    // Moves the connection into the fixture, so a listener added in a test body stays connected
    // after the statement that made it.
    void keep(Connection listener) { listeners.push_back(std::move(listener)); }

    void step(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) state.update(dt);
    }

    std::string currentName(int track) const {
        const TrackEntry* e = state.getCurrent(track);
        return e ? e->animationName() : "<none>";
    }

    std::shared_ptr<const SkeletonData> data;
    // Declared before the connections, so it is destroyed after them.
    AnimationState state;
    std::vector<Connection> listeners;
    Seq seq;
};

TEST_F(AnimationStateTest, SetOverCurrentEndsOldWhileCurrentThenStartsNew) {
    state.setAnimation(0, "b", false);
    state.addAnimation(0, "c", false);
    TrackEntry* e = state.setAnimation(0, "loop", true);
    ASSERT_NE(e, nullptr);
    // The queued "c" leaves no line: an entry dropped before it starts gets neither a start nor an
    // end.
    EXPECT_EQ(seq, (Seq{"start:0:b", "end:0:b", "start:0:loop"}));
    EXPECT_EQ(state.getCurrent(0), e);
    EXPECT_TRUE(e->loop());
    EXPECT_EQ(state.queuedCount(0), 0);
}

TEST_F(AnimationStateTest, AddOnEmptyTrackStartsAtOnce) {
    TrackEntry* e = state.addAnimation(2, "b", false);
    EXPECT_EQ(seq, (Seq{"start:2:b"}));
    EXPECT_EQ(state.getCurrent(2), e);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.queuedCount(2), 0);
}

TEST_F(AnimationStateTest, QueuedEntryWithoutMixFollowsTheCompletion) {
    state.setAnimation(0, "b", false);
    TrackEntry* queued = state.addAnimation(0, "c", false);
    ASSERT_NE(queued, nullptr);
    // The delay counts on the track time of the entry before it: b lasts 0.5 s and the pair has no
    // mix, so 0.5 - 0 = 0.5.
    EXPECT_FLOAT_EQ(queued->delay(), 0.5f);
    step(2);
    EXPECT_EQ(seq, (Seq{"start:0:b", "complete:0:b:1", "end:0:b", "start:0:c"}));
    // Eight steps are 2 s, the whole length of c. With nothing queued behind it, the track becomes
    // empty.
    step(8);
    EXPECT_EQ(seq, (Seq{"start:0:b", "complete:0:b:1", "end:0:b", "start:0:c", "complete:0:c:1",
                        "end:0:c"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, WithoutMixAClearOnCompletionDropsTheQueuedEntry) {
    // Completion is announced before the switch to the queued entry, so a clear at that moment
    // still finds "c" waiting and removes it.
    keep(state.addCompleteListener([](AnimationState& s, int t, int) { s.clearTrack(t); }));
    state.setAnimation(0, "b", false);
    state.addAnimation(0, "c", false);
    step(4);
    EXPECT_EQ(seq, (Seq{"start:0:b", "complete:0:b:1", "end:0:b"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, WithMixTheQueuedEntryStartsBeforeCompletion) {
    keep(state.addCompleteListener([](AnimationState& s, int t, int) { s.clearTrack(t); }));
    state.setAnimation(0, "mixed_a", false);
    TrackEntry* queued = state.addAnimation(0, "mixed_b", false);
    ASSERT_NE(queued, nullptr);
    EXPECT_FLOAT_EQ(queued->mixDuration(), 0.25f);
    // The mix starts the next entry early: 1.0 s of mixed_a less 0.25 s of mix gives 0.75.
    EXPECT_FLOAT_EQ(queued->delay(), 0.75f);
    step(3);
    // mixed_a is replaced after 0.75 s and never completes, so the clearing listener does not run
    // and the queued entry survives.
    EXPECT_EQ(seq, (Seq{"start:0:mixed_a", "end:0:mixed_a", "start:0:mixed_b"}));
    // Four more steps bring mixed_b to its end at 1.0 s, where its completion does trigger the
    // clear.
    step(4);
    EXPECT_EQ(seq.back(), "end:0:mixed_b");
}

TEST_F(AnimationStateTest, QueueBehindALoopWaitsForTheEndOfThePassNowPlaying) {
    state.setAnimation(0, "loop", true);
    step(3);  // 0.75 s: inside the second pass
    TrackEntry* queued = state.addAnimation(0, "b", false, 0.25f);
    ASSERT_NE(queued, nullptr);
    EXPECT_FLOAT_EQ(queued->delay(), 1.25f);  // end of pass 2, plus the positive delay
    // Track time 1.0 ends the second pass, but the extra 0.25 s of delay keeps the loop current
    // for one more step.
    step(1);
    EXPECT_EQ(currentName(0), "loop");
    step(1);
    EXPECT_EQ(currentName(0), "b");
    EXPECT_EQ(seq, (Seq{"start:0:loop", "complete:0:loop:1", "complete:0:loop:2", "end:0:loop",
                        "start:0:b"}));
}

TEST_F(AnimationStateTest, LoopingCompletesOncePerUpdateWithWholePasses) {
    state.setAnimation(0, "loop", true);
    step(4);
    state.update(1.5f);  // 1.0 -> 2.5: passes 3 to 5 end in one update
    // The last number is the total of finished passes, 2.5 / 0.5 = 5, not the three passes this
    // update covered. A listener that counts calls would therefore miss passes 3 and 4.
    EXPECT_EQ(seq,
              (Seq{"start:0:loop", "complete:0:loop:1", "complete:0:loop:2", "complete:0:loop:5"}));
    EXPECT_EQ(currentName(0), "loop");
}

TEST_F(AnimationStateTest, ZeroLengthEntriesCompleteOnce) {
    state.setAnimation(0, "zero", true);
    state.setAnimation(1, "zero", false);
    step(3);
    // Without a length there are no passes to count, so even the looping entry completes a single
    // time over three updates. It then stays current, while the one that does not loop ends and
    // leaves its track empty.
    EXPECT_EQ(seq, (Seq{"start:0:zero", "start:1:zero", "complete:0:zero:1", "complete:1:zero:1",
                        "end:1:zero"}));
    EXPECT_EQ(currentName(0), "zero");
    EXPECT_EQ(state.getCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, TimeScaleFactorsEveryTrack) {
    state.setAnimation(0, "a", false);
    state.setAnimation(1, "c", false);
    state.setTimeScale(2);
    // The scale multiplies the step: 0.25 * 2 = 0.5 on both tracks. A scale of 0 then holds them
    // there.
    state.update(0.25f);
    EXPECT_FLOAT_EQ(state.getCurrent(0)->trackTime(), 0.5f);
    EXPECT_FLOAT_EQ(state.getCurrent(1)->trackTime(), 0.5f);
    state.setTimeScale(0);
    state.update(0.25f);
    EXPECT_FLOAT_EQ(state.getCurrent(0)->trackTime(), 0.5f);
    state.setTimeScale(2);
    state.update(0.25f);
    // The last update takes both tracks to 1.0, the end of a but only half of c, so track 1 adds
    // nothing after its start.
    EXPECT_EQ(seq, (Seq{"start:0:a", "start:1:c", "event:0:a:step", "event:0:a:land",
                        "complete:0:a:1", "end:0:a"}));
}

TEST_F(AnimationStateTest, EventsFireInKeyOrderBeforeCompletion) {
    std::vector<int> payloads;
    keep(state.addEventListener([&](AnimationState&, int, const SkeletonData::Event& e) {
        payloads.push_back(e.intValue);
    }));
    state.setAnimation(0, "a", false);
    step(1);  // [0, 0.25): nothing keyed yet
    EXPECT_EQ(seq, (Seq{"start:0:a"}));
    // Covers 0.25 to 1.0. The window includes its start, which is why the key at 0.25 waited for
    // this update, and it takes in its end only because the animation finishes there.
    state.update(0.75f);  // reaches the end: the key at the end fires too
    EXPECT_EQ(seq,
              (Seq{"start:0:a", "event:0:a:step", "event:0:a:land", "complete:0:a:1", "end:0:a"}));
    // The key "land" has no int in the data and reports 0.
    EXPECT_EQ(payloads, (std::vector<int>{3, 0}));
}

TEST_F(AnimationStateTest, LoopingEventsFireEveryPass) {
    state.setAnimation(0, "tick_loop", true);
    step(4);  // the key at 0 recurs at 0.5; passes end at 0.5 and 1.0
    EXPECT_EQ(seq, (Seq{"start:0:tick_loop", "event:0:tick_loop:tick", "complete:0:tick_loop:1",
                        "event:0:tick_loop:tick", "complete:0:tick_loop:2"}));
    seq.clear();
    state.update(5.0f);  // many passes at once: each key once
    // From 1.0 to 6.0 the track finishes 6.0 / 0.5 = 12 passes in total. A long step thus does not
    // flood listeners with ten ticks.
    EXPECT_EQ(seq, (Seq{"event:0:tick_loop:tick", "complete:0:tick_loop:12"}));
}

TEST_F(AnimationStateTest, ClearTracksEndsEveryTrackWhileCurrent) {
    state.setAnimation(0, "loop", true);
    state.setAnimation(1, "b", false);
    state.addAnimation(1, "c", false);
    state.clearTracks();
    // Tracks end in rising order, and the queued "c" goes without a callback.
    EXPECT_EQ(seq, (Seq{"start:0:loop", "start:1:b", "end:0:loop", "end:1:b"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    EXPECT_EQ(state.queuedCount(1), 0);
    // Clearing an already empty track, or one not used so far, announces nothing, as the unchanged
    // count shows.
    state.clearTrack(1);
    state.clearTrack(7);
    EXPECT_EQ(seq.size(), 4u);
}

TEST_F(AnimationStateTest, ClearFromInsideCallbacks) {
    // A start listener that takes its own entry away: the returned entry stays readable.
    Connection clearing = state.addStartListener([](AnimationState& s, int t) {
        if (s.getCurrent(t)->animationName() == "b") s.clearTrack(t);
    });
    // The start listener clears the track before this call returns, so the result points to an
    // entry that is no longer current. Callers must not take a non-null result as proof that the
    // animation is playing.
    TrackEntry* e = state.setAnimation(0, "b", false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "b");
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(seq, (Seq{"start:0:b", "end:0:b"}));
    clearing.disconnect();

    // An event listener clearing every track mid-update stops the rest of that update.
    seq.clear();
    keep(state.addEventListener(
        [](AnimationState& s, int, const SkeletonData::Event&) { s.clearTracks(); }));
    state.setAnimation(0, "a", false);
    state.setAnimation(1, "c", false);
    state.update(1.0f);
    // The first key clears both tracks, so "land" and the completion of a never come, and c ends
    // without having advanced to its own end.
    EXPECT_EQ(seq, (Seq{"start:0:a", "start:1:c", "event:0:a:step", "end:0:a", "end:1:c"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, SetFromInsideAnEndCallbackWins) {
    keep(state.addEndListener([](AnimationState& s, int t) {
        if (s.getCurrent(t)->animationName() == "a") s.setAnimation(t, "c", false);
    }));
    state.setAnimation(0, "a", false);
    // The listener's request comes later than ours, so it stands.
    EXPECT_EQ(state.setAnimation(0, "b", false), nullptr);
    // b never starts: the end listener's request replaces it while the outer call is still
    // running, and that call returns null. Only the end of "a" triggers the listener, so ending c
    // later does not repeat this.
    EXPECT_EQ(seq, (Seq{"start:0:a", "end:0:a", "start:0:c"}));
    EXPECT_EQ(currentName(0), "c");

    // Same through clearTrack and through a natural end during an update.
    seq.clear();
    state.setAnimation(0, "a", false);
    state.clearTrack(0);
    // A clear does not undo what an end listener sets. The track asked to be empty ends up playing
    // c.
    EXPECT_EQ(seq, (Seq{"end:0:c", "start:0:a", "end:0:a", "start:0:c"}));
    seq.clear();
    state.setAnimation(0, "a", false);
    state.update(1.0f);
    EXPECT_EQ(seq, (Seq{"end:0:c", "start:0:a", "event:0:a:step", "event:0:a:land",
                        "complete:0:a:1", "end:0:a", "start:0:c"}));
    EXPECT_EQ(currentName(0), "c");
    EXPECT_FLOAT_EQ(state.getCurrent(0)->trackTime(), 0.0f);  // advances from the next update
}

TEST_F(AnimationStateTest, AddFromAnEndCallbackFollowsTheEndedEntry) {
    keep(state.addEndListener([](AnimationState& s, int t) {
        if (s.getCurrent(t)->animationName() == "b") s.addAnimation(t, "c", false);
    }));
    state.setAnimation(0, "b", false);
    step(2);
    // The entry added while b ends has nothing else ahead of it, so it starts in the same update.
    EXPECT_EQ(seq, (Seq{"start:0:b", "complete:0:b:1", "end:0:b", "start:0:c"}));
    EXPECT_EQ(currentName(0), "c");
    // A clear drops what its end listener queues: the track ends up empty as asked.
    state.setAnimation(0, "b", false);
    // Unlike a set from an end listener, an add only joins the queue, and the clear empties that
    // queue too.
    state.clearTrack(0);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.queuedCount(0), 0);
}

TEST_F(AnimationStateTest, NestedSetOnTheSameTrackFromAStartCallback) {
    keep(state.addStartListener([](AnimationState& s, int t) {
        // The name check stops the recursion: the nested set causes a start for c, which does not
        // match.
        if (s.getCurrent(t)->animationName() == "b") s.setAnimation(t, "c", true);
    }));
    TrackEntry* b = state.setAnimation(0, "b", false);
    // The outer call still returns b's entry, because b did start before c replaced it. A set made
    // from an end callback gives null instead, as the replaced entry never begins.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->animationName(), "b");
    EXPECT_EQ(seq, (Seq{"start:0:b", "end:0:b", "start:0:c"}));
    EXPECT_EQ(currentName(0), "c");
}

TEST_F(AnimationStateTest, MissingAnimationIsRejectedWithAWarning) {
    state.setAnimation(0, "a", false);
    LogCapture capture;
    EXPECT_EQ(state.setAnimation(0, "farm_pig_fly", false), nullptr);
    EXPECT_EQ(state.addAnimation(0, "farm_pig_fly", false), nullptr);
    // Track numbers run from 0 to kMaxTracks - 1, so both values just outside that range are
    // refused.
    EXPECT_EQ(state.setAnimation(-1, "a", false), nullptr);
    EXPECT_EQ(state.setAnimation(AnimationState::kMaxTracks, "a", false), nullptr);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "farm_pig_fly"));
    // Four refused calls give one warning each, and a refused set does not end what is playing.
    EXPECT_EQ(capture.count(LogLevel::Warning), 4);
    EXPECT_EQ(seq, (Seq{"start:0:a"}));
    EXPECT_EQ(currentName(0), "a");
    EXPECT_EQ(state.queuedCount(0), 0);
}

TEST_F(AnimationStateTest, ListenersMayBeAddedAndRemovedDuringCallbacks) {
    int late = 0;
    // Declared before it is assigned because the callback refers to it in order to disconnect
    // itself.
    Connection self;
    self = state.addStartListener([&](AnimationState& s, int) {
        self.disconnect();
        keep(s.addStartListener([&](AnimationState&, int) { ++late; }));
    });
    state.setAnimation(0, "a", false);
    EXPECT_EQ(late, 0);  // joins from the next start
    state.setAnimation(0, "b", false);
    EXPECT_EQ(late, 1);  // and the removed one added no second listener
    // One late listener has now heard two starts, b and c. Had the first listener stayed
    // connected, b's start would have added another and the count would be higher.
    state.setAnimation(0, "c", false);
    EXPECT_EQ(late, 2);
}

TEST_F(AnimationStateTest, UpdateFromInsideACallbackIsIgnored) {
    // Starts are announced from inside setAnimation, so this update runs while a callback is in
    // progress. Were it obeyed, a would be carried past its end before setAnimation returned.
    keep(state.addStartListener([](AnimationState& s, int) { s.update(10.0f); }));
    LogCapture capture;
    state.setAnimation(0, "a", false);
    EXPECT_FLOAT_EQ(state.getCurrent(0)->trackTime(), 0.0f);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "update"));
}

}  // namespace
}  // namespace engine
