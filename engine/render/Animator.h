#pragma once
// An animator driven by named parameters: bools, triggers, its enabled flag and a playback
// speed. The animations behind the parameters belong to the scene's art and are played by the
// player; every change goes to the trace as "animator" (obj, and bool+value, trigger, speed or
// enabled), so runs can be checked without drawing.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry;

class Animator : public Component {
public:
    std::string controller;  // the named animation set the player draws with

    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    // A trigger stays set until reset: there is no state machine here to consume it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    void setSpeed(float speed);

    void onEnable() override { traceEnabled(true); }
    void onDisable() override { traceEnabled(false); }

private:
    friend void registerRenderComponents(ComponentRegistry&);
    void traceEnabled(bool on);
    float speed_ = 1;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
