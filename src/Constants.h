#pragma once
// The logical stage size. A holder of constants only: it cannot be constructed.

class Constants {
public:
    Constants() = delete;
    static constexpr int STAGE_WIDTH = 1024;
    static constexpr int STAGE_HEIGHT = 768;
};
