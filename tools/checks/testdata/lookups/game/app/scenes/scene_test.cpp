// A look-up at namespace scope, through the container's unqualified name.
auto a = ProjectContext::GetInstance<A>();
