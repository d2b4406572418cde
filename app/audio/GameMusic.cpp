#include "app/audio/GameMusic.h"

#include "app/audio/StoredKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

engine::Ref<GameMusic>& instance(engine::Engine& engine) {
    return engine.room<engine::InstanceSlot<GameMusic>>().instance;
}

void applyStartupSwitches(engine::SettingsStore& settings) {
    if (settings.getString(StoredKeys::IS_MUSIC_ON).empty())
        settings.setString(StoredKeys::IS_MUSIC_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_SOUND_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_LIMIT_ON, StoredKeys::OFF);
}

}  // namespace

GameMusic* GameMusic::GetInstance(engine::Engine& engine) { return instance(engine).get(); }

void GameMusic::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    engine::Ref<GameMusic>& held = instance(*e);
    if (held && held != this) {
        e->destroy(gameObject());
        return;
    }
    held = this;
    e->dontDestroyOnLoad(gameObject());
    applyStartupSwitches(e->settings());
}

}  // namespace Brightfold
