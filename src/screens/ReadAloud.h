#pragma once
// The read-aloud toggle: a start and a stop button in one place, exactly one of them visible.
// It plays one voice line on its own channel, whether or not the game sounds are muted.

#include <functional>
#include <memory>

#include "engine/Audio.h"
#include "engine/Button.h"

class ReadAloud {
public:
    // `flipsBackAtEnd`: whether the toggle returns to "start" when the line ends by itself.
    ReadAloud(engine::Button* start, engine::Button* stop, bool flipsBackAtEnd);

    // Plays `line` from its beginning and shows the stop button.
    void play(engine::Sound& line);
    // Stops the line if it counts as playing (stop button shown) and shows the start button.
    void stop();
    // The stop button is shown.
    bool reading() const { return stopBtn->visible(); }
    const std::shared_ptr<engine::SoundChannel>& channel() const { return myChannel; }

    engine::Button* const startBtn;
    engine::Button* const stopBtn;

private:
    void show(bool readingNow);
    bool flipsBack;
    std::shared_ptr<engine::SoundChannel> myChannel;
};
