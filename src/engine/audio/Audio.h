#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Sounds by name. With no device, or before `Open`, everything here is silent and harmless.
namespace Audio {

void Open();
/// Volume is clamped to 0..1. An unknown name is logged as an error, device or not.
void Play(std::string_view name, float volume = 1);
bool Exists(std::string_view name);
/// The names played so far, latest last; only the last few hundred are kept.
const List<std::string>& History();

}  // namespace Audio

/// A loop of music that plays while its object lives.
class MusicPlayer : public Component {
    COMPONENT(MusicPlayer, Component, music, volume, playOnAwake)

public:
    /// "map" or "level".
    std::string music;
    float volume = 1;
    bool playOnAwake = false;

    /// Starts, or goes on after a pause.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    void Validate() override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace vireo
