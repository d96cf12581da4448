// The error value every layer throws: a number and a description, as the program's
// failure handling classifies failures by number alone. The description is what a person is
// shown; a detail, when the layer has one (the statement that failed, the database engine's
// own message), is for whoever debugs and is never shown in a window.
#pragma once

#include <exception>
#include <string>

namespace runtime {

// Numbers the platform layers raise themselves (the record-set layer adds its own).
enum ErrorNumber : int {
    kInvalidProcedureCall = 5, // e.g. focusing a control that cannot take the focus
    kSubscriptOutOfRange = 9,
    kTypeMismatch = 13,
    kFileNotFound = 53,
    kFileAlreadyExists = 58,
    kPermissionDenied = 70,
    kPathFileAccess = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
};

class Error : public std::exception {
public:
    Error(int number, std::string description, std::string detail = {})
        : number_(number), description_(std::move(description)), detail_(std::move(detail)) {}

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const std::string& detail() const noexcept { return detail_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
    std::string detail_;
};

} // namespace runtime
