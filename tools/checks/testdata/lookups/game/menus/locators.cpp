// clang-format off
// Not listed: the feature locators, the root, an alias, a typedef and a split call (kept split).
using LC = ::LiveOps::LiveOpsContext;
typedef Quillfern::Core::ProjectContext Ctx;
void G() {
    auto a = LC::GetInstance<A>();
    Ctx::TryGetInstance(b);
    auto c = Quillfern::DailyChallenge::DailyChallengeContext::GetInstance<C>();
    auto d = Quillfern::Core::ProjectContext::
        GetInstance<D>();
    auto* root = Harrowdeck::App::ProjectContextHarrowdeck::Instance();
    RewardedManagerContext::AddCallback<E>([](auto) {});
    Quillfern::Native::WrapperContext::GetInstance<F>();
}
