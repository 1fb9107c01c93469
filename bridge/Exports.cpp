// The eleven exports: argument checks, the running checks of the outside programs, and the
// hand-over of the reply into the caller's buffer.
#include "mbrlink.h"

#include "DscpPort.h"
#include "Exchange.h"
#include "ExchangeLimits.h"
#include "RunningPrograms.h"
#include "Socket.h"

#include <cstring>
#include <string>

namespace {

bool isEmpty(const char *text) {
    return !text || !*text;
}

// Only these spellings mean this machine; any other name (even "LOCALHOST") skips the running
// check and goes through the resolver.
bool isLocalHost(const char *host) {
    // A null or empty host counts as local because exchange() replaces it with 127.0.0.1.
    return isEmpty(host) || std::strcmp(host, "127.0.0.1") == 0 || std::strcmp(host, "localhost") == 0;
}

// Copies the terminating NUL too, so output needs text.size() + 1 bytes. A reply is capped at
// ReplyLimit, which makes MBRLINK_OUTPUT_SIZE bytes the most a reply can take.
void copyOut(const std::string &text, char *output) {
    std::memcpy(output, text.c_str(), text.size() + 1);
}

// What tells the two outside programs apart: how to see that one runs, the text when it does
// not, and where its reply ends.
struct Peer {
    bool (*runs)();
    const char *notAlive;
    mbr::ReplyEnd replyEnd;
};

const Peer ZMemo{mbr::zmemoRuns, "Error: ZMemo Is Not Alive", mbr::ReplyEnd::PeerCloses};
const Peer MascotHost{mbr::mascotHostRuns, "Error: Ukagaka Is Not Alive", mbr::ReplyEnd::EmptyLine};

// Returns -1 only when the socket layer does not start, leaving output untouched. Every other
// outcome returns 0, including a peer that is not running or a failed connection: those show only
// as an "Error:" text in output.
int32_t exchangeAfterCheck(const Peer &peer, const char *host, int32_t port, const std::string &request,
                           char *output) {
    if (!mbr::startSocketLayer())
        return -1;
    // The running check sees this machine's programs only, so a remote host goes straight to the
    // exchange. For a local one it saves a connection attempt that nobody would answer.
    if (isLocalHost(host) && !peer.runs())
        copyOut(peer.notAlive, output);
    else
        copyOut(mbr::exchange(host, static_cast<std::uint16_t>(port), request, peer.replyEnd,
                              mbr::resolveIPv4, mbr::exchangeLimits()),
                output);
    return 0;
}

int32_t dscp(const char *host, const std::string &request, char *output) {
    return exchangeAfterCheck(ZMemo, host, mbr::dscpPort(), request, output);
}

} // namespace

extern "C" {

// An empty request gives -1, the same code as a socket layer that does not start.
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Send(const char *host, const char *request, char *output) {
    if (isEmpty(request))
        return -1;
    return dscp(host, request, output);
}

// Despite its name it needs no earlier mbrlink_Init: the shared path starts the socket layer on
// every call.
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Send_NoInit(const char *host, const char *request, char *output) {
    return mbrlink_Send(host, request, output);
}

MBRLINK_API int32_t MBRLINK_CALL mbr_SSTP_Send(const char *host, int32_t port, const char *request,
                                               char *output) {
    if (isEmpty(request))
        return -1;
    return exchangeAfterCheck(MascotHost, host, port, request, output);
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_GetList(const char *host, char *output) {
    return dscp(host, "LIST DSCP/1.2", output);
}

// Arguments are checked in order and the first empty one decides the code: with etag and script
// both empty the result is -2. Nothing is sent or written to output then.
MBRLINK_API int32_t MBRLINK_CALL mbrlink_GetRep(const char *host, const char *etag, const char *script,
                                                const char *propertyName, char *output) {
    if (isEmpty(etag))
        return -2;
    if (isEmpty(script))
        return -3;
    if (isEmpty(propertyName))
        return -4;
    // The last header has no line end because exchange() appends CR LF CR LF, which closes that
    // line and adds the empty one ending the request.
    return dscp(host,
                std::string("PROPERTY DSCP/1.1\r\nTargetETag: ") + etag + "\r\nTargetScript: " + script +
                    "\r\nPropertyName: " + propertyName,
                output);
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_EndScript(const char *host, const char *etag, char *output) {
    if (isEmpty(etag))
        return -2;
    return dscp(host, std::string("EXIT DSCP/1.3\r\nTargetETag: ") + etag, output);
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_LoadScript(const char *host, const char *etag, const char *script,
                                                    char *output) {
    if (isEmpty(etag))
        return -2;
    // An empty script is -5 here but -3 in mbrlink_GetRep.
    if (isEmpty(script))
        return -5;
    return dscp(host, std::string("LOAD DSCP/1.3\r\nTargetETag: ") + etag + "\r\nScript: " + script, output);
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_Version(void) {
    return 101;
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_Init(void) {
    return mbr::startSocketLayer() ? 0 : -1;
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_CheckZMemo(void) {
    return mbr::zmemoRuns() ? 1 : 0;
}

MBRLINK_API int32_t MBRLINK_CALL mbrlink_CheckUkagaka(void) {
    return mbr::mascotHostRuns() ? 1 : 0;
}

} // extern "C"
