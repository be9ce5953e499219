/*
 * Implements the parts of a scene object that need the full Component and Scene types. Changes to
 * the active flag and to the components are made here first and then reported to the scene, which
 * acts on them. Messages go by a method's number, looked up once from its name, and the static
 * searches are passed on to the current scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

// Defined here because destroying the owned components needs the complete Component type.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the flag changes, since the old state could not be worked out afterwards.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    scene_->ActivationChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointers are set before the scene hears of the component, so code run from there
    // can use them.
    c.gameObject = this;
    c.transform = &transform;
    // Most objects carry a few components: room for them at once, rather than growing 1, 2, 4 on
    // every object a build makes.
    if (components_.capacity() == 0) components_.reserve(kComponentsAtOnce);
    components_.push_back(std::move(component));
    ++transformListeners_;
    transform.MayListen();
    // Kept answers include misses: a nullptr remembered for this type would otherwise hide the new
    // component.
    lookups_.clear();
    scene_->ComponentAttached(c);
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) const {
    // A name nobody registered is nobody's method.
    if (const int id = Component::FindMethodId(method); id >= 0) SendMessage(id, arg);
}

void GameObject::SendMessage(int methodId, const MessageArg& arg) const {
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->CallMethod(methodId, arg);
}

bool GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg) const {
    const int id = Component::FindMethodId(method);
    if (id < 0) return false;
    for (const Transform* t = &transform; t; t = t->parent()) {
        const GameObject* object = t->gameObject;
        for (const auto& c : object->components_) {
            if (c->HasMethod(id)) {
                // Goes to the whole object, so every component there with the method gets it;
                // parents further up do not.
                object->SendMessage(id, arg);
                return true;
            }
        }
    }
    return false;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Scene* s = Scene::current();
    return s ? s->Find(nameOrPath) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Scene* s = Scene::current();
    return s ? s->FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    Scene* s = Scene::current();
    return s ? s->FindGameObjectsWithTag(tag) : std::vector<GameObject*>{};
}
