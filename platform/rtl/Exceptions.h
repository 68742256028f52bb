#pragma once
#include <stdexcept>

#include "rtl/AnsiString.h"

// Base of the run-time library's errors; Message holds the text that the
// default handler of the window layer shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
    AnsiString Message() const { return what(); }
};

// A text that is not a number, or a date that does not exist.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The type-tested conversion of an object met an object of another class.
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Invalid class typecast") {}
};
