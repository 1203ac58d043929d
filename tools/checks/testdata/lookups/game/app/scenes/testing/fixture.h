// Test helpers may look up.
auto a = ProjectContext::GetInstance<A>();
