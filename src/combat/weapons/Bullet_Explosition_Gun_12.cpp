/*
 * Sends one hit record to every collider around the blast, plays its sound if sound is on, and
 * then removes the blast object.
 */
#include "combat/weapons/Bullet_Explosition_Gun_12.h"

#include "core/framework/AudioController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

void Bullet_Explosition_Gun_12::Explosion(BulletDataController::BulletData& bulletData) {
    for (engine::Collider* c : engine::Physics::Of(world()).OverlapSphere(transform()->position(), kRadius))
        BulletDataController::SendHit(c->gameObject(), bulletData);
    if (AudioController::Instance()->isSoundOn)
        if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
    // Destruction waits a second; done at once, it would cut the sound off.
    world().Destroy(gameObject(), kLifeSeconds);
}
