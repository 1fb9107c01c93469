// The real libmbrlink from the build's bin folder, opened with dlopen as any program would.
#pragma once

#include "bridge/mbrlink.h"

#include <dlfcn.h>

// Owns the library handle and offers its functions as members that are called like methods. The
// pointers are valid only while this object lives.
class LoadedMbrlink {
    void *handle_; // first: the entry points below are looked up through it

  public:
    // RTLD_NOW resolves the library's symbols here, so an unresolved function fails the load
    // instead of a later call.
    LoadedMbrlink() : handle_(dlopen(MBRLINK_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedMbrlink() {
        if (handle_)
            dlclose(handle_);
    }
    // A copy would close the same handle a second time.
    LoadedMbrlink(const LoadedMbrlink &) = delete;
    LoadedMbrlink &operator=(const LoadedMbrlink &) = delete;

    // Ask this before calling through the members below.
    bool loaded() const { return handle_ != nullptr; }

    // The cast checks nothing: Fn must match the exported function's real signature.
    template <typename Fn> Fn get(const char *name) const {
        return reinterpret_cast<Fn>(dlsym(handle_, name));
    }

    mbrlink_Send_fn Send = get<mbrlink_Send_fn>("mbrlink_Send");
    mbrlink_Send_fn SendNoInit = get<mbrlink_Send_fn>("mbrlink_Send_NoInit");
    mbr_SSTP_Send_fn SstpSend = get<mbr_SSTP_Send_fn>("mbr_SSTP_Send");
    mbrlink_GetList_fn GetList = get<mbrlink_GetList_fn>("mbrlink_GetList");
    mbrlink_GetRep_fn GetRep = get<mbrlink_GetRep_fn>("mbrlink_GetRep");
    mbrlink_EndScript_fn EndScript = get<mbrlink_EndScript_fn>("mbrlink_EndScript");
    mbrlink_LoadScript_fn LoadScript = get<mbrlink_LoadScript_fn>("mbrlink_LoadScript");
    mbrlink_NoArgs_fn Version = get<mbrlink_NoArgs_fn>("mbrlink_Version");
    mbrlink_NoArgs_fn Init = get<mbrlink_NoArgs_fn>("mbrlink_Init");
    mbrlink_NoArgs_fn CheckZMemo = get<mbrlink_NoArgs_fn>("mbrlink_CheckZMemo");
    mbrlink_NoArgs_fn CheckUkagaka = get<mbrlink_NoArgs_fn>("mbrlink_CheckUkagaka");
};
