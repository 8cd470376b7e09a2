/*
 * Plays sounds and vibrations that pass two gates: the player's switch, then a time guard per
 * name, kept by Claim. The switches are read from the preferences at construction; Set changes the
 * flag in memory and the stored value together.
 */
#include "core/audio/AudioManger.h"

#include "engine/audio/Audio.h"
#include "engine/io/Prefs.h"
#include "platform/SDKApiToolClass.h"

namespace vireo {
namespace {

constexpr double kSoundGuardSeconds = 0.1;
constexpr double kVibrationGuardSeconds = 0.05;
constexpr int kVibrationMilliseconds = 5;
constexpr int kHighestMatchSound = 6;

const char* PrefKey(AudioManger::Switch which) {
    // Indexed by the value of Switch, so the order must match the enum: Vibration is 2 and gives
    // "is_hint".
    constexpr Array<const char*, 3> kKeys{"is_sound", "is_music", "is_hint"};
    return kKeys[static_cast<int>(which)];
}

bool Stored(AudioManger::Switch which) {
    // A switch that was never stored counts as on.
    return Prefs::GetInt(PrefKey(which), 1) == 1;
}

}  // namespace

AudioManger::AudioManger()
    : isSound(Stored(Switch::Sound)), isMusic(Stored(Switch::Music)), isHint(Stored(Switch::Vibration)) {}

bool AudioManger::PlaySound(std::string_view name, float volume) {
    // The switch is tested first, so a muted call does not mark the name busy.
    if (!IsOn(Switch::Sound) || !Instance().Claim(name, kSoundGuardSeconds)) return false;
    Audio::Play(name, volume > 0 ? volume : 1);
    return true;
}

void AudioManger::PlaySoundAndHit(std::string_view name, float volume) {
    // The result is ignored: the vibration has its own switch and guard, so it can come even when
    // the sound is refused.
    PlaySound(name, volume);
    Hint();
}

void AudioManger::PlayMatchSound(int combo) {
    // Both 0 and 9 become 6, so the name built below always ends in 1 to 6.
    if (combo < 1 || combo > kHighestMatchSound) combo = kHighestMatchSound;
    PlaySoundAndHit(fmt::format("match_explode{}", combo));
}

void AudioManger::Hint() {
    if (!IsOn(Switch::Vibration) || !Instance().Claim("on_hint", kVibrationGuardSeconds)) return;
    SDKApiToolClass::Vibrate(kVibrationMilliseconds);
}

void AudioManger::Set(Switch which, bool on) {
    Instance().Flag(which) = on;
    Prefs::SetInt(PrefKey(which), on);
    if (which != Switch::Music) return;
    if (const Ref<MusicPlayer> music = GetMusicSource()) on ? music->Play() : music->Pause();
}

Ref<MusicPlayer> AudioManger::GetMusicSource() {
    const Ref<Object> audio = Scene::Find("Audio");
    return audio ? audio->GetComponent<MusicPlayer>() : nullptr;
}

void AudioManger::StopMusicIfOff() {
    const Ref<MusicPlayer> music = GetMusicSource();
    if (music && !IsOn(Switch::Music)) music->Stop();
}

bool& AudioManger::Flag(Switch which) {
    if (which == Switch::Sound) return isSound;
    return which == Switch::Music ? isMusic : isHint;
}

bool AudioManger::Claim(std::string_view name, double seconds) {
    double& busyUntil = m_busyUntil[std::string(name)];
    if (Time::UnscaledNow() + Task::kSlack < busyUntil) return false;
    // Reached only by a successful claim, so refused tries do not prolong the guard: a claim at
    // 2.00 for 0.1 s ends at 2.10 however often the name is tried meanwhile.
    busyUntil = Time::UnscaledNow() + seconds;
    return true;
}

}  // namespace vireo
