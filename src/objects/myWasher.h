#pragma once
// A washing machine ("wash") or a tumble dryer ("dry"): the shared body with its front.

#include <string>

#include "engine/Container.h"
#include "engine/Picture.h"

class myWasher : public engine::Container {
public:
    // Any variant other than "wash" or "dry" throws when the piece is built.
    explicit myWasher(std::string variant);

    const std::string variant;
    engine::Picture* body = nullptr;
    engine::Picture* front = nullptr;

private:
    void build();
};
