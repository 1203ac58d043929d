// Not listed: every look-up is a fault, comments and texts are not.
// ProjectContext::GetInstance<A>() in a comment
/* ProjectContext::AddCallback<B>(...) in a block
   comment */
const char* text = "ProjectContext::GetInstance<A>()";
namespace Q = Quillfern;
using Root = ::Quillfern::Core::ProjectContext;
void F() {
    Root::AddCallback<B>([](auto) {});
    auto& all = Quillfern::Core::ProjectContext::GetGlobalContext();
    auto c = OtherContext::GetInstance<C>();
}
