/*
 * Fills both results at start; encryption runs first, so its result survives a failed decryption.
 */
#include "game/tools/cipher/encrypt_test_component.h"

#include "game/tools/cipher/az_code.h"

namespace Harrowdeck::Tools {

void EncryptTest::Start() {
    _textEncryptable = AZCode::EncryptString(_textForEncrypt);
    _textDecryptable = AZCode::DecryptString(_textForDecrypt);
}

}  // namespace Harrowdeck::Tools
