#include "app/services/BF_EventManager.h"

namespace Brightfold {

std::map<std::string, BF_ObjectEvent, std::less<>>& BF_EventManager::objectEventDictionary() {
    static std::map<std::string, BF_ObjectEvent, std::less<>> events;
    return events;
}

BF_ObjectEvent* BF_EventManager::find(std::string_view eventName) {
    auto& events = objectEventDictionary();
    auto it = events.find(eventName);
    return it == events.end() ? nullptr : &it->second;
}

BF_ListenerId BF_EventManager::StartListening(std::string_view eventName,
                                              BF_ObjectEvent::Listener listener,
                                              const engine::Object* owner) {
    if (!listener) {
        engine::Log::warning("StartListening: empty listener for " + std::string(eventName));
        return 0;
    }
    BF_ObjectEvent* event = find(eventName);
    if (!event) event = &objectEventDictionary()[std::string(eventName)];
    return event->AddListener(std::move(listener), owner);
}

void BF_EventManager::StopListening(std::string_view eventName, BF_ListenerId listener) {
    if (BF_ObjectEvent* event = find(eventName)) event->RemoveListener(listener);
}

void BF_EventManager::StopListening(std::string_view eventName) {
    if (BF_ObjectEvent* event = find(eventName)) event->RemoveAllListeners();
}

void BF_EventManager::StopListening(const engine::Object* owner) {
    if (!owner) return;
    for (auto& [name, event] : objectEventDictionary()) event.RemoveListenersOf(owner);
}

void BF_EventManager::TriggerEvent(std::string_view eventName, engine::Object* param) {
    // Events are never erased while the app runs, so the pointer outlives nested triggers.
    if (BF_ObjectEvent* event = find(eventName)) event->Invoke(param);
}

bool BF_EventManager::HasEvent(std::string_view eventName) { return find(eventName) != nullptr; }

int BF_EventManager::ListenerCount(std::string_view eventName) {
    const BF_ObjectEvent* event = find(eventName);
    return event ? event->ListenerCount() : 0;
}

void BF_EventManager::Clear() { objectEventDictionary().clear(); }

}  // namespace Brightfold
