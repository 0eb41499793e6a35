// The one failure type: a kind and the text a user would see.
#pragma once

#include <stdexcept>
#include <string>

enum class FailureKind {
    DivisionByZero,  // "Division by zero"
    Overflow,        // "Overflow"
    InvalidCall,     // "Invalid procedure call" (logarithm of a non-positive number, ...)
    SubscriptRange,  // "Subscript out of range"
    TypeMismatch,    // "Type mismatch" (a date or number text that does not convert)
    FileNotFound,    // "File not found"
    FileIO,          // "Device I/O error" or the system's own text
    BadFileFormat,   // "Bad file format" (a file that is not what it claims)
    PrinterError,    // "Printer not ready"
    Other,
};

// A run-time failure: what the arithmetic trap, file errors and bad subscripts raise.
class Failure : public std::runtime_error {
  public:
    Failure(FailureKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}
    explicit Failure(FailureKind kind);
    FailureKind kind() const { return kind_; }
    std::string text() const { return what(); }

  private:
    FailureKind kind_;
};

// The user-visible text of a failure kind ("Division by zero", "Overflow", ...).
const char* failureText(FailureKind kind);
