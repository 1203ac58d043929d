/*
 * Root gathers scalars, text, arrays, maps and nested records, and takes its Generation as a
 * template argument, so one set of fields can be read and written in each container format. It
 * reaches Leaf directly, through a map, and through the recursive Node tree. The container reader
 * and local storage targets pass Root to GeneratedContainer.
 */
#pragma once
// Record types that together use every field codec, for the fuzz targets.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace FuzzRecords {

using namespace Quillfern::Serializer;

struct Leaf {
    uint8_t Kind = 0;
    std::string Name;
    float Weight = 0;
};
QUILL_CLASS(Leaf, 2, QUILL_FIELD(1, Kind), QUILL_FIELD(2, Name), QUILL_FIELD(3, Weight));

struct Node {
    int32_t Id = 0;
    // Node is still incomplete here, which std::vector allows for its element type; the input
    // decides how deep the tree nests.
    std::vector<Node> Children;
    std::shared_ptr<Leaf> Extra;
};
QUILL_CLASS(Node, 3, QUILL_FIELD(1, Id), QUILL_FIELD(2, Children), QUILL_FIELD(3, Extra));

template <Generation G>
struct Root {
    bool Flag = false;
    int16_t Small = 0;
    uint16_t USmall = 0;
    uint32_t U = 0;
    int64_t Big = 0;
    uint64_t UBig = 0;
    std::optional<std::string> Text;
    ByteArray Blob;
    Array<int32_t> Numbers;
    std::vector<Leaf> Leaves;
    std::map<uint32_t, std::string> Names;
    std::unordered_map<std::string, std::vector<Leaf>> Groups;
    Node Tree;
};
template <Generation G>
constexpr auto QuillDescribe(const Root<G>*) {
    using Self = Root<G>;
    // Field ids start at 0 here, but at 1 in Leaf and Node.
    return MakeContainer<Self>(1, 1, G, "Root", Field<0>(&Self::Flag), Field<1>(&Self::Small), Field<2>(&Self::USmall),
                               Field<3>(&Self::U), Field<4>(&Self::Big), Field<5>(&Self::UBig), Field<6>(&Self::Text),
                               Field<7>(&Self::Blob), Field<8>(&Self::Numbers), Field<9>(&Self::Leaves),
                               Field<10>(&Self::Names), Field<11>(&Self::Groups), Field<12>(&Self::Tree));
}

}  // namespace FuzzRecords
