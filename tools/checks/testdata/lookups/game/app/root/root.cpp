// The composition root may look up.
auto a = Quillfern::Core::ProjectContext::GetInstance<A>();
