#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class World;

// Base of everything a world owns (objects and components). A destroyed object keeps its memory
// only while something still holds it; handles read it as none from the moment of destruction.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was asked and takes effect at the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_ && !destroyed_; }
    World& world() const { return *world_; }

protected:
    Object() = default;
    World* world_ = nullptr;

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class DestroyQueue;
    int64_t instanceId_ = 0;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

// A non-owning handle to a world object: reads as none once the object is destroyed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            ptr_ = p->template WeakSelf<T>();
            raw_ = p;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) {
        if (U* p = o.get()) {
            ptr_ = p->template WeakSelf<T>();
            raw_ = p;
        }
    }

    // The object is read only while its owner still holds it: a read costs a load, not a lock.
    T* get() const {
        return (raw_ && !ptr_.expired() && !static_cast<const Object*>(raw_)->IsDestroyed()) ? raw_ : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_.reset();
        raw_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

}  // namespace engine
