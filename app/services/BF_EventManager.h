#pragma once
// The app's name-keyed events with one object argument, class-wide. Every listener here is added
// at run time; scene files attach none. So StopListening(name) removes all of an event's
// listeners, and StopListening(owner) removes the listeners that owner added, on every event.
#include <map>
#include <string>
#include <string_view>

#include "app/services/BF_ObjectEvent.h"

namespace Brightfold {

class BF_EventManager {
public:
    BF_EventManager() = delete;

    // Creates the event on first use. Returns the id that StopListening(name, id) takes; 0 (and
    // nothing added) for an empty listener.
    static BF_ListenerId StartListening(std::string_view eventName,
                                        BF_ObjectEvent::Listener listener,
                                        const engine::Object* owner = nullptr);
    static void StopListening(std::string_view eventName, BF_ListenerId listener);
    static void StopListening(std::string_view eventName);
    static void StopListening(const engine::Object* owner);
    // A name no one listens to does nothing (and registers no event).
    static void TriggerEvent(std::string_view eventName, engine::Object* param = nullptr);

    static bool HasEvent(std::string_view eventName);
    static int ListenerCount(std::string_view eventName);
    // Forgets every event (tests start from an empty manager); never from inside a listener.
    static void Clear();

private:
    static std::map<std::string, BF_ObjectEvent, std::less<>>& objectEventDictionary();
    static BF_ObjectEvent* find(std::string_view eventName);
};

}  // namespace Brightfold
