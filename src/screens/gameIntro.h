#pragma once
// The story intro before every game: the sister asks the player to look after her brother,
// reads it aloud, and shows "Start spil" once every room of the house is built.

#include <memory>

#include "screens/ReadAloud.h"
#include "screens/Screen.h"

namespace engine {
class Event;
class Quad;
class TextField;
}  // namespace engine

class gameIntro : public Screen {
public:
    gameIntro();
    // Starts the voice from its beginning and shows the screen.
    void initialize();
    // Loading progress of the house (0 to 1): the label and the small bar follow it.
    void setILoadQ(double value);
    double iLoadQ() const { return _iLoadQ; }
    // The house is complete: the label and bar go, "Start spil" comes.
    void loadDone();
    // The loading label for a progress value.
    static const char* loadLabel(double value);

private:
    void build();
    void onButton(engine::Event& e);
    double _iLoadQ = 0;
    engine::Button* backBtn = nullptr;
    engine::Button* playBtn = nullptr;
    engine::TextField* text05 = nullptr;
    engine::Quad* loadQuad = nullptr;
    std::unique_ptr<ReadAloud> readLoud;
};
