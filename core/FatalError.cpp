/*
 * Rethrows the captured exception locally so that its type picks the number and description; the
 * values set beforehand stand for anything not derived from std::exception.
 */
#include "FatalError.h"

#include <new>
#include <stdexcept>

QString fatalErrorText(const QString &procName, std::exception_ptr error) {
    // The numbers are the classic run-time error numbers the message has always carried.
    int number = 51;
    QString description = QStringLiteral("Internal error");
    // Handlers are tried in order, so the std::exception one must stay last.
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        number = 7;
        description = QStringLiteral("Out of memory");
    } catch (const std::out_of_range &e) {
        number = 9;
        description = QString::fromLocal8Bit(e.what());
    } catch (const std::exception &e) {
        number = 5;
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return procName + QStringLiteral("\r\n") + QString::number(number) + u':' + description;
}
