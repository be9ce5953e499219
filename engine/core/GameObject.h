#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObjectTag.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Component;
class Scene;

/// A node of the scene tree: name, tag, layer, an active flag, a transform and components.
/// Create objects through Scene::CreateObject or Scene::Instantiate, never with new.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    GameObjectTag tag{*this};
    int layer = 0;
    Transform transform{*this};

    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active. Inline: searches ask it of every object they pass.
    bool activeInHierarchy() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (!t->gameObject->activeSelf_) return false;
        return true;
    }
    /// Switching an object calls enable or disable on the components under it; switching it on
    /// for the first time also awakens them, and queues their start.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// True between Destroy and the moment the object really goes.
    bool IsDestroying() const { return destroying_; }

    /// Adds a component. Outside a build it is awakened at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    /// The first component that is a T. Game code asks the same object for the same type frame
    /// after frame, so the answer is kept until the object's components change. Kept answers are
    /// told apart by the address of the type's typeid (one per type in the program), which costs no
    /// comparison of type names.
    template <class T>
    T* GetComponent() const {
        for (const Lookup& l : lookups_)
            if (l.type == &typeid(T)) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({&typeid(T), static_cast<void*>(found)});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children())
            if (auto* t = child->gameObject->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (auto* c = t->gameObject->template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the method registered under `method` on every component of this object that has it.
    /// A name nobody registered does nothing.
    void SendMessage(std::string_view method, const MessageArg& arg = {}) const;
    /// As above, by the method's number (Component::MethodId).
    void SendMessage(int methodId, const MessageArg& arg = {}) const;
    /// As SendMessage, on the nearest object that answers: this one, else each parent in turn up to
    /// the root. Returns whether one did.
    bool SendMessageUpwards(std::string_view method, const MessageArg& arg = {}) const;

    /// Searches of the current scene (see Scene for the rules).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform.children())
            child->gameObject->CollectInChildren(out, includeInactive);
    }

    struct Lookup {
        const std::type_info* type;
        void* found;  // the T* GetComponent<T> answered, or nullptr
    };

    static constexpr size_t kComponentsAtOnce = 4;  // components_'s first room
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;  // emptied whenever components_ changes
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool gone_ = false;           // its destroy hooks have run; freed at the end of the pass
    int transformListeners_ = 0;  // components not known to ignore OnTransformChanged
    size_t sceneIndex_ = 0;
};
