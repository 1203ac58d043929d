// clang-format off
// A screen of the same feature, outside its root: its locator is a look-up.
using Ctx = DailyChallengeContext;
void W() { auto a = Ctx::GetInstance<A>(); }
