/*
 * Overrides the timeline policy's handlers for animations, touches and drags so that they do
 * nothing but note that they were called. Each passes a short word for its kind to record(), which
 * appends one line to a shared list. The list keeps the order of the calls, so a test can compare
 * a whole sequence at once.
 */
#pragma once
// A behaviour script that writes every handler call as "kind:descriptor:animation".
#include <string>
#include <vector>

#include "app/core/SimpleSprite.h"
#include "app/core/SpriteTimelinePolicy.h"

namespace testing_support {

class RecordingPolicy : public Brightfold::SpriteTimelinePolicy {
public:
    std::vector<std::string> calls;
    // Put in front of each line, empty by default; with "a/" a touch reads "a/touch:...".
    std::string tag;

    void record(const char* kind, Brightfold::SimpleSprite* s, const std::string& id) {
        // A call without a sprite is recorded with "-" in its place, as in "began:-:idle".
        calls.push_back(tag + kind + ":" + (s ? s->getDescriptorID() : "-") + ":" + id);
    }
    void handleTrigger_AnimationBegan(const Brightfold::Notification&, Brightfold::SimpleSprite* s,
                                      const std::string& id) override {
        record("began", s, id);
    }
    void handleTrigger_AnimationEnded(const Brightfold::Notification&, Brightfold::SimpleSprite* s,
                                      const std::string& id) override {
        record("ended", s, id);
    }
    void handleTrigger_TouchBegan(const Brightfold::Notification&, Brightfold::SimpleSprite* s,
                                  const std::string& id) override {
        record("touch", s, id);
    }
    void handleTrigger_TouchEnded(const Brightfold::Notification&, Brightfold::SimpleSprite* s,
                                  const std::string& id) override {
        record("release", s, id);
    }
    void handleTrigger_DragMoving(const Brightfold::Notification&, Brightfold::SimpleSprite* s,
                                  const std::string& id) override {
        record("drag", s, id);
    }
};

}  // namespace testing_support
