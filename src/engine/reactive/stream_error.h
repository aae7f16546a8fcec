#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>

namespace varnex {

// The exception that ended an observable. Any std::exception converts to one.
class StreamError {
 public:
  template <std::derived_from<std::exception> E>
  StreamError(E error) : m_exception(std::make_exception_ptr(std::move(error))) {}
  StreamError(std::exception_ptr exception) : m_exception(std::move(exception)) {}

  // The exception being handled.
  static StreamError Current() { return std::current_exception(); }

  // The exception as an E, valid while this error lives; null if it is of another class.
  template <class E>
  const E* As() const {
    try {
      Rethrow();
    } catch (const E& error) {
      return &error;
    } catch (...) {
      return nullptr;
    }
  }

  std::string Message() const;
  [[noreturn]] void Rethrow() const;
  // Logs it as an exception that nobody handled.
  void LogUnhandled() const;

 private:
  std::exception_ptr m_exception;
};

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

// A value was needed from an observable that completed without one.
class EmptyStreamError : public std::runtime_error {
 public:
  EmptyStreamError() : std::runtime_error("The observable completed without a value.") {}
};

}  // namespace varnex
