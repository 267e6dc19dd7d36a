#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace engine::nrbf {

// Why a graph could not be read, written or understood, and where: the byte offset in the stream.
struct Error {
    std::size_t offset = 0;
    std::string reason;

    // "byte offset 12: <reason>"
    std::string Describe() const { return "byte offset " + std::to_string(offset) + ": " + reason; }
};

// A value or the error that kept it from being made.
template <typename T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const Error& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Error> state_;
};

}  // namespace engine::nrbf
