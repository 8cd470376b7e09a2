#pragma once

#include <map>

#include "core/base/Singleton.h"

namespace vireo {

class MusicPlayer;

/// Sound effects by name, vibration, and the player's three switches.
class AudioManger : public BaseSingelton<AudioManger> {
public:
    enum class Switch { Sound, Music, Vibration };

    bool isSound;
    bool isMusic;
    bool isHint;  ///< vibration

    AudioManger();

    /// False when sound is off or the same name began less than 0.1 s ago. A volume of 0 means full.
    static bool PlaySound(std::string_view name, float volume = 0);
    /// With a short vibration.
    static void PlaySoundAndHit(std::string_view name, float volume = 0);
    static void PlayButtonSound() { PlaySoundAndHit("button"); }
    /// The sound rises with the move's combo, 1 to 6; any other number gives the highest.
    static void PlayMatchSound(int combo);
    /// A short vibration.
    static void Hint();

    static bool IsOn(Switch which) { return Instance().Flag(which); }
    /// Stores the choice, and pauses or resumes the scene's music.
    static void Set(Switch which, bool on);
    /// The player on the scene's object "Audio"; empty when the scene has none.
    static Ref<MusicPlayer> GetMusicSource();
    static void StopMusicIfOff();

private:
    bool& Flag(Switch which);
    /// Marks the name busy for that long; false when it already is.
    bool Claim(std::string_view name, double seconds);

    std::map<std::string, double, std::less<>> m_busyUntil;
};

}  // namespace vireo
