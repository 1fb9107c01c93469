// A reply as it arrives in pieces: what counts of each piece, where it is cut, and when it is
// complete. Apart from the socket, so that it can be fuzzed with any pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mbr {

enum class ReplyEnd {
    PeerCloses, // DSCP: ZMemo closes the connection after its reply
    EmptyLine,  // SSTP: the reply is complete at its first empty line; hosts may keep the line open
};

class Reply {
  public:
    Reply(ReplyEnd end, std::size_t limit) : end_(end), limit_(limit) {}

    // Adds the next piece that arrived; true once nothing more belongs to the reply. A piece
    // counts up to its first NUL (mascot hosts end their reply with one), and the reply never
    // grows beyond the limit.
    bool add(std::string_view piece);
    const std::string &text() const { return text_; }

  private:
    bool cutAfterFirstEmptyLine(std::size_t oldSize);

    ReplyEnd end_;
    std::size_t limit_;
    std::string text_;
};

} // namespace mbr
