/*
 * Both functions walk one list of the two dictionaries, so the start-up request and the repeat
 * during open frames cover the same set; the repeat asks the game about each one and requests only
 * those it reports as not loaded.
 */
#include "render/MenuTextures.h"

#include <cstdint>

#include "host/NativeCall.h"
#include "host/Natives.h"

namespace {

// TXD::HAS_STREAMED_TEXTURE_DICT_LOADED: the menu's sprites of this dictionary can be drawn.
constexpr std::uint64_t kHasStreamedTextureDictLoaded = 0x54D6900929CCF162;

constexpr const char* kMenuDictionaries[] = {kGenericTextures, kMenuTextures};

}  // namespace

void RequestMenuTextures() {
  for (const char* dictionary : kMenuDictionaries) RequestStreamedTextureDict(dictionary);
}

void RequestMenuTexturesNotLoaded() {
  for (const char* dictionary : kMenuDictionaries) {
    if (!NativeCall<bool>(kHasStreamedTextureDictLoaded, dictionary))
      RequestStreamedTextureDict(dictionary);
  }
}
