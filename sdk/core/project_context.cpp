#include "sdk/core/project_context.h"

#include "sdk/core/exceptions.h"

namespace Quillfern::Core {
namespace {

struct ProjectState {
    bool IsInitialized = false;
    std::weak_ptr<ContextBase> Registered;
    IProjectContextHost* Host = nullptr;
};

ProjectState& State() {
    static ProjectState state;
    return state;
}

}  // namespace

ProjectContext::ProjectContext() : ComponentContextBase(GlobalContext::Process()) {}

ProjectContext::~ProjectContext() = default;

void ProjectContext::InitializeContext() {
    ProjectState& state = State();
    if (!state.IsInitialized) {
        state.IsInitialized = true;
        state.Registered = InternalContext();
        Global().RegisterContext(InternalContext());
        Initialize();
        if (state.Host != nullptr) state.Host->KeepAcrossScenes(*this);
        return;
    }
    if (state.Registered.lock() != InternalContext()) {
        if (state.Host != nullptr) state.Host->DestroySceneObject(*this);
    }
}

void ProjectContext::InitializeStatic() {
    ProjectState& state = State();
    if (state.IsInitialized || state.Host == nullptr) return;
    if (ProjectContext* existing = state.Host->FindProjectContext()) {
        existing->InitializeContext();
        return;
    }
    if (ProjectContext* made = state.Host->InstantiateTemplate(TemplateName)) made->InitializeContext();
}

ObjectRef ProjectContext::GetInstance(TypeKey type) {
    InitializeStatic();
    return Global().GetInstanceOfType(type);
}

bool ProjectContext::TryGetInstance(TypeKey type, ObjectRef& obj) { return Global().TryGetInstanceOfType(type, obj); }

void ProjectContext::RegisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) throw ArgumentNullException("context");
    if (Global().IsContextRegistered(context.get())) {
        throw QMultipleContextException(ShortTypeName(DottedTypeName(typeid(*context))));
    }
    InitializeStatic();
    Global().RegisterContext(context);
}

bool ProjectContext::UnregisterContext(const std::shared_ptr<IContext>& context) {
    if (!context) return false;
    return Global().UnregisterContext(context);
}

bool ProjectContext::IsContextRegistered(const IContext* context) { return Global().IsContextRegistered(context); }

bool ProjectContext::IsProjectContext() { return State().IsInitialized && Global().ContextCount() > 0; }

void ProjectContext::SetHost(IProjectContextHost* host) { State().Host = host; }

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
    Unload();
    ProjectContext::UnregisterContext(InternalContext());
}

}  // namespace Quillfern::Core
