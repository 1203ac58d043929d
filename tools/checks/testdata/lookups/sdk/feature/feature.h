// Its own module container is not the app's.
auto a = LiveOpsContext::GetInstance<A>();
