#include <gtest/gtest.h>

#include <vector>

#include "campaign/battle/Bomb.h"
#include "campaign/battle/Casks.h"
#include "campaign/battle/Drug.h"
#include "tests/scenes/RealBattle.h"

// The battle scene as the player gets it, played by calling what the player's blows call.
namespace {

template <class T>
std::vector<T*> All(Scene& scene) {
    std::vector<T*> out;
    // The pool keeps switched-off copies in reserve; only what is out in the battle counts.
    for (Component* c : scene.components())
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject->activeInHierarchy()) out.push_back(t);
    return out;
}

TEST_F(RealBattle, EveryCaskBreaksOnItsOwnLaneAndDropsThere) {
    Load(1);
    const std::vector<Casks*> casks = All<Casks>(scene());
    ASSERT_EQ(casks.size(), 2u);
    std::vector<Vector2> places;
    for (Casks* cask : casks) {
        places.push_back(cask->transform->position());
        cask->Breake();
    }
    Seconds(0.2f);
    for (size_t i = 0; i < casks.size(); ++i)
        EXPECT_FLOAT_EQ(casks[i]->transform->position().y, places[i].y) << "cask " << i << " breaking";
    Seconds(0.5f);
    EXPECT_TRUE(All<Casks>(scene()).empty());
    std::vector<float> drops;
    for (const Drug* potion : All<Drug>(scene())) drops.push_back(potion->transform->position().y);
    for (const Bomb* bomb : All<Bomb>(scene())) drops.push_back(bomb->transform->position().y);
    ASSERT_EQ(drops.size(), 2u);
    for (float y : drops) EXPECT_TRUE(y == places[0].y || y == places[1].y) << "a drop at y " << y;
}

}  // namespace
