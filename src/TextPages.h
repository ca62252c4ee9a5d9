#pragma once
// The parents' and about pages as text, for the web build's static advice page: the start-up
// is run to its end, then each information page is drawn and shown by itself and its text
// (engine/TextMirror.h) printed as one JSON line, {"screen": CLASS, "entries": [...]}, in the
// order the router made them. A new page is printed as soon as it is an InfoPage.

#include <ostream>

class Main;
namespace engine {
class Engine;
}

void printTextPages(engine::Engine& engine, Main& main, std::ostream& out);
