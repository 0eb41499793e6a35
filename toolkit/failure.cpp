// Failure texts.
#include "toolkit/failure.h"

// Gives each failure kind its fixed text, which a failure built from the kind alone carries as its
// message.
Failure::Failure(FailureKind kind) : std::runtime_error(failureText(kind)), kind_(kind) {}

// The texts are string literals, so the pointer stays valid and is not to be freed.
const char* failureText(FailureKind kind) {
    switch (kind) {
        case FailureKind::DivisionByZero:
            return "Division by zero";
        case FailureKind::Overflow:
            return "Overflow";
        case FailureKind::InvalidCall:
            return "Invalid procedure call";
        case FailureKind::SubscriptRange:
            return "Subscript out of range";
        case FailureKind::TypeMismatch:
            return "Type mismatch";
        case FailureKind::FileNotFound:
            return "File not found";
        case FailureKind::FileIO:
            return "Device I/O error";
        case FailureKind::BadFileFormat:
            return "Bad file format";
        case FailureKind::PrinterError:
            return "Printer not ready";
        case FailureKind::Other:
            break;
    }
    // Reached by Other, and by a value outside the enumeration.
    return "Unexpected error";
}
