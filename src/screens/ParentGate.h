#pragma once
// The question a parent answers before the game leaves itself: an outside web page or a
// telephone call. A grown-up multiplies two small numbers in a moment; a child who cannot
// read or multiply cannot pass it by chance more than once in four tries, and a wrong answer
// closes the gate. Each opening asks a new question.
//
// The gate covers the whole stage, so that taps, keys and the controller reach only its own
// buttons: four answers and a way back ("gateBackBtn", which Escape and B press).

#include <array>
#include <random>
#include <string>

#include "engine/Container.h"

namespace engine {
class Button;
class Event;
class TextField;
}  // namespace engine

class ParentGate : public engine::Container {
public:
    ParentGate();

    // Shows a new question; a right answer opens `address`. `purpose` says in a line where the
    // answer leads ("Giftlinjens hjemmeside åbner i din browser.").
    void open(std::string address, const std::string& purpose);
    void close();
    bool isOpen() const { return visible(); }

    // While open: the question as written ("3 × 4") and the name of the right answer's button.
    std::string question() const;
    std::string answerName() const;

private:
    void onButton(engine::Event& e);
    // 0 to n - 1.
    int pick(int n);

    std::mt19937 random_;
    int a_ = 0, b_ = 0;
    std::size_t right_ = 0;
    std::string address_;
    std::array<engine::Button*, 4> answers_{};
    engine::Button* backBtn_ = nullptr;
    engine::TextField* purpose_ = nullptr;
    engine::TextField* question_ = nullptr;
};
