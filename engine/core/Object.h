#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

/// Base of everything that lives in a scene (objects and components). Each instance holds a slot in
/// one table of generations; a Weak reference remembers the slot and its generation, so it reads as
/// empty once its target is gone, without the target needing to know who points at it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the program; never reused.
    uint64_t GetInstanceID() const { return instanceId_; }

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    /// True while the slot still belongs to the instance it was taken from. Always inline: every
    /// weak reference asks it on every read, and the compiler's growth limits for our large
    /// translation units would otherwise leave it a call.
    [[gnu::always_inline]] static bool IsLive(uint32_t slot, uint32_t generation) {
        return slot < slotCount_ && generations_[slot] == generation;
    }

private:
    // Every slot's generation (the table's storage and length, kept by the constructor as the
    // table grows): plain statics, so a read needs neither a call, nor a check that a static was
    // made, nor the vector's length worked out.
    inline static const uint32_t* generations_ = nullptr;
    inline static uint32_t slotCount_ = 0;
    uint64_t instanceId_;
    uint32_t slot_;
    uint32_t generation_;
};

/// A reference that reads as empty once its target is destroyed. Use it in every field or list
/// that can outlive the object it points at.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target) {
            slot_ = target->Slot();
            generation_ = target->Generation();
        }
    }

    /// The target, or nullptr when it has been destroyed (or was never set). Always inline, as
    /// IsLive and the readers below: it is read over and over in every frame's loops over
    /// characters.
    [[gnu::always_inline]] T* Get() const {
        return ptr_ && Object::IsLive(slot_, generation_) ? ptr_ : nullptr;
    }
    [[gnu::always_inline]] T* operator->() const { return Get(); }
    [[gnu::always_inline]] T& operator*() const { return *Get(); }
    [[gnu::always_inline]] explicit operator bool() const { return Get() != nullptr; }
    [[gnu::always_inline]] bool operator==(const Weak& o) const { return Get() == o.Get(); }
    [[gnu::always_inline]] bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};
