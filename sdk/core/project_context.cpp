/*
 * Brings the process-wide container up on demand and forwards the static calls to the one global
 * context. InitializeStatic asks the current host for a component in the scenes, then for the
 * template, and passes either one to InitializeContext, which registers and initialises it. The
 * started flag, the registered context, the host and the template factory share one unlocked
 * state. Scene contexts pass through RegisterContext, so they line up behind the project context.
 */
#include "sdk/core/project_context.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/core/exceptions.h"

namespace Quillfern::Core {
namespace {

struct ProjectState {
    bool IsInitialized = false;
    // Weak, so this record alone keeps no context alive; InitializeContext only compares it for
    // identity.
    std::weak_ptr<ContextBase> Registered;
    IProjectContextHost* Host = nullptr;
    std::function<void()> TemplateFactory;
};

ProjectState& State() {
    static ProjectState state;
    return state;
}

// The engine's scene graph.
class EngineHost final : public IProjectContextHost {
public:
    ProjectContext* FindProjectContext() override {
        if (Engine::World::Current() == nullptr) return nullptr;
        auto found = Engine::FindObjectsOfType<ProjectContext>(Engine::IncludeInactive::Yes);
        return found.empty() ? nullptr : found.front().get();
    }
    ProjectContext* InstantiateTemplate(const std::string& /*name*/) override {
        if (!State().TemplateFactory || Engine::World::Current() == nullptr) return nullptr;
        // The factory returns nothing, so the component it made has to be found by a second
        // search.
        State().TemplateFactory();
        return FindProjectContext();
    }
    void KeepAcrossScenes(ProjectContext& context) override {
        if (context.GameObjectOrNull() != nullptr) Engine::DontDestroyOnLoad(context.GetGameObject());
    }
    void DestroySceneObject(ProjectContext& context) override {
        if (context.GameObjectOrNull() != nullptr) Engine::Destroy(context.GetGameObject());
    }
};

IProjectContextHost& Host() {
    static EngineHost engine;
    ProjectState& state = State();
    return state.Host != nullptr ? *state.Host : engine;
}

}  // namespace

ProjectContext::ProjectContext() : ComponentContextBase(GlobalContext::Process()) {}

ProjectContext::~ProjectContext() = default;

void ProjectContext::InitializeContext() {
    ProjectState& state = State();
    if (!state.IsInitialized) {
        // Set before Initialize, so a lookup made while the container fills returns from
        // InitializeStatic at once instead of starting a second bootstrap.
        state.IsInitialized = true;
        state.Registered = InternalContext();
        Global().RegisterContext(InternalContext());
        Initialize();
        Host().KeepAcrossScenes(*this);
        return;
    }
    // A repeated call on the registered context does nothing, which lets InitializeStatic call
    // this again after the creation hook has already run.
    if (state.Registered.lock() != InternalContext()) Host().DestroySceneObject(*this);
}

void ProjectContext::InitializeStatic() {
    ProjectState& state = State();
    if (state.IsInitialized) return;
    if (ProjectContext* existing = Host().FindProjectContext()) {
        existing->InitializeContext();
        return;
    }
    // When the host gives null the flag stays false, so the next lookup searches again.
    if (ProjectContext* made = Host().InstantiateTemplate(TemplateName)) made->InitializeContext();
}

ObjectRef ProjectContext::GetInstance(TypeKey type) {
    InitializeStatic();
    return Global().GetInstanceOfType(type);
}

bool ProjectContext::TryGetInstance(TypeKey type, ObjectRef& obj) {
    return Global().TryGetInstanceOfType(type, obj);
}

void ProjectContext::RegisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) throw ArgumentNullException("context");
    // Checked ahead of the bootstrap, so a rejected duplicate starts nothing.
    if (Global().IsContextRegistered(context.get())) {
        const IContext& registered = *context;
        throw QMultipleContextException(ShortTypeName(DottedTypeName(typeid(registered))));
    }
    InitializeStatic();
    Global().RegisterContext(context);
}

bool ProjectContext::UnregisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) return false;
    return Global().UnregisterContext(context);
}

bool ProjectContext::IsContextRegistered(const IContext* context) {
    return Global().IsContextRegistered(context);
}

bool ProjectContext::IsProjectContext() {
    return State().IsInitialized && Global().ContextCount() > 0;
}

void ProjectContext::SetHost(IProjectContextHost* host) {
    State().Host = host;
}

void ProjectContext::SetTemplateFactory(std::function<void()> factory) {
    State().TemplateFactory = std::move(factory);
}

// The host and the template factory survive, so the next lookup can bootstrap again with them.
void ProjectContext::ResetStatic() {
    ProjectState& state = State();
    state.IsInitialized = false;
    state.Registered.reset();
    Global().Reset();
}

void SceneContext::OnCreated() {
    ProjectContext::RegisterContext(InternalContext());
    Initialize();
}

void SceneContext::OnDestroyed() {
    // Unloading comes first, while the context is still registered.
    Unload();
    ProjectContext::UnregisterContext(InternalContext());
}

}  // namespace Quillfern::Core
