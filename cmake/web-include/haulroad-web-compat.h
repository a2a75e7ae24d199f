// Read before every source of the browser build: what its C library leaves out of what the
// game's file code calls on the desktop.
#pragma once
#include <fcntl.h>
#include <stdio.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

#ifdef __cplusplus
extern "C" {
#endif
// Linux's rename that refuses to replace a name that exists (engine/platform/web/Rename.cpp).
int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
              unsigned int flags);
#ifdef __cplusplus
}
#endif
