/*
 * Keeps a gun's bullets and muzzle flashes in two keyed pools and lends them out. Set must run
 * first, since it makes the keys, their hashes and the pools that the other methods look up. Fire
 * takes a bullet out of its pool and starts it, and the bullet itself comes back through
 * ReturnBullet; a flash is handed out with its show time and needs no such call.
 */
#include "combat/weapons/BulletPool.h"

#include "combat/weapons/BulletController.h"
#include "core/framework/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using engine::GameObject;

void BulletPool::Set(const std::string& id) {
    gunID = id;
    // The object's instance id keeps two guns of the same gun id from sharing a pool.
    std::string prefix = std::to_string(gameObject()->GetInstanceID());
    bulletKey = prefix + "Bullet_" + gunID;
    muzzleKey = prefix + "MuzzleSplash_" + gunID;
    bulletKeyHash_ = Extension::PoolKey::HashOf(bulletKey);
    muzzleKeyHash_ = Extension::PoolKey::HashOf(muzzleKey);
    Extension* pools = Extension::Instance();
    pools->CreateGameObjectPool(bulletKey, "Bullet_" + gunID, kPoolSize, gameObject());
    pools->CreateGameObjectPool(muzzleKey, "MuzzleSplash_" + gunID, kPoolSize, gameObject());
}

BulletController* BulletPool::Fire(const BulletShot& shot, engine::Vector3 position,
                                   engine::Quaternion rotation) {
    GameObject* go =
        Extension::Instance()->GetGameObjectInPool(Extension::PoolKey(bulletKey, bulletKeyHash_), 0, false);
    if (!go) {
        world().console().Warning("BulletPool: all " + std::to_string(kPoolSize) + " bullets of " + gunID +
                                  " are in flight; the shot fires none (kPoolSize bounds a gun's bullets)");
        return nullptr;
    }
    BulletController* bullet = go->GetComponent<BulletController>();
    if (!bullet) {
        world().console().Error("BulletPool: the template Bullet_" + gunID + " has no BulletController");
        // The object was already taken out, so it goes back; otherwise each failed shot would use
        // up one of the pool's places.
        Extension::Instance()->ReturnGameObjectToPool(Extension::PoolKey(bulletKey, bulletKeyHash_), go,
                                                      gameObject());
        return nullptr;
    }
    // Detached, the bullet neither follows the gun's movement nor is destroyed with it. It is
    // placed before it is activated and before SetAndStart puts it in flight.
    go->transform()->SetParent(nullptr);
    go->transform()->set_position(position);
    go->transform()->set_rotation(rotation);
    go->SetActive(true);
    bullet->SetAndStart(shot, this);
    return bullet;
}

GameObject* BulletPool::ShowMuzzle(engine::Vector3 position, engine::Quaternion rotation) {
    GameObject* go = Extension::Instance()->GetGameObjectInPool(Extension::PoolKey(muzzleKey, muzzleKeyHash_),
                                                                kMuzzleSeconds, true, false, kMuzzleScale,
                                                                nullptr, nullptr, this);
    if (!go) return nullptr;
    go->transform()->set_position(position);
    go->transform()->set_rotation(rotation);
    return go;
}

void BulletPool::ReturnBullet(BulletController* bullet) {
    // Without this the next shot would chase the last one's target or, with reachTheTarget still
    // set, would not home at all.
    bullet->playerTarget = nullptr;
    bullet->reachTheTarget = false;
    Extension::Instance()->ReturnGameObjectToPool(Extension::PoolKey(bulletKey, bulletKeyHash_),
                                                  bullet->gameObject(), gameObject());
}

// Bullets in flight outlive the gun and find no pool to return to; the idle ones go with the gun object.
void BulletPool::OnDestroy() {
    Extension* pools = Extension::Instance();
    if (!pools) return;
    for (const std::string& key : {bulletKey, muzzleKey}) {
        pools->listGameObjectPool.erase(key);
        pools->listGameObjectReleased.erase(key);
    }
}
