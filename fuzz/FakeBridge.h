// The bridge library's entry points answering with the fuzzer's bytes, as the library hands a
// reply over: up to its first NUL and at most what the caller's buffer holds. The requests made
// are recorded.
#pragma once

#include "engine/notify/Bridge.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FakeBridge {
    static inline std::string_view reply;
    static inline std::vector<std::string> requests;

    static int32_t answer(const char *request, char *output) {
        requests.emplace_back(request);
        const std::string_view text =
            reply.substr(0, std::min(reply.find('\0'), std::size_t(MBRLINK_OUTPUT_SIZE - 1)));
        std::memcpy(output, text.data(), text.size());
        output[text.size()] = '\0';
        return 0;
    }
    static int32_t getList(const char *, char *output) { return answer("LIST DSCP/1.2", output); }
    static int32_t send(const char *, const char *request, char *output) { return answer(request, output); }
    static int32_t sstpSend(const char *, int32_t, const char *request, char *output) {
        return answer(request, output);
    }

    static std::shared_ptr<const BridgeEntryPoints> entryPoints() {
        return std::make_shared<const BridgeEntryPoints>(BridgeEntryPoints{getList, send, sstpSend});
    }
};
