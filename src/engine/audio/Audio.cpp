/*
 * Plays short sounds and one loop of music through SDL_mixer. The state belongs to the running app
 * and is kept up to date even without a `Device`, so the history and `IsPlaying` give the same
 * answers in silence. `Audio::Play` checks and records the name before the device sees it. A
 * `MusicPlayer` takes over the single loop when it plays; its other methods act only while it is
 * the current player.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "engine/base/QuietStderr.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace vireo {

DEFINE_COMPONENT(MusicPlayer)

namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kHistoryLength = 400;
constexpr int kMusicFadeInMs = 400;
// In SDL_mixer -1 stands for a loop without end, and for the group of all channels.
constexpr int kForever = -1, kAnyVoice = -1;
/// Copies of one sound that start closer together than this would only add up to a louder, clipped one.
constexpr Uint64 kRetriggerMs = 30;

std::string SoundPath(std::string_view name) {
    return fmt::format("{}/sounds/{}.wav", Resources::Root(), name);
}

std::string MusicPath(std::string_view name) {
    return fmt::format("{}/music/{}.ogg", Resources::Root(), name);
}

int MixerVolume(float volume) {
    // SDL_mixer's full volume is 128, so 0.5 gives 64.
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

/// The open sound device and what has been loaded for it.
class Device {
public:
    /// Null when there is none.
    static std::unique_ptr<Device> Open() {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            // Undoes the successful init above, so a failed `Open` leaves the audio subsystem as
            // it was.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kVoices);
        return std::make_unique<Device>();
    }

    // Music and sounds must be freed while the mixer is open. The members would otherwise be
    // destroyed after this body, when it is already closed.
    ~Device() {
        StopMusic();
        m_sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(std::string_view name, float volume) {
        // A sound that fails to load keeps its entry with null samples, so it is tried and logged
        // once and then stays silent.
        const auto [entry, isNew] = m_sounds.try_emplace(std::string(name));
        Sound& sound = entry->second;
        if (isNew) sound.samples.reset(Mix_LoadWAV(SoundPath(name).c_str()));
        if (isNew && !sound.samples) Log::Error("cannot load the sound \"{}\": {}", name, Mix_GetError());
        // A sound started at 1000 ms is quiet until 1030: a start at 1020 is dropped, one at 1030
        // plays.
        if (!sound.samples || SDL_GetTicks64() < sound.quietUntil) return;

        sound.quietUntil = SDL_GetTicks64() + kRetriggerMs;
        const int idle = Mix_GroupAvailable(kAnyVoice);
        // When all voices are busy, the one that started first is cut off for the new sound.
        const int voice = idle >= 0 ? idle : Mix_GroupOldest(kAnyVoice);
        // Set before the start, since the voice still has the volume of its previous sound.
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, sound.samples.get(), 0);
    }

    void StartMusic(std::string_view name) {
        // The old track ends first, so a track that cannot be loaded leaves silence.
        StopMusic();
        m_music.reset(Mix_LoadMUS(MusicPath(name).c_str()));
        if (!m_music) return Log::Error("cannot load the music \"{}\": {}", name, Mix_GetError());
        Mix_FadeInMusic(m_music.get(), kForever, kMusicFadeInMs);
    }

    void StopMusic() {
        // Playback must end before the data it reads is freed.
        Mix_HaltMusic();
        m_music.reset();
    }

private:
    struct Sound {
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
        Uint64 quietUntil = 0;
    };

    std::map<std::string, Sound> m_sounds;
    Owned<Mix_Music, Mix_FreeMusic> m_music;
};

/// Kept with or without a device, so that the game behaves the same in silence.
struct AudioState {
    std::unique_ptr<Device> device;
    List<std::string> history;
    /// One loop plays at a time.
    Ref<MusicPlayer> player;
    std::string music;
    bool paused = false;
};

/// Null unless it is this player's loop that is playing or paused.
AudioState* StateOf(const MusicPlayer* player) {
    // Does not create the state: `Stop` also runs from `OnDestroy`, possibly when the app has
    // already dropped it.
    AudioState* state = ExistingAppLocal<AudioState>();
    return state && state->player.Get() == player ? state : nullptr;
}

}  // namespace

void Audio::Open() {
    AudioState& state = AppLocal<AudioState>();
    // A second call keeps an open device, and tries again if there was none.
    if (!state.device) state.device = Device::Open();
    if (!state.device) Log::Info("there is no sound device; the game runs silently");
}

void Audio::Play(std::string_view name, float volume) {
    if (!Exists(name)) return Log::Error("there is no sound \"{}\"", name);
    AudioState& state = AppLocal<AudioState>();
    // The oldest name leaves before the new one is added, so the list never grows past the limit.
    if (state.history.Count() == kHistoryLength) state.history.RemoveAt(0);
    state.history.emplace_back(name);
    // At volume 0 the name is still recorded, but no voice is taken.
    if (state.device && volume > 0) state.device->Play(name, volume);
}

bool Audio::Exists(std::string_view name) {
    return !Files::ClimbsOut(name) && Files::Exists(SoundPath(name));
}

const List<std::string>& Audio::History() {
    return AppLocal<AudioState>().history;
}

void MusicPlayer::Play() {
    AudioState& state = AppLocal<AudioState>();
    // Must be read before the fields below are overwritten. The same player with the same track
    // goes on; another player or a changed `music` starts from the beginning.
    const bool resumes = StateOf(this) && state.music == music;
    state.player = this;
    state.music = music;
    state.paused = false;
    if (!state.device) return;
    Mix_VolumeMusic(MixerVolume(volume));
    if (!resumes) state.device->StartMusic(music);
    // Ends a pause, and does nothing to music that is not paused.
    Mix_ResumeMusic();
}

void MusicPlayer::Pause() {
    AudioState* state = StateOf(this);
    if (!state) return;
    state->paused = true;
    if (state->device) Mix_PauseMusic();
}

void MusicPlayer::Stop() {
    AudioState* state = StateOf(this);
    if (!state) return;
    // From here on `StateOf` gives null for this player, so the next `Play` starts the track anew.
    state->player = nullptr;
    if (state->device) state->device->StopMusic();
}

bool MusicPlayer::IsPlaying() const {
    const AudioState* state = StateOf(this);
    return state && !state->paused;
}

void MusicPlayer::Validate() {
    // An empty name is allowed; any other must have its file, even on a machine without sound.
    if (!music.empty() && !Files::Exists(MusicPath(music))) throw Error("there is no music \"{}\"", music);
}

void MusicPlayer::Awake() {
    if (playOnAwake) Play();
}

void MusicPlayer::Update() {
    const AudioState* state = StateOf(this);
    // Passes on changes to `volume` while the loop plays. The mixer has one music volume, so
    // players that are not current must leave it alone.
    if (state && state->device) Mix_VolumeMusic(MixerVolume(volume));
}

void MusicPlayer::OnDestroy() {
    // Has no effect on a loop that another player has taken over.
    Stop();
}

}  // namespace vireo
