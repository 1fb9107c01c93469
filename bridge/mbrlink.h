/* mbrlink: the local TCP exchanges with ZMemo (DSCP) and a desktop-mascot host (SSTP).
 *
 * Every text is a NUL-terminated byte string in the caller's ANSI code page; the library passes
 * the bytes through unchanged. Each exchanging export copies the reply, or a failure text such
 * as "Error:Server Connection Failure", into the caller's output buffer, which must hold at
 * least MBRLINK_OUTPUT_SIZE bytes: a longer reply is cut to fit. A result of 0 says only that an
 * exchange was attempted; negative results leave the output buffer untouched.
 *
 * Waits are bounded: the name lookup (on POSIX systems), the connect, the send and every silence
 * once the reply has begun last at most about two seconds, and the whole exchange, the wait for
 * the reply's first byte included, at most about five; the call then returns what has arrived. A DSCP reply
 * is read until ZMemo closes the connection; an SSTP reply ends at its first empty line, since mascot hosts
 * may keep the connection open. */
#ifndef MBRLINK_H
#define MBRLINK_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define MBRLINK_CALL __stdcall
#else
#define MBRLINK_CALL
#endif

#if defined(_WIN32)
#define MBRLINK_API
#else
#define MBRLINK_API __attribute__((visibility("default")))
#endif

#define MBRLINK_OUTPUT_SIZE 64000
#define MBRLINK_DSCP_PORT 21923

#ifdef __cplusplus
extern "C" {
#endif

/* DSCP request to ZMemo. -1 when the request is null or empty, or sockets cannot be started. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Send(const char *host, const char *request, char *output);
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Send_NoInit(const char *host, const char *request, char *output);
/* SSTP request to the mascot host on the given port. Results as mbrlink_Send. */
MBRLINK_API int32_t MBRLINK_CALL mbr_SSTP_Send(const char *host, int32_t port, const char *request,
                                               char *output);
/* "LIST DSCP/1.2": the scripts that accept DSCP. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_GetList(const char *host, char *output);
/* "PROPERTY DSCP/1.1". -2 empty etag, -3 empty script, -4 empty property name. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_GetRep(const char *host, const char *etag, const char *script,
                                                const char *propertyName, char *output);
/* "EXIT DSCP/1.3". -2 empty etag. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_EndScript(const char *host, const char *etag, char *output);
/* "LOAD DSCP/1.3". -2 empty etag, -5 empty script. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_LoadScript(const char *host, const char *etag, const char *script,
                                                    char *output);
/* Always 101. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Version(void);
/* 0 when sockets can be started, -1 otherwise. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_Init(void);
/* 1 when ZMemo runs (its mutex "TMemoManWndMutex" exists), else 0. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_CheckZMemo(void);
/* 1 when a mascot host runs (mutex "sakura" or "ssp" exists, or on POSIX ninix-aya holds its
 * lock on ~/.ninix/.lock), else 0. */
MBRLINK_API int32_t MBRLINK_CALL mbrlink_CheckUkagaka(void);

/* Pointer types for programs that load the library at run time. */
typedef int32_t(MBRLINK_CALL *mbrlink_Send_fn)(const char *, const char *, char *);
typedef int32_t(MBRLINK_CALL *mbr_SSTP_Send_fn)(const char *, int32_t, const char *, char *);
typedef int32_t(MBRLINK_CALL *mbrlink_GetList_fn)(const char *, char *);
typedef int32_t(MBRLINK_CALL *mbrlink_GetRep_fn)(const char *, const char *, const char *, const char *,
                                                 char *);
typedef int32_t(MBRLINK_CALL *mbrlink_EndScript_fn)(const char *, const char *, char *);
typedef int32_t(MBRLINK_CALL *mbrlink_LoadScript_fn)(const char *, const char *, const char *, char *);
typedef int32_t(MBRLINK_CALL *mbrlink_NoArgs_fn)(void);

#ifdef __cplusplus
}
#endif

#endif
