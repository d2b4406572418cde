#pragma once
// The animated object: drives its object's skeleton, idles, plays idle specials now and then,
// plays the animations that touches and behaviour scripts ask for, and announces every begin,
// end, press, release and drag step through the notification hub.
//
// An object's animations are classified by marker substrings of their names ("idle_loop",
// "idle_special", "ontouch", "move_loop", "sleep_loop"); scripts address them by animation id.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
class AudioSource;
class Camera;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace Brightfold {

using engine::Vec2;
using engine::Vec3;

class SimpleSprite : public engine::Component {
public:
    static constexpr const char* SIMPLE_SPRITE_ANIMATION_BEGAN = "simpleSpriteAnimationBegan";
    static constexpr const char* SIMPLE_SPRITE_ANIMATION_ENDED = "simpleSpriteAnimationEnded";
    static constexpr const char* SIMPLE_SPRITE_TOUCH_BEGAN = "simpleSpriteTouchBegan";
    static constexpr const char* SIMPLE_SPRITE_TOUCH_ENDED = "simpleSpriteTouchEnded";
    static constexpr const char* SIMPLE_SPRITE_DRAG_MOVING = "simpleSpriteDragMoving";
    static constexpr const char* IDLE_LOOP = "idle_loop";
    static constexpr const char* IDLE_SPECIAL = "idle_special";
    static constexpr const char* ON_TOUCH = "ontouch";
    static constexpr const char* MOVE_LOOP = "move_loop";
    static constexpr const char* SLEEP_LOOP = "sleep_loop";

    SimpleSprite() = default;
    ~SimpleSprite() override;

    // Fields (scene values are marked in the registry; the rest is run-time state).
    std::map<std::string, std::string> animationsTypes;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    std::string descriptorID;
    std::string animationID;
    std::string skinID;
    bool touchDisabled = false;
    bool isAnimating = false;
    bool isMoving = false;
    bool hiddenOnStart = false;
    bool hiddenForAnimationLoader = true;
    float autoplayDelay = 0;
    bool autoplay = false;
    bool autoplayMove = false;
    float timeScale = 1;
    int repeatOfCurrentAnimation = 0;
    int currentLoop = 0;
    bool preventIdleAnimation = false;
    bool preventIdleSpecialAnimation = false;
    bool matchIdleSpecialSuffix = false;
    std::string defaultIdleLoopAnimation;
    std::string currentIdleLoopAnimation;
    std::string currentIdleSpecialAnimation;
    std::string specificAnimation;
    std::string specificIdleLoopAnimation;
    std::string specificTouchAnimation;
    std::string specificMoveLoopAnimation;
    std::string nextAnimation;
    bool moveOnTouch = false;
    engine::Ref<engine::GameObject> moveAnchor;
    bool ignoreYAxis = false;
    Vec3 movingDistance;
    Vec3 initialPosition;
    float movingSpeed = 1;
    Vec2 touchPoint;
    Vec3 touchScreenToWorldPoint;
    std::string soundOnTouch;
    std::string soundMoveLoop;
    bool doNotStopSound = false;
    float customMaxSoundVolume = 0;
    float soundVolume = 0;
    bool usingTracks = false;
    int currentTrack = 0;
    bool dragEnabled = false;
    Vec3 dragScreenPoint;
    Vec3 dragOffset;
    Vec3 additionalOffset;
    Vec2 dragAreaStart;
    Vec2 dragAreaEnd;
    Vec3 currentDragPosition;
    bool dragSwingEnabled = false;
    float fingerToUpVectorOffset = 0;
    engine::Ref<engine::Rigidbody2D> _rigidbodySwing;
    engine::Ref<engine::HingeJoint2D> _hingeJoint;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::AudioSource> audioSource;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Specific animations (track 0 unless a track is given). Pass delays as floats.
    void startSpecificAnimation(const std::string& _animationID);
    void startSpecificAnimation(const std::string& _animationID, int _repeat);
    void startSpecificAnimation(const std::string& _animationID, float _delay);
    void startSpecificAnimation(const std::string& _animationID, float _delay, bool playIdle);
    void startSpecificAnimation(const std::string& _animationID, int _repeat, float _delay);
    void startSpecificAnimation(const std::string& _animationID, int _repeat, float _delay,
                                bool playIdle);
    void startSpecificAnimationAndThen(const std::string& _animationID,
                                       const std::string& _nextAnimationID);
    void startSpecificAnimationOnTrack(const std::string& _animationID, int _repeat,
                                       int _trackIndex);
    void startSpecificAnimationOnTrack(const std::string& _animationID, int _repeat, float _delay,
                                       int _trackIndex);
    void startSpecificAnimationOnTrackAndThen(const std::string& _animationID, int _repeat,
                                              int _trackIndex, const std::string& _nextAnimationID);
    void setNextAnimation(const std::string& _nextAnimation) { nextAnimation = _nextAnimation; }
    void stopAnimation();

