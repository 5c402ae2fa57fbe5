#pragma once

#include <cstddef>
#include <string>

#include "combat/weapons/BulletShot.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class BulletController;

// A gun's bullets and muzzle flashes, made once when the gun is set up and reused: the resources
// "Bullet_" and "MuzzleSplash_" followed by the gun id, kept in the helper library's keyed pools under the
// gun object. The gun adds it to its own object and fires through it; a bullet in flight outlives it.
class BulletPool : public engine::Component {
    ENGINE_CLASS(BulletPool, engine::Component)

public:
    // Bullets and flashes per gun: a bullet lives 0.7 s, so 7 serve the fastest fire rate of one bullet a
    // shot.
    static constexpr int kPoolSize = 7;
    static constexpr float kMuzzleSeconds = 0.5f;
    static constexpr int kMuzzleScale = 3;

    std::string gunID;
    std::string bulletKey;
    std::string muzzleKey;

    // Makes both pools for the gun (a pool of the same key is replaced).
    void Set(const std::string& gunID);
    // One bullet of a shot at the position, turned by the rotation, started with the shot's values; none
    // when all bullets are out (logged).
    BulletController* Fire(const BulletShot& shot, engine::Vector3 position, engine::Quaternion rotation);
    // A muzzle flash at the position, back in its pool after kMuzzleSeconds; none when all are out.
    engine::GameObject* ShowMuzzle(engine::Vector3 position, engine::Quaternion rotation);
    // A hidden bullet goes back under the gun, inactive, without its homing target.
    void ReturnBullet(BulletController* bullet);

protected:
    void OnDestroy() override;

private:
    // The keys' hashes, worked out by Set with the keys, so a shot hashes no key.
    size_t bulletKeyHash_ = 0;
    size_t muzzleKeyHash_ = 0;
};
