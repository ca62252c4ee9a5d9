#pragma once
// The other dangers group: button batteries, detergent capsules and dishwasher products,
// nicotine, and poisonous plants and berries, one page each on the frame of DangerPage.

#include "screens/info/DangerPage.h"

class undersideA_6 : public DangerPage {
public:
    undersideA_6();
};

class undersideA_7 : public DangerPage {
public:
    undersideA_7();
};

class undersideA_8 : public DangerPage {
public:
    undersideA_8();
};

class undersideA_9 : public DangerPage {
public:
    undersideA_9();
};
