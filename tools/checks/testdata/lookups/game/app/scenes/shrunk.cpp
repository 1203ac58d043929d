// Listed with 3, has 1.
auto a = ProjectContext ::GetInstance<A>();
