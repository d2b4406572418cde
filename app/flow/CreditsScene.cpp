/*
 * Works out a start point and a travel vector once from the screen's shape, then moves towards
 * their sum each frame without passing it. At scale 0 the roll covers 21.5 units at 0.8 a second,
 * about 27 seconds.
 */
#include "app/flow/CreditsScene.h"

#include "app/services/CommonUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace Brightfold {

void CreditsScene::start() {
    const float wide = CommonUtils::getCurrentWideScreenScale(*engine());
    engine::Transform& t = transform();
    t.setPosition(t.position() +
                  engine::Vec3{0, engine::lerp(START_RAISE_4X3, START_RAISE_16X9, wide), 0});
    // Read after the raise, so the end point shifts with it.
    initialPosition = t.position();
    movingDistance = {0, engine::lerp(DISTANCE_4X3, DISTANCE_16X9, wide), 0};
}

void CreditsScene::update() {
    engine::Transform& t = transform();
    const engine::Vec3 end = initialPosition + movingDistance;
    t.setPosition(engine::moveTowards(t.position(), end, SPEED * engine()->deltaTime()));
}

}  // namespace Brightfold
