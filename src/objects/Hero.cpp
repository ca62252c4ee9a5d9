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
    if (heroAnim) {
        try {
            engine::Engine::current().juggler().remove(heroAnim);
        } catch (const std::logic_error&) {
        }
    }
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

void Hero::setAlreadyHit(bool v) {
    _alreadyHit = v;
    show(v ? static_cast<engine::DisplayObject*>(crash) : heroAnim);
}

void Hero::setIsJumping(bool v) {
    _isJumping = v;
    if (v)
        show(jump);
    else if (_alreadyHit)
        show(crash);
    else
        show(_isStanding ? static_cast<engine::DisplayObject*>(standing) : heroAnim);
}

void Hero::setIsStanding(bool v) {
    _isStanding = v;
    if (v)
        show(_isJumping ? jump : standing);
    else if (_alreadyHit)
        show(crash);
    else
        show(_isJumping ? static_cast<engine::DisplayObject*>(jump) : heroAnim);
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

void Hero::setSex(bool v) {
    _sex = v;
    show(standing);
}

Hero::State Hero::state() const {
    int shown = heroAnim->visible() ? 0 : jump->visible() ? 1 : crash->visible() ? 2 : 3;
    return {_isJumping, _falling, _onGround,   _onLedge, _alreadyHit, _isStanding,
            _freeze,    _sex,     _FreezeAnim, shown,    alpha()};
}

void Hero::restore(const State& s) {
    _isJumping = s.isJumping;
    _falling = s.falling;
    _onGround = s.onGround;
    _onLedge = s.onLedge;
    _alreadyHit = s.alreadyHit;
    _isStanding = s.isStanding;
    _freeze = s.freeze;
    _sex = s.sex;
    _FreezeAnim = s.freezeAnim;
    engine::DisplayObject* pictures[4] = {heroAnim, jump, crash, standing};
    show(pictures[s.picture]);
    setAlpha(s.alpha);
}
