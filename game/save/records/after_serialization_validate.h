#pragma once
// The after-read hook of a stored record. The game's data provider calls
// `Validate` on every record it has just decoded, before handing it out, so
// the record can repair what an older or damaged file left out (absent
// lists, negative counters). The codecs never call it.

namespace Harrowdeck::Core::Data {

class IAfterSerializationValidate {
public:
    virtual ~IAfterSerializationValidate() = default;
    virtual void Validate() = 0;

protected:
    IAfterSerializationValidate() = default;
    IAfterSerializationValidate(const IAfterSerializationValidate&) = default;
    IAfterSerializationValidate& operator=(const IAfterSerializationValidate&) = default;
    IAfterSerializationValidate(IAfterSerializationValidate&&) = default;
    IAfterSerializationValidate& operator=(IAfterSerializationValidate&&) = default;
};

}  // namespace Harrowdeck::Core::Data
