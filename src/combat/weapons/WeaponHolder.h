#pragma once

#include <string>

#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "progression/CharacterDataController.h"

namespace engine {
class Transform;
}

// What a gun or a melee weapon needs of the fighter that holds it: its record, its power-up and magnet, its
// facing, its voice and the collider of its swing. Both fighters of the game implement it, so a weapon serves
// either one.
class WeaponHolder {
public:
    virtual ~WeaponHolder() = default;
    virtual const CharacterDataController::CharacterDataInMatch& HolderRecord() const = 0;
    virtual bool HolderUsingMagnet() const = 0;
    virtual bool HolderPoweredUp() const = 0;
    // The fighter is this device's own player (its stick drives it).
    virtual bool HolderIsMine() const = 0;
    virtual engine::Transform* HolderTransform() const = 0;
    virtual engine::Ref<engine::GameObject>& HolderSecondWeaponCollider() = 0;
    virtual void PlaySound(const engine::AudioClipPtr& clip, float volume) = 0;
};

// The holder interface read from the fighter's own fields of those names.
template <class Fighter>
class WeaponHolderOf : public WeaponHolder {
public:
    const CharacterDataController::CharacterDataInMatch& HolderRecord() const override {
        return *self().data;
    }
    bool HolderUsingMagnet() const override { return self().status.UsingMagnet; }
    bool HolderPoweredUp() const override { return self().status.UsingPowerUp; }
    bool HolderIsMine() const override { return self().isMine; }
    engine::Transform* HolderTransform() const override { return self().transform(); }
    engine::Ref<engine::GameObject>& HolderSecondWeaponCollider() override {
        return static_cast<Fighter&>(*this).secondWeaponCollider;
    }

private:
    const Fighter& self() const { return static_cast<const Fighter&>(*this); }
};
