// A module's own map that is none of the known locators is not looked at.
auto a = ModuleContext::GetInstance<A>();
