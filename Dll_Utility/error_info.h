// The number, description and source of a failure, as the window's messages show them: database errors
// and component errors keep their numbers; a grid index out of range is the subscript error (9).
#pragma once

#include <QString>

#include <exception>

namespace dravelin {

struct ErrorInfo {
    int Number = 0;
    QString Description;
    QString Source;
};

ErrorInfo ErrorInfoOf(const std::exception& error);

}  // namespace dravelin
