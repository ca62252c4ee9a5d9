/*
 * Swaps two buttons in step with one voice channel; the stop button's visibility itself records
 * whether reading is on.
 */
#include "screens/ReadAloud.h"

ReadAloud::ReadAloud(engine::Button* start, engine::Button* stop, bool flipsBackAtEnd)
    : startBtn(start), stopBtn(stop), flipsBack(flipsBackAtEnd) {
    show(false);
}

void ReadAloud::show(bool readingNow) {
    startBtn->setVisible(!readingNow);
    stopBtn->setVisible(readingNow);
}

void ReadAloud::play(engine::Sound& line) {
    if (myChannel) myChannel->stop();
    show(true);
    myChannel = line.play();
    if (flipsBack) {
        auto* channel = myChannel.get();
        myChannel->addEventListener(engine::event_type::kSoundComplete, [this, channel](engine::Event&) {
            // If a replaced channel still reports its end, this comparison keeps it from flipping
            // the toggle of the newer line.
            if (channel == myChannel.get()) show(false);  // tjekSound
        });
    }
}

void ReadAloud::stop() {
    if (!reading()) return;
    if (myChannel) myChannel->stop();
    show(false);
}
