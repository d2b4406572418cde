#pragma once
// A developer's policy that shows the last animation begin or end of any object on two labels.
#include "app/core/SpriteTimelinePolicy.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace Brightfold {

class DebugLayer : public SpriteTimelinePolicy {
public:
    engine::Ref<engine::TextMesh> _animationLabel;
    engine::Ref<engine::TextMesh> _previousAnimationLabel;

    void handleTrigger_AnimationBegan(const Notification& _n, SimpleSprite* _sprite,
                                      const std::string& _animationID) override;
    void handleTrigger_AnimationEnded(const Notification& _n, SimpleSprite* _sprite,
                                      const std::string& _animationID) override;

private:
    void show(const std::string& text);
};

}  // namespace Brightfold
