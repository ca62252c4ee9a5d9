#pragma once
// The sound card through SDL's own audio device, fed from the game's own mixer on the audio
// thread. The sound server knows the stream by the names and role platform::start sets.

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class Mixer;

class AudioDevice {
public:
    // Opens the device in exactly the mixer's format (SDL converts for the hardware if it
    // needs another) and starts it; nullptr when there is none, said in one line on standard
    // error.
    static std::unique_ptr<AudioDevice> open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(Mixer& mixer) : mixer_(mixer) {}
    // SDL's audio thread asks for the next samples here.
    static void SDLCALL fill(void* self, Uint8* stream, int len);
    Mixer& mixer_;
    SDL_AudioDeviceID id_ = 0;
    std::vector<float> buffer_;  // the audio thread's own
};

}  // namespace engine
