#pragma once
// A broken data file: names the file, the place in it (a JSON pointer) and what is wrong.

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string pointer, std::string message)
        : std::runtime_error(file + ": " + (pointer.empty() ? std::string() : "at " + pointer + ": ") +
                             message),
          file_(std::move(file)),
          pointer_(std::move(pointer)),
          message_(std::move(message)) {}
    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] const std::string& Pointer() const { return pointer_; }
    [[nodiscard]] const std::string& Message() const { return message_; }

  private:
    std::string file_;
    std::string pointer_;
    std::string message_;
};

}  // namespace engine