    // Idle loop.
    void stopIdleAnimation();
    void playIdleAnimation();
    void changeIdleAnimation(const std::string& _idleAnimation);
    void setSpecificIdleLoopAnimation(const std::string& _idleAnimation);
    const std::string& getDefaultIdleLoopAnimation() const { return defaultIdleLoopAnimation; }

    // The catalogue.
    std::optional<std::string> resolveAnimationThatContains(std::string_view animationDesc) const;
    std::string currentAnimationID() const { return currentAnimationID(0); }
    std::string currentAnimationID(int _currentTrack) const;
    // The same name without a copy; valid until the track changes.
    const std::string& currentAnimationName(int track) const;
    int getCurrentTrack() const { return currentTrack; }
    int getNumberOfSpecificAnimations() const;
    std::string getSpecificAnimationAtIndex(int _index) const;
    int getNumberOfTouchAnimations() const;
    std::string getTouchAnimationAtIndex(int _index) const;
    int getNumberOfSpecificAndTouchAnimations() const;
    std::string getSpecificAndTouchAnimationAtIndex(int _index) const;
    int getNumberOfIdleSpecialAnimations() const;
    std::string getIdleSpecialAnimationAtIndex(int _index) const;
    float getAnimationDuration(std::string_view _animationName) const;
    float findLongestIdleSpecialAnimationDuration() const;

    // Skins.
    std::string currentSkinID() const;
    const std::string& getSkinID() const { return skinID; }
    void setSpecificSkin(const std::string& _skinID);
    int getNumberOfSkins() const;
    std::string getSkinAtIndex(int _index) const;

    std::string getSkeletonName() const;
    const std::string& getDescriptorID() const { return descriptorID; }
    const std::string& getAnimationID() const { return animationID; }
    void hide(bool _hidden);
    bool isHidden() const { return hiddenOnStart; }
    bool isHiddenForAnimationFoader() const { return !hiddenOnStart && hiddenForAnimationLoader; }
    engine::SkeletonAnimation* getSkeletonAnimation() const { return _skeletonAnimation.get(); }
    // The skeleton's animation state, looked up through the weak skeleton reference each time:
    // none once the skeleton is destroyed. Do not keep the pointer across frames.
    engine::AnimationState* _animationState() const {
        engine::SkeletonAnimation* s = _skeletonAnimation.get();
        return s ? s->state() : nullptr;
    }
    // Moves the object to another skeleton: the callbacks follow it.
    void setSkeletonAnimation(engine::SkeletonAnimation* skeleton);

    // Touch and movement.
    void playTouchAnimation();
    void playTouchAnimation(float _delay);
    void thumbStartAnimation();
    void playMoveAnimationOnTouch(float _delay = 0);
    void moveBy();
    void moveBy(Vec3 _movingDistance);
    void moveBy(bool _forceMoving);
    void moveBy(float _delay, bool _forceMoving = false);
    void setNewMoveAnchor(const std::string& _newMoveAnchorName);
    void stopMoveAnimation();
    Vec2 getTouchPoint() const { return touchPoint; }
    bool isTouchOnSpriteInRect(float _startX, float _startY, float _endX, float _endY) const;
    bool isCurrentDragPositionInRect(float _startX, float _startY, float _endX, float _endY) const;
    void SetAdditionalOfsset(Vec3 offset) { additionalOffset = offset; }
    void changeSortingLayer(const std::string& layerName);
    void changeSortingLayerOrder(int layerOrder);
    std::string getSortingLayer() const;
    int getSortingLayerOrder() const;
    void flip();
    // Box colliders by their position in the object's list of box colliders.
    bool isTouchOnCollider(int _numberOfCollider) const;
    bool disableCollider(int _numberOfCollider, bool _colliderDisabled);

