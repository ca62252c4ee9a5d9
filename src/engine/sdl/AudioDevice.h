#pragma once
// The sound card through SDL_mixer, fed from the game's own mixer on the audio thread.

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class Mixer;

class AudioDevice {
public:
    // Opens the device in exactly the mixer's format (SDL converts for the hardware if it
    // needs another); nullptr when there is none.
    static std::unique_ptr<AudioDevice> open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(Mixer& mixer) : mixer_(mixer) {}
    // SDL_mixer's audio thread asks for the next samples here.
    static void SDLCALL fill(void* self, Uint8* stream, int len);
    Mixer& mixer_;
    std::vector<float> buffer_;  // the audio thread's own
};

}  // namespace engine
