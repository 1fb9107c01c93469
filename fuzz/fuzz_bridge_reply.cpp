// Arbitrary bytes as what an outside program sends back. In the library, the bytes arrive in
// pieces of any size and the reply assembled from them must equal what a plain reading of the
// rules gives: each piece up to its first NUL, at most the caller's buffer less its NUL, and for
// SSTP cut after the first empty line. In the program, the reply must become the text for the
// user without a crash or a prompt.
#include "Exchange.h"
#include "FakeBridge.h"
#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "engine/notify/Sstp.h"
#include "engine/notify/ZMemo.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// The rules read plainly, on the whole of what was taken: the first empty line counts, or the
// reply's own start when that is an empty line.
std::string expectedReply(const std::vector<std::string_view> &pieces, mbr::ReplyEnd end) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece.substr(0, piece.find('\0'));
    text.resize(std::min(text.size(), mbr::ReplyLimit));
    if (end == mbr::ReplyEnd::EmptyLine) {
        if (text.starts_with("\r\n"))
            return text.substr(0, 2);
        if (const std::size_t blank = text.find("\r\n\r\n"); blank != std::string::npos)
            return text.substr(0, blank + 4);
    }
    return text;
}

// The first byte picks the reply's end; each later byte below 8 cuts a piece there, so that
// the pieces have any size a socket might give, the empty line split across them included.
void assembleInPieces(std::string_view bytes) {
    const mbr::ReplyEnd end = bytes[0] & 1 ? mbr::ReplyEnd::EmptyLine : mbr::ReplyEnd::PeerCloses;
    // Repeated, the input reaches the library's limit too.
    std::string body(bytes.substr(1));
    if (bytes[0] & 2)
        while (!body.empty() && body.size() < mbr::ReplyLimit + 100)
            body += body;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i)
        if (static_cast<unsigned char>(body[i]) < 8 && body[i] != '\0') {
            pieces.push_back(std::string_view(body).substr(start, i - start));
            start = i;
        }
    pieces.push_back(std::string_view(body).substr(start));

    mbr::Reply reply(end, mbr::ReplyLimit);
    std::vector<std::string_view> taken;
    for (std::string_view piece : pieces) {
        taken.push_back(piece);
        if (reply.add(piece))
            break;
    }
    require(reply.text().size() <= mbr::ReplyLimit);
    require(reply.text().find('\0') == std::string::npos);
    require(reply.text() == expectedReply(taken, end));
}

void handInToTheProgram(std::string_view bytes) {
    static ManualClock clock;
    static ScriptedPrompts prompts;
    static AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    notifyState(ctx).bridge = FakeBridge::entryPoints();
    FakeBridge::reply = bytes;
    (void)SendSstp(ctx, 9801, QStringLiteral("\\0hi\\e"), QStringLiteral("遠征"), QStringLiteral("m"));
    (void)SendDscp(ctx, QStringLiteral("POST DSCP/1.1"));
    require(prompts.shown.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    assembleInPieces(bytes);
    handInToTheProgram(bytes.substr(1));
    FakeBridge::requests.clear();
    return 0;
}
