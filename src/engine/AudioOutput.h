#pragma once
// The sound card the mixer plays into, as the audio system holds it: the backend opens it and
// closes it (sdl/AudioDevice.cpp), and nothing here names its type.

#include <memory>

namespace engine {

class AudioDevice;
class Mixer;

struct AudioDeviceClose {
    void operator()(AudioDevice* device) const;
};
using AudioOutput = std::unique_ptr<AudioDevice, AudioDeviceClose>;

// Opens the device in exactly the mixer's format and starts it; nullptr when there is none,
// said in one line on standard error.
AudioOutput openAudioOutput(Mixer& mixer);

}  // namespace engine
