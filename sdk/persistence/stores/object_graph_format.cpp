/*
 * Turns one ObjectGraphValue into a record stream and back. Write puts out a 17-byte header, one
 * root record and an end record through Writer; Read takes the same fields in the same order
 * through Reader and throws SerializationException at the first one that does not match. BoxName
 * ties a C++ type to its class name and primitive code for both directions, so a boxed type needs
 * an HD_BOX line as well as a place in the type list that Read passes to ReadBoxedByName.
 */
#include "sdk/persistence/stores/object_graph_format.h"

#include <cstring>

namespace Quillfern::DataManagement {

namespace {

// The byte that opens each record. The enumeration is unscoped so that its values go straight into
// the byte vector and the switch in Read.
enum Record : uint8_t {
    Header = 0,
    SystemClassWithMembersAndTypes = 4,
    BinaryObjectString = 6,
    ObjectNull = 10,
    MessageEnd = 11,
    ArraySinglePrimitive = 15
};
enum Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

// Raw copies a value's bytes as they lie in memory, so the little-endian numbers of the format
// rely on a little-endian machine.
struct Writer {
    std::vector<uint8_t> out;
    template <typename T>
    void Raw(T v) {
        // Byte by byte: GCC 12 at -O3 sees a false out-of-bounds copy in a
        // ranged insert right after the first push_back.
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) {
            out.push_back(p[i]);
        }
    }
    void Text(const std::string& s) {  // 7-bit encoded length, then UTF-8
        auto n = static_cast<uint32_t>(s.size());
        // Seven bits go out at a time, lowest first, with the high bit set while more follow: 300
        // becomes AC 02. The test stands at the end of the loop so that an empty text still writes
        // its length byte 0.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            out.push_back(n ? (b | 0x80) : b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }
};

// A cursor over bytes it does not own; the vector must outlive the reader. The position moves on
// after Need has confirmed the bytes are there, so it does not pass the end.
struct Reader {
    const std::vector<uint8_t>& in;
    size_t at = 0;
    void Need(size_t n) const {
        if (at + n > in.size()) {
            throw SerializationException("End of Stream encountered before parsing was completed.");
        }
    }
    template <typename T>
    T Raw() {
        Need(sizeof(T));
        T v;
        // The position in the stream may not be aligned for T, so the value is copied instead of
        // read through a cast pointer.
        std::memcpy(&v, in.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
    std::string Text() {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes, at shifts 0 to 28, are enough for a 32-bit length. Stopping there also
            // keeps the shift below 32, past which it would be undefined.
            if (shift > 28) {
                throw SerializationException("Invalid length of a text record.");
            }
            const auto b = Raw<uint8_t>();
            n |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                break;
            }
        }
        // The length comes from the stream, so it is checked against the remaining bytes before a
        // string of that size is built.
        Need(n);
        std::string s(reinterpret_cast<const char*>(in.data() + at), n);
        at += n;
        return s;
    }
};

// Declared without a body, so that using a type without an HD_BOX line fails to compile.
template <typename T>
struct BoxName;
#define HD_BOX(T, name, code)                     \
    template <>                                   \
    struct BoxName<T> {                           \
        static constexpr const char* Name = name; \
        static constexpr uint8_t Code = code;     \
    }
HD_BOX(bool, "System.Boolean", Boolean);
HD_BOX(uint8_t, "System.Byte", Byte);
HD_BOX(int16_t, "System.Int16", Int16);
HD_BOX(uint16_t, "System.UInt16", UInt16);
HD_BOX(int32_t, "System.Int32", Int32);
HD_BOX(uint32_t, "System.UInt32", UInt32);
HD_BOX(int64_t, "System.Int64", Int64);
HD_BOX(uint64_t, "System.UInt64", UInt64);
HD_BOX(float, "System.Single", Single);
HD_BOX(double, "System.Double", Double);
HD_BOX(char, "System.Char", Char);
#undef HD_BOX

template <typename T>
ObjectGraphValue ReadBoxed(Reader& r) {
    // The left-to-right evaluation of || matters: the first byte is the kind of the member, the
    // second its primitive code. The code must agree with the class name already read.
    if (r.Raw<uint8_t>() != 0 /* Primitive */ || r.Raw<uint8_t>() != BoxName<T>::Code) {
        throw SerializationException("The member type of the boxed value is not the one its class names.");
    }
    // A byte other than 0 or 1 copied into a bool would be undefined, so the byte is compared with
    // zero instead.
    if constexpr (std::is_same_v<T, bool>) {
        return r.Raw<uint8_t>() != 0;
    } else {
        return r.Raw<T>();
    }
}

template <typename... T>
ObjectGraphValue ReadBoxedByName(Reader& r, const std::string& name) {
    // The fold below tries the types in turn and reads from the stream for the one whose name
    // matches; found then makes the remaining types skip their comparison.
    ObjectGraphValue value;
    bool found = false;
    ((!found && name == BoxName<T>::Name ? (value = ReadBoxed<T>(r), found = true) : false), ...);
    if (!found) {
        throw SerializationException("The type '" + name + "' is not accepted.");
    }
    return value;
}

}  // namespace

std::vector<uint8_t> ObjectGraphFormat::Write(const ObjectGraphValue& value) {
    Writer w;
    w.out.push_back(Header);
    // Null has no object to refer to and gets root id 0. The other values use id 1, the same id
    // their root record carries.
    w.Raw<int32_t>(std::holds_alternative<std::monostate>(value) ? 0 : 1);  // root id
    w.Raw<int32_t>(-1);                                                     // header id
    w.Raw<int32_t>(1);
    w.Raw<int32_t>(0);
    std::visit(
        [&w](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                w.out.push_back(ObjectNull);
            } else if constexpr (std::is_same_v<V, std::string>) {
                w.out.push_back(BinaryObjectString);
                w.Raw<int32_t>(1);
                w.Text(v);
            } else if constexpr (std::is_same_v<V, std::vector<uint8_t>>) {
                w.out.push_back(ArraySinglePrimitive);
                w.Raw<int32_t>(1);
                w.Raw<int32_t>(static_cast<int32_t>(v.size()));
                w.out.push_back(Byte);
                w.out.insert(w.out.end(), v.begin(), v.end());
            } else {
                // An int32_t 7 gives 04, id 1, the text "System.Int32" after its length 12, member
                // count 1, "m_value" after its length 7, kind 0, code 8 and then 07 00 00 00.
                w.out.push_back(SystemClassWithMembersAndTypes);
                w.Raw<int32_t>(1);
                w.Text(BoxName<V>::Name);
                w.Raw<int32_t>(1);
                w.Text("m_value");
                w.out.push_back(0);  // Primitive
                w.out.push_back(BoxName<V>::Code);
                if constexpr (std::is_same_v<V, bool>) {
                    w.out.push_back(v ? 1 : 0);
                } else {
                    w.Raw<V>(v);
                }
            }
        },
        value);
    w.out.push_back(MessageEnd);
    return w.out;
}

