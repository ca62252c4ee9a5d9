// Loaded into a program with LD_PRELOAD: at its first SDL_RenderPresent it prints
// "presented MS" (the monotonic clock, in milliseconds) on standard output and ends the
// process there. The paired benchmark times the shipped game and the bare window alike with it,
// from exec to their first picture, without either knowing.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    char line[64];
    int n = std::snprintf(line, sizeof line, "presented %.3f\n", t.tv_sec * 1e3 + t.tv_nsec / 1e6);
    if (n > 0 && write(STDOUT_FILENO, line, static_cast<size_t>(n)) < 0) _exit(1);
    _exit(0);
}
