// clang-format off
// The daily challenge's root reads its own locator (also through an alias and a typedef); the app's is a look-up.
using Ctx = Quillfern::DailyChallenge::DailyChallengeContext;
typedef DailyChallengeContext Own;
void R() {
    auto a = DailyChallengeContext::GetInstance<A>();
    auto b = Ctx::GetInstance<B>();
    auto c = Own::GetInstance<C>();
    auto d = LiveOpsContext::GetInstance<D>();
}
