/*
 * Delivers named events to their listeners through one table per engine. StartListening makes an
 * event's entry on first use, while triggering, stopping and counting go through find, which adds
 * nothing. Stopping takes listeners away but leaves the entry, and TriggerEvent relies on that
 * when a listener changes subscriptions during a call.
 */
#include "app/services/BF_EventManager.h"

#include "engine/core/Engine.h"

namespace Brightfold {

BF_EventManager::Events& BF_EventManager::objectEventDictionary(engine::Engine& engine) {
    return engine.room<Events>();
}

BF_ObjectEvent* BF_EventManager::find(engine::Engine& engine, std::string_view eventName) {
    auto& events = objectEventDictionary(engine);
    auto it = events.find(eventName);
    return it == events.end() ? nullptr : &it->second;
}

BF_ListenerId BF_EventManager::StartListening(engine::Engine& engine, std::string_view eventName,
                                              BF_ObjectEvent::Listener listener,
                                              const engine::Object* owner) {
    // An empty listener is refused before the table is touched, so it creates no entry; 0 tells
    // the caller that nothing was added.
    if (!listener) {
        engine::Log::warning("StartListening: empty listener for " + std::string(eventName));
        return 0;
    }
    BF_ObjectEvent* event = find(engine, eventName);
    // The key string is built here, only when the name is new.
    if (!event) event = &objectEventDictionary(engine)[std::string(eventName)];
    return event->AddListener(std::move(listener), owner);
}

void BF_EventManager::StopListening(engine::Engine& engine, std::string_view eventName,
                                    BF_ListenerId listener) {
    if (BF_ObjectEvent* event = find(engine, eventName)) event->RemoveListener(listener);
}

void BF_EventManager::StopListening(engine::Engine& engine, std::string_view eventName) {
    if (BF_ObjectEvent* event = find(engine, eventName)) event->RemoveAllListeners();
}

void BF_EventManager::StopListening(engine::Engine& engine, const engine::Object* owner) {
    // A null owner names nobody, so it must not reach the listeners.
    if (!owner) return;
    // An owner may listen to several events, so the whole table is walked.
    for (auto& [name, event] : objectEventDictionary(engine)) event.RemoveListenersOf(owner);
}

void BF_EventManager::TriggerEvent(engine::Engine& engine, std::string_view eventName,
                                   engine::Object* param) {
    // Events are never erased while the engine runs, so the pointer outlives nested triggers.
    if (BF_ObjectEvent* event = find(engine, eventName)) event->Invoke(param);
}

bool BF_EventManager::HasEvent(engine::Engine& engine, std::string_view eventName) {
    // Stays true after the last listener has left; ListenerCount tells whether anyone still
    // listens.
    return find(engine, eventName) != nullptr;
}

int BF_EventManager::ListenerCount(engine::Engine& engine, std::string_view eventName) {
    const BF_ObjectEvent* event = find(engine, eventName);
    return event ? event->ListenerCount() : 0;
}

}  // namespace Brightfold
