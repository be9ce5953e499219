#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class GameObject;

/// An object's tag. It reads as its text; setting it keeps the scene's index of tagged objects
/// current, so a search by tag looks only at the objects that carry it.
class GameObjectTag {
public:
    static constexpr std::string_view untagged = "Untagged";

    explicit GameObjectTag(GameObject& owner) : owner_(&owner) {}
    GameObjectTag(const GameObjectTag&) = delete;
    GameObjectTag& operator=(const GameObjectTag& other) { return *this = other.str(); }
    GameObjectTag& operator=(std::string_view value);

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    friend bool operator==(const GameObjectTag& tag, std::string_view text) { return tag.value_ == text; }

    /// How many times any tag has changed, so an answer found by tag can be kept until one does.
    static uint64_t changes() { return changes_; }

private:
    GameObject* owner_;
    std::string value_{untagged};
    static inline uint64_t changes_ = 0;
};
