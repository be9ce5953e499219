#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class GameObject;

/// Drops the supply waves the match clock asks for and keeps the supplies lying on the floor, in
/// drop order; the development key Q drops one.
class SP_ItemManager : public Component {
public:
    static inline Weak<SP_ItemManager> share;
    /// The x range of drops, world units.
    float startPosX = 0;
    float endPosX = 8.54f;
    /// The floor rows a supply may land on (the first is the back row), world y.
    std::vector<float> posY{-0.6f, -2};
    /// One template per kind of supply. Scene.
    std::vector<Template> SuppliesTemplates;
    std::vector<Weak<GameObject>> suppliesList;

    /// Registers "SpawnRand" by name (the match clock's waves).
    SP_ItemManager();
    void Awake() override;
    /// Pools the supply templates.
    void Start() override;
    void Update() override;
    /// supplies (how many lie on the floor).
    void OnProbe(Json& out) override;

    /// Drops `_count` supplies at random places of the floor; nothing when `_count` is 0 or less.
    void SpawnRand(int32_t _count);
    bool isSuppliesNull() const;
    /// The oldest supply on the floor, or nullptr.
    GameObject* GetFirstSupplies() const;
    std::vector<Weak<GameObject>>& GetSuppliesList() { return suppliesList; }
    void RemoveSupplies(GameObject* go);

private:
    void Prune();
};
