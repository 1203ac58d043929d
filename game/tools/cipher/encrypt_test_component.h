#pragma once
// EncryptTest: a development component that, when it starts, encrypts one
// configured text and decrypts another with AZCode, so the results can be
// looked at in the development environment.

#include <string>

#include "engine/core/behaviour.h"

namespace Harrowdeck::Tools {

class EncryptTest final : public Engine::Behaviour {
public:
    std::string _textForEncrypt;
    std::string _textForDecrypt;
    std::string _textEncryptable;
    std::string _textDecryptable;

protected:
    // A text that does not decrypt throws CipherError to the engine's error handler.
    void Start() override;
};

}  // namespace Harrowdeck::Tools
