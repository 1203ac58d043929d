#pragma once
// ProjectContext: the one process-wide container. Its static operations are
// the entry point through which every module binds, looks up and waits for
// services:
//
//     auto profile = ProjectContext::GetInstance<PlayerProfile>();
//     ProjectContext::AddCallback<IAdsManager>([](std::shared_ptr<IAdsManager> ads) { ... });
//
// The first lookup, wait or registration brings the project context up: an
// existing one in the loaded scenes, or the packaged template
// "ProjectContext", found through the scene host. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/component_context_base.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Core {

class ProjectContext;

// What the project context needs of the scene graph.
class IProjectContextHost {
public:
    virtual ~IProjectContextHost() = default;
    // A project context component in the loaded scenes, or null.
    virtual ProjectContext* FindProjectContext() = 0;
    // Instantiates the packaged template `name`; null when there is none.
    // The component's creation hook (InitializeContext) runs inside.
    virtual ProjectContext* InstantiateTemplate(const std::string& name) = 0;
    // Keeps the component's scene object alive across scene loads.
    virtual void KeepAcrossScenes(ProjectContext& context) = 0;
    // Destroys the component's scene object.
    virtual void DestroySceneObject(ProjectContext& context) = 0;
};

class ProjectContext : public ComponentContextBase {
    QF_TYPE(ProjectContext, ComponentContextBase);
    static constexpr const char* Tag = "[context]";
    static constexpr const char* TemplateName = "ProjectContext";

    ProjectContext();
    ~ProjectContext() override;

    // The creation hook (run when the component wakes): the first project
    // context registers its internal context (first in lookup order),
    // initialises and is kept across scene loads; a later one destroys its
    // scene object.
    void InitializeContext();

    // Global lookup after the bootstrap; null when nothing is bound.
    static ObjectRef GetInstance(TypeKey type);
    template <typename T>
    static std::shared_ptr<T> GetInstance() {
        InitializeStatic();
        return Global().GetInstance<T>();
    }
    // Global lookup without the bootstrap.
    static bool TryGetInstance(TypeKey type, ObjectRef& obj);
    template <typename T>
    static bool TryGetInstance(std::shared_ptr<T>& obj) {
        obj = Global().GetInstance<T>();
        return obj != nullptr;
    }

    // One-shot wait for T (bound and, unless onlyBind, initialised); after
    // the bootstrap.
    template <typename T>
    static std::shared_ptr<IStoppable> AddCallback(std::function<void(std::shared_ptr<T>)> callback,
                                                   bool onlyBind = false) {
        InitializeStatic();
        return Global().AddCallback<T>(std::move(callback), onlyBind);
    }
    // Waits for every std::shared_ptr parameter of `handler`; no bootstrap.
    template <typename F>
    requires requires { &std::remove_cvref_t<F>::operator(); }
    static std::shared_ptr<IStoppable> AddCallback(F handler, bool onlyBind = false) {
        return Global().AddCallback(std::move(handler), onlyBind);
    }

    // Throws ArgumentNullException("context") or QMultipleContextException;
    // otherwise bootstraps and registers.
    static void RegisterContext(const std::shared_ptr<IContext>& context);
    static bool UnregisterContext(const std::shared_ptr<IContext>& context);
    static bool IsContextRegistered(const IContext* context);
    static IContext& GetGlobalContext() { return Global(); }
    // True once a project context has initialised and at least one context
    // is registered.
    static bool IsProjectContext();
    // The bootstrap.
    static void InitializeStatic();

    // The scene graph to search; without one, the engine's scenes are
    // searched and the template made by the registered factory.
    static void SetHost(IProjectContextHost* host);
    // Makes the packaged "ProjectContext" template: a scene object carrying
    // the application's project context (the composition root registers it).
    static void SetTemplateFactory(std::function<void()> factory);
    // Forgets every registered context and the started project context.
    static void ResetStatic();

protected:
    void Awake() override { InitializeContext(); }

private:
    static GlobalContext& Global() { return GlobalContext::Process(); }
};

// SceneContext: the container of one scene, registered behind the project
// context while the scene lives.
class SceneContext : public ComponentContextBase {
    QF_TYPE(SceneContext, ComponentContextBase);
    SceneContext() = default;
    // The creation hook: registers (bootstrapping the project context first)
    // and initialises.
    void OnCreated();
    // The destroy hook: unloads and unregisters.
    virtual void OnDestroyed();

protected:
    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }
};

}  // namespace Quillfern::Core