// The root, header and object ids are read to move past them but not compared, since a stream
// holds a single root value.
ObjectGraphValue ObjectGraphFormat::Read(const std::vector<uint8_t>& bytes) {
    Reader r{bytes};
    if (r.Raw<uint8_t>() != Header) {
        throw SerializationException("The input stream is not a valid binary format.");
    }
    (void)r.Raw<int32_t>();
    (void)r.Raw<int32_t>();
    // Major version first, then minor; || keeps the two reads in that order.
    if (r.Raw<int32_t>() != 1 || r.Raw<int32_t>() != 0) {
        throw SerializationException("The input stream has an unsupported format version.");
    }
    ObjectGraphValue value;
    switch (r.Raw<uint8_t>()) {
        case ObjectNull:
            value = std::monostate{};
            break;
        case BinaryObjectString:
            (void)r.Raw<int32_t>();
            value = r.Text();
            break;
        case ArraySinglePrimitive: {
            (void)r.Raw<int32_t>();
            const auto length = r.Raw<int32_t>();
            // A negative length is refused here, before the casts to size_t below would turn it
            // into a huge count.
            if (length < 0 || r.Raw<uint8_t>() != Byte) {
                throw SerializationException("Only arrays of bytes are accepted.");
            }
            // The iterators below may not go past the end of the vector, so the whole array must
            // be present first.
            r.Need(static_cast<size_t>(length));
            value = std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(r.at),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(r.at) + length);
            r.at += static_cast<size_t>(length);
            break;
        }
        case SystemClassWithMembersAndTypes: {
            (void)r.Raw<int32_t>();
            const std::string name = r.Text();
            // The member count is read before the member name; a boxed value has exactly one
            // member.
            if (r.Raw<int32_t>() != 1 || r.Text() != "m_value") {
                throw SerializationException("The type '" + name + "' is not accepted.");
            }
            value = ReadBoxedByName<bool, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
                                    double, char>(r, name);
            break;
        }
        default:
            throw SerializationException("The input stream holds a record that is not accepted.");
    }
    // A stream cut just before its end record fails here although its value was read whole.
    if (r.Raw<uint8_t>() != MessageEnd) {
        throw SerializationException("The record stream does not end where expected.");
    }
    return value;
}

}  // namespace Quillfern::DataManagement
