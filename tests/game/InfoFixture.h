#pragma once
// The information section in a loaded headless game: reaching a page, tapping an object,
// and the ids the pages raise.

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Button.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "events/NavigationEvent.h"
#include "screens/InfoPage.h"
#include "screens/OtherDangers.h"
#include "screens/ParentGate.h"
#include "screens/Welcome.h"
#include "screens/info/AdvicePage.h"
#include "screens/undersideA.h"
#include "screens/undersideA_0.h"
#include "screens/undersideA_1.h"
#include "screens/undersideA_2.h"
#include "screens/undersideA_3.h"
#include "screens/undersideA_4.h"
#include "screens/undersideA_5.h"
#include "screens/undersideB_0.h"
#include "screens/undersideB_1.h"
#include "screens/undersideB_2.h"

class InfoFixture : public GameFixture {
protected:
    std::vector<std::string> raised;

    void SetUp() override {
        GameFixture::SetUp();
        main->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](engine::Event& e) {
            if (auto* n = dynamic_cast<NavigationEvent*>(&e)) raised.push_back(n->params.id);
        });
    }
    static constexpr int kAdvicePages = 10;
    // The advice pages by number, 0 to 9.
    AdvicePage* advice(int n) const {
        AdvicePage* pages[kAdvicePages] = {main->screen<undersideA_0>(), main->screen<undersideA_1>(),
                                           main->screen<undersideA_2>(), main->screen<undersideA_3>(),
                                           main->screen<undersideA_4>(), main->screen<undersideA_5>(),
                                           main->screen<undersideA_6>(), main->screen<undersideA_7>(),
                                           main->screen<undersideA_8>(), main->screen<undersideA_9>()};
        return pages[n];
    }
    // Puts the router on `page` alone, as if it had been reached through the hub.
    void showOnly(InfoPage* page) {
        for (engine::DisplayObject* v : main->visibleScreens()) static_cast<Screen*>(v)->disposeTemporarily();
        page->initialize();
        raised.clear();
    }
    // Shows the front page alone and raises `id` from it, as its buttons do.
    void openFromFrontPage(const std::string& id) {
        for (engine::DisplayObject* v : main->visibleScreens()) static_cast<Screen*>(v)->disposeTemporarily();
        main->screen<Welcome>()->initialize();
        raiseChangeScreen(*main->screen<Welcome>(), id);
        ticks(1);
        raised.clear();
    }
    // A touch that begins and ends on the centre of `o`, then one frame.
    void tap(engine::DisplayObject* o) {
        engine::Rect r = o->stageBounds();
        star->input().push(1, engine::TouchPhase::Began, {r.x + r.width / 2, r.y + r.height / 2});
        star->input().push(1, engine::TouchPhase::Ended, {r.x + r.width / 2, r.y + r.height / 2});
        star->tick();
    }
};
