#include "Reply.h"

namespace mbr {

bool Reply::add(std::string_view piece) {
    piece = piece.substr(0, piece.find('\0'));
    const std::size_t oldSize = text_.size();
    text_.append(piece.substr(0, limit_ - text_.size()));
    if (end_ == ReplyEnd::EmptyLine && cutAfterFirstEmptyLine(oldSize))
        return true;
    return text_.size() >= limit_;
}

// Cuts the reply after its first empty line, once that has arrived, and tells whether it did.
// Only the bytes from oldSize on are new, so the search starts where they could end one.
bool Reply::cutAfterFirstEmptyLine(std::size_t oldSize) {
    std::size_t end = std::string::npos;
    if (text_.starts_with("\r\n"))
        end = 2;
    else if (const std::size_t blank = text_.find("\r\n\r\n", oldSize < 3 ? 0 : oldSize - 3);
             blank != std::string::npos)
        end = blank + 4;
    if (end == std::string::npos)
        return false;
    text_.resize(end);
    return true;
}

} // namespace mbr
