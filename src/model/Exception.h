#pragma once

#include <exception>
#include <string>
#include <utility>

namespace kolvik {

// Base of every exception the core raises. Most failures carry an integer
// code in their own class and no text; the message is optional.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {}) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A fault in the calling code rather than in the learner's input: a typed
// accessor used on a node of another class, an index out of range, a missing
// object. Raised instead of crashing so that a driver can abort the action.
class EInternalError : public Exception {
public:
    using Exception::Exception;
};

// A typed accessor was used on a node of another class.
class EInvalidCast : public EInternalError {
public:
    using EInternalError::EInternalError;
};

// An index into a list or a text was out of range.
class ERangeError : public EInternalError {
public:
    using EInternalError::EInternalError;
};

}  // namespace kolvik
