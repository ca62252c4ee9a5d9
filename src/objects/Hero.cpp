#include "objects/Hero.h"

#include <cmath>
#include <tuple>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "play/Course.h"

namespace {
constexpr double kRunFps = 40;
constexpr double kPictureScale = 2;
// How far the run frames' drawing would reach beyond the right box if centred on him.
constexpr double kArtLead = 25;
}  // namespace

Hero::Hero() {
    setName("hero");
    // The pictures exist from construction, so the flags can be set before the hero is shown.
    build();
}

Hero::~Hero() {
    // A hero destroyed after its engine has nothing to take off the juggler.
    if (engine::Engine* e = engine::Engine::currentIfAny(); e && heroAnim) e->juggler().remove(heroAnim);
}

void Hero::build() {
    auto frames = Assets::getAtlasCharacter().getTextures("run");
    if (frames.empty()) throw std::runtime_error("missing picture run0000");
    W = frames[0]->width() * kPictureScale;
    H = frames[0]->height() * kPictureScale;
    // His pictures stand a little behind his middle, so that the front of the running boy is
    // the front of his right box: the crash picture comes as his drawing meets an obstacle's,
    // not when he is half inside it. The boxes stay where the game's rules put them.
    double left = std::ceil(-W / 2) - kArtLead, top = std::ceil(-H);
    heroAnim = add<engine::MovieClip>(frames, kRunFps);
    heroAnim->setName("heroAnim");
    heroAnim->setScale(kPictureScale);
    heroAnim->setPosition(left, top);
    engine::Engine::current().juggler().add(heroAnim);
    crash = add<engine::Picture>(Assets::character("fall0000"));
    jump = add<engine::Picture>(Assets::character("jump0000"));
    standing = add<engine::Picture>(Assets::character("boyGlad0000"));
    for (engine::Picture* p : {crash, jump, standing}) {
        p->setScale(kPictureScale);
        p->setPosition(left, top);
    }
    standing->setPosition(left - 18, top - 7);
    for (auto [box, name, r] :
         {std::tuple{&btm, "btm", play::heroFeetBox()}, std::tuple{&rgt, "rgt", play::heroFrontBox(H)}}) {
        *box = add<engine::Quad>(r.width, r.height);
        (*box)->setName(name);
        (*box)->setPosition(r.x, r.y);
        (*box)->setAlpha(0);
    }
    show(heroAnim);
}

void Hero::show(engine::DisplayObject* picture) {
    for (engine::DisplayObject* p :
         {static_cast<engine::DisplayObject*>(heroAnim), static_cast<engine::DisplayObject*>(crash),
          static_cast<engine::DisplayObject*>(jump), static_cast<engine::DisplayObject*>(standing)})
        p->setVisible(p == picture);
}

std::string Hero::picture() const {
    if (heroAnim->visible()) return "run";
    if (jump->visible()) return "jump";
    if (crash->visible()) return "crash";
    return "standing";
}

void Hero::showJump() { show(jump); }

void Hero::showLanded(bool thrownBack) { show(thrownBack ? crash : static_cast<engine::DisplayObject*>(heroAnim)); }

void Hero::showCrash() { show(crash); }

void Hero::showRun() { show(heroAnim); }

void Hero::showNewGame() {
    _freeze = false;
    _FreezeAnim = false;
    show(heroAnim);
}

void Hero::setFreeze(bool v) {
    _freeze = v;
    if (v) {
        if (heroAnim->visible()) {
            show(standing);
            _FreezeAnim = true;
        }
    } else if (_FreezeAnim) {
        show(heroAnim);
        _FreezeAnim = false;
    }
}
