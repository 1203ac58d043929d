/*
 * Turns a read failure into fixed text that can go into a report; the strings are literals, so the
 * returned pointer stays valid and needs no freeing.
 */
#include "game/save/save_file_storage.h"

namespace Harrowdeck::Core::Data {

const char* SaveReadFailureName(SaveReadFailure reason) {
    switch (reason) {
        case SaveReadFailure::None:
            return "None";
        case SaveReadFailure::Undefined:
            return "Undefined";
        case SaveReadFailure::FileNotFound:
            return "FileNotFound";
        case SaveReadFailure::FileIsEmpty:
            return "FileIsEmpty";
        case SaveReadFailure::OperationCanceled:
            return "OperationCanceled";
        case SaveReadFailure::IncorrectPath:
            return "IncorrectPath";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to the type.
    return "Undefined";
}

}  // namespace Harrowdeck::Core::Data
