#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Tweener;

/// The in-battle bag: a window of four pages (skills, shop, attributes, potions) that the battle
/// manager opens and closes. All pages exist from the battle's start; the hidden ones are shrunk
/// to nothing, so each sets itself up before the first frame.
class Knapsack : public Component {
public:
    /// The live bag; empty once its object is gone.
    static inline Weak<Knapsack> share;
    /// Brings the bag in (forward) and takes it out (backward), on real time. Scene.
    Weak<Tweener> tweenKanpsack;
    bool isShow = false;
    /// The four pages. Scene.
    Weak<GameObject> skillWindow;
    Weak<GameObject> shopWindow;
    Weak<GameObject> attrWindow;
    Weak<GameObject> packWindow;

    void Awake() override;
    /// "isShow" and the page shown ("page": skill, shop, attr or pack).
    void OnProbe(Json& out) override;

    /// Shows one page and shrinks the other three; the tabs tell the tutorial.
    void OnTurnSkillWindow();
    void OnTurnShopWindow();
    void OnTurnAttrWindow();
    void OnTurnPackWindow();
    /// Brings the bag in.
    void OpenKnapsack();
    /// Takes the bag out and lets time run.
    void CloseKnapsack();

private:
    void Turn(const Weak<GameObject>& page);
};
