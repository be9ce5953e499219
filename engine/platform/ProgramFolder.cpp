/*
 * Copies SDL's base path into a string, then frees SDL's buffer.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

std::string ProgramFolder::Path() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}
