#include "GameContext.h"

#include <stdexcept>

GameContext::GameContext(const std::string& language)
    : assets_(Assets::newState()), sounds_(Sounds::newState()), texts_(GameText::newState(language)) {}

GameContext& GameContext::current() {
    GameContext* context = last();
    if (!context) throw std::logic_error("no game context is open");
    return *context;
}
