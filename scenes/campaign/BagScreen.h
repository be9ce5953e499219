#pragma once

class Button;
class GameManager2D;
class Scene;
class Transform;

/// The battle screen's progression: the quick-slot bar, the bag with its four pages (skills,
/// shop, attributes, potions) opened by `shop`, and the bag's item templates.
void BuildBagScreen(Scene& scene, Transform* root, GameManager2D& battle, Button* shop);
/// The message box of the shop and the attribute page, over everything else.
void BuildMessageBox(Scene& scene, Transform* root);
/// The tutorial's window of tip boxes over the screen and its backdrop under the controls it
/// teaches; the controls must be built first.
void BuildCourse(Scene& scene, Transform* root, GameManager2D& battle);
