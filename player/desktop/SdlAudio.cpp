/*
 * Plays the engine's voices through SDL_mixer, from a clip's own file where one can be read and
 * otherwise from a short tune derived from the clip's path. open() brings up the device and
 * install() hands the backend to the AudioSystem. start() passes the call to record_, gets a
 * cached sound from soundFor() and claims a channel from freeChannel(). Two tables must agree:
 * voices_ leads from a voice to its channel, and owners_ from a channel back to its voice, with 0
 * for a free one. Sounds stay cached until the destructor, since channels play straight from them.
 */
#include "player/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace player {

namespace {

constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;
constexpr float kPi = 3.14159265358979f;

// Only one backend may own the process's mixer: the channels are global.
bool deviceTaken = false;

// The 32-bit FNV-1a hash, relying on unsigned wraparound. It gives the same value in every run,
// which std::hash doesn't promise, so a clip keeps its tune.
uint32_t fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Successive draws from the name's hash (xorshift32), so nearby names still part ways.
class Draws {
public:
    // Xorshift never leaves a state of zero, so a zero seed is replaced by a fixed one.
    explicit Draws(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    // Gives 0 to n - 1; n must not be 0.
    uint32_t next(uint32_t n) {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_ % n;
    }

private:
    uint32_t s_;
};

struct Note {
    float hz;
    int weight;  // share of the tune's length
};

struct Tune {
    std::vector<Note> notes;
    float duty;                   // how much of its share a note sounds: legato to staccato
    float second = 0, third = 0;  // harmonics, so tunes differ in colour as well
};

// Pentatonic degrees from middle C up two octaves and a bit: any two notes sound well together.
float degreeHz(int degree) {
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
    const int semis = 12 * (degree / 5) + kPentatonic[degree % 5];
    return 261.63f * std::pow(2.f, static_cast<float>(semis) / 12.f);
}

// Each choice takes the next draw, so adding, removing or reordering draws changes the tunes of
// existing clips. The numbers passed to next() must match the table sizes.
Tune tuneOf(std::string_view clipPath) {
    static constexpr int kSteps[] = {-4, -3, -2, -1, 1, 2, 3, 4, 5};
    static constexpr float kDuty[] = {1.f, 0.8f, 0.6f, 0.45f};
    static constexpr float kSecond[] = {0.1f, 0.25f, 0.4f};
    static constexpr float kThird[] = {0.05f, 0.15f};
    constexpr int kTopDegree = 16;
    Draws d(fnv1a(clipPath));
    Tune tune;
    const int count = 2 + static_cast<int>(d.next(3));
    int degree = static_cast<int>(d.next(12));
    for (int i = 0; i < count; ++i) {
        // The steps contain no 0, so the melody moves on each time except where the clamp holds
        // it: degree 0 with step -4 stays at 0.
        if (i > 0) degree = std::clamp(degree + kSteps[d.next(9)], 0, kTopDegree);
        tune.notes.push_back({degreeHz(degree), 1 + static_cast<int>(d.next(4))});
    }
    tune.duty = kDuty[d.next(4)];
    tune.second = kSecond[d.next(3)];
    tune.third = kThird[d.next(2)];
    return tune;
}

// A soft note: short rise, gentle fall, and a release to silence at its end.
float envelope(float t, float length) {
    // Rise and release are capped at a quarter and a third of the note, so they can't overlap
    // however short it is.
    const float attack = std::min(0.01f, length / 4);
    const float release = std::min(0.04f, length / 3);
    // The decay falls to about 37% after 0.4 seconds.
    float level = std::exp(-2.5f * t);
    if (t < attack) level *= t / attack;
    if (t > length - release) level *= std::max(0.f, (length - t) / release);
    return level;
}

void writeNote(std::vector<int16_t>& out, size_t from, size_t count, float hz, const Tune& tune,
               int sampleRate) {
    constexpr float kLevel = 0.35f * 32767.f;
    const float length = static_cast<float>(count) / static_cast<float>(sampleRate);
    // Dividing by the sum of the amplitudes keeps the wave within -1 to 1 whatever the harmonics,
    // so tunes differ in colour without exceeding the common level.
    const float norm = 1 + tune.second + tune.third;
    for (size_t i = 0; i < count && from + i < out.size(); ++i) {
        // Time restarts at 0 for each note, so each wave begins at a zero crossing and joins the
        // silence before it without a click.
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float phase = 2 * kPi * hz * t;
        const float wave = (std::sin(phase) + tune.second * std::sin(2 * phase) +
                            tune.third * std::sin(3 * phase)) /
                           norm;
        const float v = std::round(wave * envelope(t, length) * kLevel);
        out[from + i] = static_cast<int16_t>(std::clamp(v, -32767.f, 32767.f));
    }
}

// Writes the lowest byte first whatever the machine's own order: 0x1234 in two bytes becomes 34
// 12.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// 16-bit mono PCM as a WAV image, so SDL converts it to whatever the device opened with.
std::vector<uint8_t> wavImage(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    putLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    // The format fields are 16 bytes long and must stay in this order. With one channel of two
    // bytes per sample, the byte rate is twice the sample rate and a frame is 2 bytes.
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<uint32_t>(sampleRate), 4);
    putLe(out, static_cast<uint32_t>(sampleRate) * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    tag("data");
    putLe(out, dataBytes, 4);
    for (int16_t s : samples) putLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace

std::vector<int16_t> synthesizePlaceholder(std::string_view clipPath, float seconds,
                                           int sampleRate) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // lengths.
    if (!(seconds > 0) || sampleRate <= 0) return {};
    const auto total = static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    std::vector<int16_t> out(total, 0);
    const Tune tune = tuneOf(clipPath);
    int weights = 0;
    for (const Note& n : tune.notes) weights += n.weight;
    size_t at = 0;
    int passed = 0;
    for (const Note& n : tune.notes) {
        passed += n.weight;
        // Each end comes from the running sum, not from adding rounded lengths, so the last note
        // ends exactly at the total. With 1000 samples and weights 1, 2 and 4 the ends are 142,
        // 428 and 1000.
        const size_t end = total * static_cast<size_t>(passed) / static_cast<size_t>(weights);
        // The duty shortens only the sounding part; the rest of the share keeps the zeros the
        // buffer was filled with.
        const auto sounding = static_cast<size_t>(static_cast<float>(end - at) * tune.duty);
        writeNote(out, at, sounding, n.hz, tune, sampleRate);
        at = end;
    }
    return out;
}

// The stream is closed here rather than by the loader: it leaks the stream of a file too short to
// hold a header.
SdlAudio::ChunkPtr SdlAudio::loadChunk(SDL_RWops* rw) {
    if (!rw) return nullptr;
    // The 0 tells the loader to leave the stream open, so the close below is the only one.
    ChunkPtr chunk(Mix_LoadWAV_RW(rw, 0));
    SDL_RWclose(rw);
    return chunk;
}

// Must run while the mixer is still open, which is why the destructor empties sounds_ before
// closing it.
void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// When no device can be opened it returns false and leaves the AudioSystem's current backend in
// place.
bool SdlAudio::install(engine::Engine& engine) {
    auto backend = open(engine);
    if (!backend) return false;
    engine.room<engine::AudioSystem>().setBackend(std::move(backend));
    return true;
}

// Each failure undoes the steps before it in reverse. The device is marked as taken only once
// everything has succeeded.
std::unique_ptr<SdlAudio> SdlAudio::open(engine::Engine& engine) {
    if (deviceTaken) {
        engine::Log::warning("audio: the sound device is already in use by another engine");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::warning(std::string("audio: no sound (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Without Ogg support only .ogg files fall back to placeholders.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        engine::Log::info(std::string("audio: no Ogg support (") + Mix_GetError() + ")");
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::warning(std::string("audio: no sound device (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Placeholders are made at the rate the mixer reports; kFrequency stands in if that isn't
    // positive.
    int frequency = kFrequency, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    deviceTaken = true;
    return std::unique_ptr<SdlAudio>(new SdlAudio(engine, frequency > 0 ? frequency : kFrequency));
}

SdlAudio::SdlAudio(engine::Engine& engine, int sampleRate)
    : record_(engine.trace()),
      contentDir_(engine.resources().contentDir()),
      sampleRate_(sampleRate) {
    // Sized by what the mixer really allocated, with every channel free. Because 0 means free, no
    // voice may have the id 0.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);  // no chunk may be freed while a channel plays it
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

void SdlAudio::start(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float gain,
                     const engine::VoiceLabel& label) {
    stop(voice);  // a reused id replaces its old voice
    record_.start(voice, clip, loop, gain, label);
    // The entry is made before anything can fail: stop() ignores voices without one, so a silent
    // voice would otherwise never have its end passed to record_. The reference is held across
    // freeChannel(), which writes to voices_ too.
    Voice& v = voices_[voice];
    const Sound* sound = soundFor(clip, loop);
    if (!sound) return;
    const int channel = freeChannel();
    if (channel < 0) {
        engine::Log::warning("audio: every channel is busy; \"" + clip.path + "\" is not heard");
        return;
    }
    // Set before playing, so the sound doesn't begin at the volume left by the channel's previous
    // voice.
    Mix_Volume(channel, channelVolume(gain));
    if (Mix_PlayChannel(channel, sound->chunk.get(), loop ? -1 : 0) < 0) {
        engine::Log::warning("audio: could not play \"" + clip.path + "\": " + Mix_GetError());
        return;
    }
    // Written only after playback has begun; on the failures above the channel stays free.
    v.channel = channel;
    v.file = sound->file;
    owners_[static_cast<size_t>(channel)] = voice;
}

void SdlAudio::stop(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    // The channel is halted only if this voice still owns it, so a later owner is never cut off.
    if (channel >= 0 && owners_[static_cast<size_t>(channel)] == voice) {
        Mix_HaltChannel(channel);
        owners_[static_cast<size_t>(channel)] = 0;
    }
    voices_.erase(it);
    record_.stop(voice);
}

void SdlAudio::setGain(engine::VoiceId voice, float gain) {
    // Recorded even if the voice has no channel and nothing audible changes.
    record_.setGain(voice, gain);
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_Volume(channel, channelVolume(gain));
}

// Gives -1 for an unknown voice, for one that never got a channel and for one that has given its
// channel up.
int SdlAudio::channelOf(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.channel < 0) return -1;
    return owners_[static_cast<size_t>(it->second.channel)] == voice ? it->second.channel : -1;
}

// Stays true after the sound has run out, until the voice is stopped or freeChannel() takes its
// channel.
bool SdlAudio::playsFile(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.channel >= 0 && it->second.file;
}

// Gains above 1 are capped at the mixer's maximum of 128, so 0.5 gives 64.
int SdlAudio::channelVolume(float gain) {
    if (!(gain > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(gain, 1.f) * MIX_MAX_VOLUME));
}

std::optional<std::filesystem::path> SdlAudio::clipFile(const std::filesystem::path& contentDir,
                                                        std::string_view clipPath) {
    if (!engine::Resources::isSafePath(clipPath)) return std::nullopt;
    // A .wav is preferred when both files exist.
    for (const char* ext : {".wav", ".ogg"}) {
        auto file = contentDir / (std::string(clipPath) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

// A file is cached under the bare path and serves looped and single playback alike. Placeholders
// have a length limit for each mode, so "hit" is kept as "hit#loop" or "hit#once". Finding a
// placeholder skips the disk, so a file added later isn't picked up for that mode.
const SdlAudio::Sound* SdlAudio::soundFor(const engine::AudioClip& clip, bool loop) {
    if (auto it = sounds_.find(clip.path); it != sounds_.end()) return &it->second;
    const std::string placeholderKey = clip.path + (loop ? "#loop" : "#once");
    if (auto it = sounds_.find(placeholderKey); it != sounds_.end()) return &it->second;
    if (ChunkPtr file = loadFile(clip)) {
        auto& slot = sounds_[clip.path];
        slot = Sound{std::move(file), true};
        return &slot;
    }
    ChunkPtr made = synthesize(clip, loop);
    if (!made) {
        engine::Log::warning("audio: could not make a sound for \"" + clip.path +
                             "\": " + Mix_GetError());
        return nullptr;
    }
    auto& slot = sounds_[placeholderKey];
    slot = Sound{std::move(made), false};
    return &slot;
}

// Returns null both for a missing file and for an unreadable one, but warns only about the second.
SdlAudio::ChunkPtr SdlAudio::loadFile(const engine::AudioClip& clip) {
    const auto file = clipFile(contentDir_, clip.path);
    if (!file) return nullptr;
    ChunkPtr chunk = loadChunk(SDL_RWFromFile(file->c_str(), "rb"));
    // A broken file is reported once: the placeholder made instead is cached under the path.
    if (!chunk)
        engine::Log::warning("audio: could not read " + file->string() + " (" + Mix_GetError() +
                             "); playing a placeholder");
    return chunk;
}

SdlAudio::ChunkPtr SdlAudio::synthesize(const engine::AudioClip& clip, bool loop) const {
    const float cap = loop ? kMaxPlaceholderLoopSeconds : kMaxPlaceholderSeconds;
    // A clip listed with no length still gets a blip rather than nothing.
    const float seconds = std::clamp(clip.length, 0.1f, cap);
    const auto wav = wavImage(synthesizePlaceholder(clip.path, seconds, sampleRate_), sampleRate_);
    // The stream reads directly from `wav`, which must live until loadChunk() returns; the chunk
    // holds its own decoded samples.
    return loadChunk(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
}

// Prefers a channel nobody owns, then one whose sound has ended, and only then asks the mixer for
// more.
int SdlAudio::freeChannel() {
    for (size_t c = 0; c < owners_.size(); ++c)
        if (owners_[c] == 0) return static_cast<int>(c);
    // A voice whose sound has ended but whose clip time has not gives its channel up.
    for (size_t c = 0; c < owners_.size(); ++c) {
        if (Mix_Playing(static_cast<int>(c)) == 0) {
            // The old owner must forget the channel before it is given away. Its entry in voices_
            // stays, so a later stop() still reaches record_.
            voices_[owners_[c]].channel = -1;
            owners_[c] = 0;
            return static_cast<int>(c);
        }
    }
    if (owners_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
    const int before = static_cast<int>(owners_.size());
    // Doubles from 16 to 32 to 64. The first new channel has the old count as its index; if the
    // mixer grants no more, the answer is -1.
    owners_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(before * 2, kMaxChannels))),
                   0);
    return static_cast<int>(owners_.size()) > before ? before : -1;
}

}  // namespace player