    // Presses on the object's colliders, as the engine reports them.
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    // Sounds: "Sounds/" + folder + "/" + name; the default folder is the scene name + "/" + the
    // skeleton object's name. Only with the sound setting on; a clip that does not exist plays
    // nothing. Pass delays as floats.
    void playSound(const std::string& _soundName) {
        playSound(_soundName, false, defaultSoundFolder());
    }
    void playSound(const std::string& _soundName, bool _loop) {
        playSound(_soundName, _loop, defaultSoundFolder());
    }
    void playSound(const std::string& _soundName, const std::string& _sourceFolder) {
        playSound(_soundName, false, _sourceFolder);
    }
    void playSound(const std::string& _soundName, const char* _sourceFolder) {
        playSound(_soundName, false, std::string(_sourceFolder));
    }
    void playSound(const std::string& _soundName, bool _loop, const std::string& _sourceFolder);
    void playSound(const std::string& _soundName, float _delay);
    void playSound(const std::string& _soundName, bool _loop, float _delay);
    void playSound(const std::string& _soundName, const std::string& _sourceFolder, float _delay);
    void playSound(const std::string& _soundName, const char* _sourceFolder, float _delay) {
        playSound(_soundName, std::string(_sourceFolder), _delay);
    }
    // On the audio source of the scene object named this object's name + _objectName.
    void playSecondarySound(const std::string& _soundName, bool _loop,
                            const std::string& _objectName);
    void playSecondarySound(const std::string& _soundName, const std::string& _objectName) {
        playSecondarySound(_soundName, false, _objectName);
    }
    void stopSecondarySound(const std::string& _objectName);
    void stopSecondarySound(const std::string& _objectName, float _delay);
    void playCurrentSound();
    void stopSound();
    void setSoundVolume(float _volumeValue);
    void setStandardSoundVolume();
    std::string defaultSoundFolder() const;

    // The runtime's callbacks.
    void AnimationStart_Listener(engine::AnimationState& state, int trackIndex);
    void AnimationEnd_Listener(engine::AnimationState& state, int trackIndex);
    void AnimationLoop_Listener(engine::AnimationState& state, int trackIndex, int loopCount);
    void AnimationEvent_Listener(engine::AnimationState& state, int trackIndex,
                                 const engine::SkeletonData::Event& e);

protected:
    // The hooks of touch, sound and movement; see SimpleSpriteTouch.cpp.
    void press(Vec2 screenPoint, bool simulated);
    void touchStep();
    virtual void startSound();
    engine::AudioSource* ensureAudioSource();
    virtual void playTouchSound();
    virtual void playMoveSound();
    virtual void stopSoundIfAllowed();
    virtual void sendTouchAnalytics();
    void movementStep();
    Vec3 moveEndPoint() const;
    void cancelMoveLoopStart();
    void dragStep();
    void swingStep();
    engine::Camera* mainCamera() const;
    Vec2 fingerScreenPoint() const;
    Vec3 fingerWorldPoint(Vec2 screenPoint) const;

private:
    enum class List { Specific, Touch, SpecificOrTouch, IdleSpecial };
    std::vector<std::string> buildList(List which) const;
    std::optional<std::string> resolveAnimation(std::string_view name) const;
    std::optional<std::string> resolveIdleAnimation() const;
    std::optional<std::string> resolveIdleSpecialAnimation() const;
    std::optional<std::string> resolveTouchAnimation() const;
    std::optional<std::string> resolveMoveAnimation() const;
    bool isIdleLoopForCallbacks(const std::string& name) const;
    bool isCounted(int track) const;
    bool canStart(const std::string& id) const;
    bool acceptStart(const std::string& id, int repeat);
    void startStep(std::string id, int repeat, int track, bool playIdle);
    void addIdleAnimation();
    void startIdleSpecialTimer();
    void playIdleSpecialRandomly();
    void post(const char* name);
    void registerListeners();
    void unregisterListeners();
    const engine::SkeletonData* data() const;

    std::vector<engine::Connection> listeners_;  // on the skeleton's animation state
    int specificTrack_ = -1;                     // the track of the last specific start
    engine::TimerHandle idleSpecialTimer_;
    engine::RoutineHandle moveLoopStart_;  // the move loop's delayed start
    bool walking_ = false;                 // a movement started its move loop and sound
    bool started_ = false;
};

}  // namespace Brightfold
