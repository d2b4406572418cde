#include "app/audio/GameMusic.h"

#include "app/audio/StoredKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"

namespace Brightfold {

namespace {

// Kept per engine, so two engines in one process share no music object.
struct GameMusicInstance {
    explicit GameMusicInstance(engine::Engine&) {}
    engine::Ref<GameMusic> music;
};

void applyStartupSwitches(engine::SettingsStore& settings) {
    if (settings.getString(StoredKeys::IS_MUSIC_ON).empty())
        settings.setString(StoredKeys::IS_MUSIC_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_SOUND_ON, StoredKeys::ON);
    settings.setString(StoredKeys::IS_LIMIT_ON, StoredKeys::OFF);
}

}  // namespace

GameMusic* GameMusic::GetInstance() {
    engine::Engine* e = engine::Engine::current();
    GameMusicInstance* slot = e ? e->findRoom<GameMusicInstance>() : nullptr;
    return slot ? slot->music.get() : nullptr;
}

void GameMusic::awake() {
    engine::Engine* e = engine();
    if (!e) return;
    GameMusicInstance& slot = e->room<GameMusicInstance>();
    if (GameMusic* held = slot.music.get(); held && held != this) {
        e->destroy(gameObject());
        return;
    }
    slot.music = this;
    e->dontDestroyOnLoad(gameObject());
    applyStartupSwitches(e->settings());
}

}  // namespace Brightfold
