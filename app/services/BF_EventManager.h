#pragma once
// The app's name-keyed events with one object argument, class-wide with one set per engine. Every
// listener here is added at run time; scene files attach none. So StopListening(name) removes all
// of an event's listeners, and StopListening(owner) removes the listeners that owner added, on
// every event.
#include <map>
#include <string>
#include <string_view>

#include "app/services/BF_ObjectEvent.h"

namespace engine {
class Engine;
}

namespace Brightfold {

class BF_EventManager {
public:
    BF_EventManager() = delete;

    // Creates the event on first use. Returns the id that StopListening(name, id) takes; 0 (and
    // nothing added) for an empty listener.
    static BF_ListenerId StartListening(engine::Engine& engine, std::string_view eventName,
                                        BF_ObjectEvent::Listener listener,
                                        const engine::Object* owner = nullptr);
    static void StopListening(engine::Engine& engine, std::string_view eventName,
                              BF_ListenerId listener);
    static void StopListening(engine::Engine& engine, std::string_view eventName);
    static void StopListening(engine::Engine& engine, const engine::Object* owner);
    // A name no one listens to does nothing (and registers no event).
    static void TriggerEvent(engine::Engine& engine, std::string_view eventName,
                             engine::Object* param = nullptr);

    static bool HasEvent(engine::Engine& engine, std::string_view eventName);
    static int ListenerCount(engine::Engine& engine, std::string_view eventName);

private:
    using Events = std::map<std::string, BF_ObjectEvent, std::less<>>;
    static Events& objectEventDictionary(engine::Engine& engine);
    static BF_ObjectEvent* find(engine::Engine& engine, std::string_view eventName);
};

}  // namespace Brightfold
