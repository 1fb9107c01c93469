// The text of the fatal-error message: the procedure that ran, CR LF, an error number, ":" and a
// description.
#pragma once

#include <QString>
#include <exception>

QString fatalErrorText(const QString &procName, std::exception_ptr error);
